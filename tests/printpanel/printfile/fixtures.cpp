#include "fixtures.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>

QByteArray pngBytes(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

static void put32(QByteArray &b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

QByteArray gxBytes(const GxSpec &spec)
{
    QByteArray bytes(60, '\0');
    bytes.replace(0, 16, QByteArray("xgcode 1.0\n\0\0\0\0\0", 16));
    const uint32_t first = 60;
    const uint32_t second = first + uint32_t(spec.firstImage.size());
    const uint32_t gcode = second + uint32_t(spec.secondImage.size());
    put32(bytes, 16, spec.firstOffset >= 0 ? uint32_t(spec.firstOffset) : first);
    put32(bytes, 20, spec.secondOffset >= 0 ? uint32_t(spec.secondOffset)
                                             : (spec.secondImage.isEmpty() ? gcode : second));
    put32(bytes, 24, spec.gcodeOffset >= 0 ? uint32_t(spec.gcodeOffset) : gcode);
    put32(bytes, 28, uint32_t(spec.timeUsed));
    put32(bytes, 32, uint32_t(spec.materialUsed));
    return bytes + spec.firstImage + spec.secondImage + spec.gcode;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray patternBytes(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 7 + i / 4096);
    return b;
}
