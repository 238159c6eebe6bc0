// The gx header, the suffix rule and the thumbnail range.
#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

#include "fixtures.h"
#include "printfile/printfileheader.h"

namespace {

struct ThumbCase {
    const char *what;
    GxSpec spec;
    QColor expected;  // invalid: no thumbnail
    bool nothingRead = false;  // the range is refused before any byte is read
};

TEST(PrintFileHeader, ThumbnailTakesTheRightImageOrNone)
{
    const QByteArray red = pngBytes(20, 10, Qt::red);
    const QByteArray blue = pngBytes(10, 10, Qt::blue);
    std::vector<ThumbCase> cases;
    {
        GxSpec s;
        s.firstImage = red;
        cases.push_back({"one image: the first", s, Qt::red});
    }
    {
        GxSpec s;
        s.firstImage = red;
        s.secondImage = blue;
        cases.push_back({"two images: the second", s, Qt::blue});
    }
    {
        GxSpec s;
        cases.push_back({"empty range", s, QColor()});
    }
    {
        GxSpec s;
        s.firstImage = red;
        s.firstOffset = 0x7fffffff;  // negative length
        cases.push_back({"negative range", s, QColor()});
    }
    {
        GxSpec s;
        s.firstImage = QByteArray(100, 'x');
        cases.push_back({"bytes that do not decode", s, QColor()});
    }
    {
        GxSpec s;
        s.firstImage = red;
        s.gcode.clear();
        s.firstOffset = 0;  // the range is the whole file
        cases.push_back({"range as long as the file", s, QColor()});
    }
    {
        // Trailing bytes after the PNG's end are ignored by the decoder, so only
        // the length bound tells these two apart.
        GxSpec s;
        s.firstImage = red + QByteArray(int(Header::kMaxThumbnailBytes) - red.size(), '\0');
        cases.push_back({"range at the bound", s, Qt::red});
    }
    {
        GxSpec s;
        s.firstImage = red + QByteArray(int(Header::kMaxThumbnailBytes) - red.size() + 1, '\0');
        cases.push_back({"range one byte over the bound", s, QColor(), true});
    }
    {
        GxSpec s;
        s.firstImage = red;
        s.gcode = QByteArray(8 << 20, ';');
        s.gcodeOffset = 60 + red.size() + (8 << 20) - 1;  // the range claims megabytes
        cases.push_back({"range of megabytes", s, QColor(), true});
    }
    QTemporaryDir dir;
    for (const ThumbCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.path() + "/part.gx";
        ASSERT_TRUE(writeFile(path, gxBytes(c.spec)));
        const QImage image = readThumbnail(path, 42, 42);
        if (!c.expected.isValid()) {
            EXPECT_TRUE(image.isNull());
            if (c.nothingRead)
                EXPECT_TRUE(readThumbnailBytes(path).isEmpty());
            continue;
        }
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(QColor(image.pixel(0, 0)), c.expected);
        EXPECT_LE(image.width(), 42);
        EXPECT_LE(image.height(), 42);
        EXPECT_TRUE(image.width() == 42 || image.height() == 42);
    }
}

TEST(PrintFileHeader, FieldsAreLittleEndianAndShortFilesRefused)
{
    GxSpec s;
    s.timeUsed = -5;
    s.materialUsed = 0x01020304;
    QByteArray bytes = gxBytes(s);
    bytes[50] = char(0x20);
    bytes[51] = char(0x03);
    Header h;
    ASSERT_TRUE(h.parse(reinterpret_cast<const unsigned char *>(bytes.constData()), 60));
    EXPECT_EQ(h.timeUsed, -5);
    EXPECT_EQ(h.materialUsed, 0x01020304);
    EXPECT_EQ(h.thumbnailGate, 800);
    EXPECT_EQ(h.gcodeOffset, 60u);
    EXPECT_FALSE(h.parse(reinterpret_cast<const unsigned char *>(bytes.constData()), 59));

    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.path() + "/short.gx", bytes.left(59)));
    EXPECT_FALSE(h.read(dir.path() + "/short.gx"));
    EXPECT_TRUE(readThumbnail(dir.path() + "/short.gx", 92, 92).isNull());
    EXPECT_TRUE(readThumbnail(dir.path() + "/missing.gx", 92, 92).isNull());
}

TEST(PrintFileHeader, SuffixRule)
{
    struct Case {
        const char *path;
        const char *suffix;
        bool container;
        bool listed;
    } cases[] = {
        {"/data/part.gx", "gx", true, true},
        {"/data/part.g3drem", "g3drem", true, false},
        {"/data/part.g", "g", false, true},
        {"/data/part.gcode ", "gcode", false, true},
        {"/data/part.GX", "GX", false, false},
        {"/data/part.GCODE", "GCODE", false, false},
        {"/data/dir.gx/part", "part", false, false},
        {"/data/a.b.gcode", "gcode", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString suffix = printFileSuffix(c.path);
        EXPECT_EQ(suffix, QString(c.suffix));
        EXPECT_EQ(isContainerSuffix(suffix), c.container);
        EXPECT_EQ(isListedSuffix(suffix), c.listed);
    }
}

}  // namespace

namespace {

uint32_t crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims 60000 x 60000 pixels (a valid chunk) is refused
// before anything is allocated for it.
TEST(PrintFileHeader, HugeDeclaredPreviewIsRefused)
{
    QByteArray png = pngBytes(4, 4, Qt::red);
    // IHDR width and height sit at bytes 16..23 of a PNG.
    const char huge[8] = {0, 0, char(0xea), 0x60, 0, 0, char(0xea), 0x60};
    png.replace(16, 8, QByteArray(huge, 8));
    const uint32_t crc = crc32(png.mid(12, 17));  // "IHDR" and its 13 bytes
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(QImageReader(&buffer).size(), QSize(60000, 60000));
    }
    GxSpec s;
    s.firstImage = png;
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.path() + "/huge.gx", gxBytes(s)));
    EXPECT_FALSE(readThumbnailBytes(dir.path() + "/huge.gx").isEmpty());
    EXPECT_TRUE(readThumbnail(dir.path() + "/huge.gx", 42, 42).isNull());
}

}  // namespace
