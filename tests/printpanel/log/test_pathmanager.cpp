// The folders beside the program folder.
#include "log/pathmanager.h"
#include "log/singleton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <string>
#include <unistd.h>

TEST(PathManagerTest, FormsAndMakesTheFoldersBesideTheProgram)
{
    char tmpl[] = "/tmp/paths-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const QString base = QString::fromLocal8Bit(tmpl);
    const QString app = base + "/software/1.3.7";
    ASSERT_TRUE(QDir().mkpath(app));
    // An existing configuration folder is kept as it is.
    ASSERT_TRUE(QDir().mkpath(base + "/software/conf"));
    QFile keep(base + "/software/conf/sysDateForFile.conf");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("7");
    keep.close();

    PathManager paths(app);
    EXPECT_EQ(paths.m_path[PathManager::kAppDir], app);
    EXPECT_EQ(paths.m_path[PathManager::kConfDir], app + "/../conf/");
    EXPECT_EQ(paths.m_path[PathManager::kLogDir], app + "/../log/");
    EXPECT_EQ(paths.m_path[PathManager::kTestDir], app + "/../test/");
    for (int slot = 0; slot < PathManager::kSlotCount; ++slot) {
        if (slot != 0 && slot != 1 && slot != 3 && slot != 15) {
            EXPECT_TRUE(paths.m_path[slot].isEmpty()) << slot;
        }
    }
    for (const char *dir : {"conf", "log", "test"})
        EXPECT_TRUE(QFileInfo(base + "/software/" + dir).isDir()) << dir;
    EXPECT_TRUE(QFile::exists(base + "/software/conf/sysDateForFile.conf"));

    // A program folder whose parent is missing: nothing is made, the slots keep their paths.
    PathManager orphan(base + "/missing/bin");
    EXPECT_EQ(orphan.m_path[PathManager::kConfDir], base + "/missing/bin/../conf/");
    EXPECT_FALSE(QFileInfo::exists(base + "/missing"));

    std::string cmd = std::string("rm -rf '") + tmpl + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

TEST(PathManagerTest, HolderMakesOneInstanceFromTheRunningProgram)
{
    PathManager *first = Singleton<PathManager>::getInstance();
    EXPECT_EQ(Singleton<PathManager>::getInstance(), first);
    EXPECT_EQ(first->m_path[PathManager::kAppDir],
              QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath());
}
