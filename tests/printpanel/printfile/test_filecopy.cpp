// Verified copies: whole runs, failures named, no partial files, cancel.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "fixtures.h"
#include "printfile/filecopy.h"
#include "printfile/storage.h"

namespace {

void waitFinished(FileCopyJob &job)
{
    for (int i = 0; i < 2000 && !job.finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(job.finished());
}

TEST(FileCopy, RunCopiesEveryFileAndNamesTheFailures)
{
    QTemporaryDir src, dst;
    const QByteArray a = patternBytes(5000), b = patternBytes(1024), empty;
    ASSERT_TRUE(writeFile(src.path() + "/a.gx", a));
    ASSERT_TRUE(writeFile(src.path() + "/b.g", b));
    ASSERT_TRUE(writeFile(src.path() + "/e.gcode", empty));
    ASSERT_TRUE(QDir(src.path()).mkdir("dir.g"));
    ASSERT_TRUE(writeFile(dst.path() + "/a.gx", "old"));  // replaced
    QList<CopyItem> items;
    for (const char *n : {"a.gx", "dir.g", "missing.g", "b.g", "e.gcode"})
        items.append({src.path() + "/" + n, dst.path() + "/" + n});
    EXPECT_EQ(FileCopyJob::bytesNeeded(items), 5000 + 1024 - 3);
    FileCopyJob job(items);
    EXPECT_EQ(job.totalBytes(), 5000 + 1024);
    job.start();
    waitFinished(job);
    job.join();
    EXPECT_EQ(readFileBytes(dst.path() + "/a.gx"), a);
    EXPECT_EQ(readFileBytes(dst.path() + "/b.g"), b);
    EXPECT_TRUE(QFile::exists(dst.path() + "/e.gcode"));
    EXPECT_EQ(job.copied(), QStringList({"a.gx", "b.g", "e.gcode"}));
    const QList<CopyFailure> failures = job.failures();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].name, "dir.g");
    EXPECT_EQ(failures[1].name, "missing.g");
    // No partial or temporary file is left for the failures.
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.gx", "b.g", "e.gcode"}));
}

TEST(FileCopy, CancelLeavesNoPartialFileAndTheOldFileUntouchedUntilItsTurn)
{
    QTemporaryDir src, dst;
    ASSERT_TRUE(writeFile(src.path() + "/big.g", patternBytes(8 << 20)));
    ASSERT_TRUE(writeFile(src.path() + "/second.g", "G1\n"));
    ASSERT_TRUE(writeFile(dst.path() + "/second.g", "keep"));
    FileCopyJob job({{src.path() + "/big.g", dst.path() + "/big.g"},
                     {src.path() + "/second.g", dst.path() + "/second.g"}});
    job.start();
    while (job.copiedBytes() == 0 && !job.finished())
        std::this_thread::yield();
    job.cancel();
    waitFinished(job);
    EXPECT_TRUE(job.cancelled());
    EXPECT_EQ(job.failures().size(), 2);
    EXPECT_FALSE(QFile::exists(dst.path() + "/big.g"));
    EXPECT_EQ(readFileBytes(dst.path() + "/second.g"), QByteArray("keep"));
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"second.g"}));
}

TEST(FileCopy, DestructorStopsAndJoinsTheWorker)
{
    QTemporaryDir src, dst;
    ASSERT_TRUE(writeFile(src.path() + "/big.g", patternBytes(16 << 20)));
    {
        FileCopyJob job({{src.path() + "/big.g", dst.path() + "/big.g"}});
        job.start();
    }
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(FileCopy, VanishingSourceFailsTheFile)
{
    QTemporaryDir src, dst;
    ASSERT_TRUE(writeFile(src.path() + "/a.g", patternBytes(3000)));
    QString error;
    ASSERT_TRUE(copyFileVerified(src.path() + "/a.g", dst.path() + "/a.g", nullptr, nullptr, &error));
    EXPECT_FALSE(copyFileVerified(src.path() + "/none.g", dst.path() + "/none.g", nullptr, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(copyFileVerified(src.path() + "/a.g", dst.path() + "/nodir/a.g", nullptr, nullptr, &error));
}

TEST(FileCopy, LeftoverOfAKilledCopyIsRemovedAndNothingElse)
{
    QTemporaryDir src, dst, outside;
    ASSERT_TRUE(writeFile(src.path() + "/big.g", patternBytes(64 << 20)));
    // A copy killed mid-way, as a power loss would stop it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        copyFileVerified(src.path() + "/big.g", dst.path() + "/big.g", nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    // Its hidden temporary file, once the copy has written into it.
    auto temporaries = [&] {
        return QDir(dst.path()).entryList({".copy-*.part"}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (int i = 0; i < 4000 && (temporaries().isEmpty() || QFileInfo(dst.path() + "/" + temporaries()[0]).size() == 0);
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(temporaries().size(), 1);
    EXPECT_FALSE(QFile::exists(dst.path() + "/big.g"));

    ASSERT_TRUE(writeFile(dst.path() + "/keep.g", "G1\n"));
    ASSERT_TRUE(writeFile(dst.path() + "/download.g.part", "resumable"));
    ASSERT_TRUE(writeFile(dst.path() + "/.hidden", "x"));
    ASSERT_TRUE(writeFile(outside.path() + "/target", "elsewhere"));
    ASSERT_TRUE(QFile::link(outside.path() + "/target", dst.path() + "/.link.g.part"));
    EXPECT_EQ(removeLeftoverCopies(dst.path()), 1);
    EXPECT_TRUE(temporaries().isEmpty());
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({".hidden", ".link.g.part", "download.g.part", "keep.g"}));
    EXPECT_EQ(readFileBytes(outside.path() + "/target"), QByteArray("elsewhere"));
}

// A name as long as the file system holds (255 bytes, in letters of one and
// of two bytes) copies like any other: its temporary name stays short. Two
// files of the same length beside each other do not share a temporary file.
TEST(FileCopy, NamesAsLongAsTheFileSystemHoldsAreCopied)
{
    QTemporaryDir src, dst;
    const long nameMax = ::pathconf(QFile::encodeName(dst.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(nameMax, 255);
    const QString latin = QString(249, QLatin1Char('n')) + QStringLiteral(".gcode");
    const QString twoByte = QString(124, QChar(0x00e9)) + QStringLiteral("x.gcode");  // 248 + 7 bytes
    const QString almost = QString(244, QLatin1Char('m')) + QStringLiteral(".gcode");  // 250 bytes
    QList<CopyItem> items;
    for (const QString &name : {latin, twoByte, almost}) {
        ASSERT_EQ(QFile::encodeName(name).size(), name == almost ? 250 : 255);
        ASSERT_TRUE(writeFile(src.path() + "/" + name, patternBytes(70000)));
        items.append({src.path() + "/" + name, dst.path() + "/" + name});
    }
    FileCopyJob job(items);
    job.start();
    waitFinished(job);
    job.join();
    EXPECT_TRUE(job.failures().isEmpty()) << (job.failures().isEmpty() ? "" : job.failures()[0].reason.toStdString());
    for (const QString &name : {latin, twoByte, almost})
        EXPECT_EQ(readFileBytes(dst.path() + "/" + name), patternBytes(70000));
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

}  // namespace
