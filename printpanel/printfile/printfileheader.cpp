/*
 * Decodes the fixed header of a print file and uses its offsets to find and decode the preview.
 * readThumbnail() gets its bytes from readThumbnailBytes(), which relies on parse() and
 * thumbnailRange() to reject a short header or an unusable range. Failures come back as false or
 * as an empty result.
 */
#include "printfile/printfileheader.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

namespace {

// Far above any slicer preview, far below what a small board can allocate.
constexpr qint64 kMaxThumbnailPixels = 4096LL * 4096;

// Each byte is widened before its shift, since a top byte of 128 or more would overflow a signed
// int.
uint32_t le32(const unsigned char *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

// The length is checked before any field is written, so a refused header leaves the old values.
bool Header::parse(const unsigned char *bytes, size_t length)
{
    if (!bytes || length < size_t(kSize))
        return false;
    firstImageOffset = le32(bytes + 16);
    secondImageOffset = le32(bytes + 20);
    gcodeOffset = le32(bytes + 24);
    timeUsed = int32_t(le32(bytes + 28));
    materialUsed = int32_t(le32(bytes + 32));
    thumbnailGate = uint16_t(bytes[50] | bytes[51] << 8);
    return true;
}

bool Header::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kSize);
    return parse(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
}

// With offsets 60, 3000 and 3000 the second image is absent: start 60, length 2940. With 60, 1500
// and 3000 it is start 1500, length 1500. The outputs are untouched on false.
bool Header::thumbnailRange(qint64 fileSize, qint64 *start, qint64 *length) const
{
    const uint32_t from = secondImageOffset == gcodeOffset ? firstImageOffset : secondImageOffset;
    // The length is the offsets' difference as a signed 32-bit number.
    const int32_t len = int32_t(gcodeOffset - from);
    if (len <= 0 || qint64(len) >= fileSize || qint64(len) > kMaxThumbnailBytes)
        return false;
    *start = qint64(from);
    *length = qint64(len);
    return true;
}

// "/data/part.gx" gives "gx", but a file named just "gx" gives "gx" too.
QString printFileSuffix(const QString &path)
{
    const QString last = path.section(QLatin1Char('/'), -1);
    return last.section(QLatin1Char('.'), -1).trimmed();
}

bool isContainerSuffix(const QString &suffix)
{
    return suffix == QLatin1String("gx") || suffix == QLatin1String("g3drem");
}

bool isListedSuffix(const QString &suffix)
{
    return suffix == QLatin1String("g") || suffix == QLatin1String("gx") ||
           suffix == QLatin1String("gcode");
}

QByteArray readThumbnailBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray head = file.read(Header::kSize);
    Header header;
    if (!header.parse(reinterpret_cast<const unsigned char *>(head.constData()), size_t(head.size())))
        return QByteArray();
    qint64 start = 0;
    qint64 length = 0;
    if (!header.thumbnailRange(file.size(), &start, &length) || !file.seek(start))
        return QByteArray();
    // A range that runs past the end is read up to the end.
    return file.read(length);
}

QImage readThumbnail(const QString &path, int width, int height)
{
    const QByteArray bytes = readThumbnailBytes(path);
    if (bytes.isEmpty())
        return QImage();
    // QBuffer wants a non-const array; opened read-only, it does not change bytes, which must
    // outlive the reader.
    QBuffer buffer(const_cast<QByteArray *>(&bytes));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A preview that claims a huge size is refused before it is allocated.
    const QSize size = reader.size();
    // An invalid size means the format did not report one, and the decode is still tried.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxThumbnailPixels)
        return QImage();
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    // An 80 x 60 preview asked for at 100 x 100 comes out as 100 x 75.
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation);
}
