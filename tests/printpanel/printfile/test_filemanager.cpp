// Block reads and writes, and the listing order of the storage lists.
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "fixtures.h"
#include "printfile/filemanager.h"

namespace {

void touch(const QString &path, int ageSeconds)
{
    ASSERT_TRUE(writeFile(path, "G1\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

TEST(FileManager, ListingPutsDirectoriesFirstThenNewestFiles)
{
    QTemporaryDir dir;
    touch(dir.path() + "/old.g", 300);
    touch(dir.path() + "/new.g", 10);
    touch(dir.path() + "/mid.g", 100);
    touch(dir.path() + "/other.G", 5);
    touch(dir.path() + "/noext", 5);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(".hidden"));
    const QList<QFileInfo> list = FileManager::checkNeedFileOut(dir.path(), "g", false);
    QStringList names;
    for (const QFileInfo &i : list)
        names << i.fileName();
    EXPECT_EQ(names, QStringList({"..", "sub", "new.g", "mid.g", "old.g"}));
    EXPECT_EQ(FileManager::dirCount, 2);
    EXPECT_EQ(FileManager::fileCount, 3);

    QTemporaryDir empty;
    FileManager::checkNeedFileOut(empty.path(), "g", false);
    EXPECT_EQ(FileManager::dirCount, 1);
    EXPECT_EQ(FileManager::fileCount, 0);
    EXPECT_TRUE(FileManager::checkNeedFileOut(empty.path() + "/gone", "g", false).isEmpty());
    EXPECT_EQ(FileManager::dirCount, 0);
}

TEST(FileManager, ReadAndWriteWholeBlocks)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    char data[10] = "abcdefghi";
    EXPECT_EQ(FileManager::writeFile(fds[1], data, 9), 9);
    EXPECT_EQ(FileManager::writeFile(fds[1], data, 0), 0);
    ::close(fds[1]);
    char buffer[32] = {};
    EXPECT_EQ(FileManager::readFile(fds[0], buffer, 4), 4);
    EXPECT_EQ(FileManager::readFile(fds[0], buffer, 32), 5);  // end of file comes first
    EXPECT_EQ(FileManager::readFile(fds[0], buffer, 32), 0);
    ::close(fds[0]);
    EXPECT_EQ(FileManager::readFile(-1, buffer, 4), -1);
    const int full = ::open("/dev/full", O_WRONLY);
    if (full >= 0) {
        EXPECT_EQ(FileManager::writeFile(full, data, 9), -1);
        ::close(full);
    }
}

}  // namespace
