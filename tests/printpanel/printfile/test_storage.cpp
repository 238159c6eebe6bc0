// Paths built from names stay inside their storage; capacity and MD5.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include "fixtures.h"
#include "printfile/storage.h"
#include "testroot.h"

namespace {

// Builds a small tree with links under the test root, then asks for a path for each directory and
// name pair. A refusal shows as an empty path, so only emptiness is compared, not the path itself.
TEST(Storage, NamesThatLeadOutAreRefused)
{
    TestRoot root;
    const QString data = QString::fromStdString(root / "/data");
    const QString outside = QString::fromStdString(root / "/etc");
    ASSERT_TRUE(QDir().mkpath(data + "/models"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, data + "/escape"));
    // The test never creates the target "passwd", so this link dangles. It must be refused by
    // where it points, even though nothing exists there.
    ASSERT_TRUE(QFile::link(outside + "/passwd", data + "/pw.gcode"));
    // A link whose target stays under data is accepted, so being a link is not in itself a reason
    // for refusal.
    ASSERT_TRUE(QFile::link(data + "/models", data + "/inside"));
    EXPECT_EQ(internalStorageDir(), data);
    struct Case {
        const char *dir;
        const char *name;
        bool ok;
    } cases[] = {
        {"", "part.gx", true},        {"", "..", false},           {"", ".", false},
        {"", "", false},              {"", "../etc", false},       {"", "/etc/passwd", false},
        {"", "escape", false},        {"/escape", "x.g", false},   {"", "pw.gcode", false},
        {"", "inside", true},         {"/models", "new.g", true},  {"/models/..", "x.g", true},
        {"/models/../..", "x.g", false},
    };
    // "/models/.." comes back to data itself, so "x.g" is accepted there; "/models/../.." climbs
    // one level higher and is refused.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " / " + c.name);
        const QString path = storageChildPath(data, data + c.dir, c.name);
        EXPECT_EQ(!path.isEmpty(), c.ok);
    }
    EXPECT_TRUE(isOnUsbDisk(QString::fromStdString(root / "/media/a.gx")));
    EXPECT_FALSE(isOnUsbDisk(QString::fromStdString(root / "/data/a.gx")));
}

TEST(Storage, CapacityAndMd5)
{
    QTemporaryDir dir;
    const StorageCapacity cap = measureStorage(dir.path());
    ASSERT_TRUE(cap.measured);
    ASSERT_TRUE(cap.available);
    EXPECT_GE(cap.usedPercent, 0);
    EXPECT_LE(cap.usedPercent, 100);
    EXPECT_TRUE(cap.availableText.endsWith("GB"));
    EXPECT_GT(freeSpace(dir.path()), 0);
    // -1 keeps a path that cannot be queried apart from a full disk, which would give 0.
    EXPECT_EQ(freeSpace(dir.path() + "/missing"), -1);
    EXPECT_FALSE(measureStorage(dir.path() + "/missing").measured);
    // A file system without blocks is unavailable, not a division by zero.
    const StorageCapacity proc = measureStorage("/proc");
    EXPECT_TRUE(proc.measured);
    EXPECT_FALSE(proc.available);

    ASSERT_TRUE(writeFile(dir.path() + "/f", "hello\n"));
    QByteArray md5;
    ASSERT_TRUE(fileMd5(dir.path() + "/f", &md5));
    // The digest is lowercase hex and covers all six bytes, the newline included.
    EXPECT_EQ(md5, QByteArray("b1946ac92492d2347c6235b4d2611184"));
    QString error;
    EXPECT_FALSE(fileMd5(dir.path() + "/missing", &md5, &error));
    EXPECT_FALSE(error.isEmpty());
    // error is still filled from the call before, so only the return value is checked here.
    EXPECT_FALSE(fileMd5(dir.path(), &md5, &error));  // a directory cannot be read
}

}  // namespace

namespace {

TEST(Storage, CapacityFigures)
{
    struct Case {
        quint64 blocks, available, size;
        bool shown;
        int used;
        const char *text;
    } cases[] = {
        {10, 7, 4096, true, 30, "0.00GB"},
        {10, 10, 4096, true, 0, "0.00GB"},
        {1000, 701, 4096, true, 29, "0.00GB"},          // 29.9 per cent, cut
        {1000, 1000, 1000000, true, 0, "1.00GB"},       // 10^9 bytes
        {2048, 1024, 1048576, true, 50, "1.07GB"},      // 2^30 bytes
        {4000000, 860000, 4096, true, 78, "3.52GB"},
        {0, 0, 4096, false, 0, ""},                     // no blocks: unavailable
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blocks);
        // Used per cent is cut, not rounded, and a GB is 10^9 bytes. With 4000000 blocks and
        // 860000 available, 3140000 are used, 78.5 per cent, giving 78; 860000 * 4096 is
        // 3522560000 bytes, giving "3.52GB".
        const StorageCapacity cap = capacityFrom(c.blocks, c.available, c.size);
        EXPECT_EQ(cap.available, c.shown);
        EXPECT_EQ(cap.usedPercent, c.used);
        EXPECT_EQ(cap.availableText, QString(c.text));
    }
}

}  // namespace
