#pragma once
// The 60-byte header of gx print files, the suffix rule that says which files
// carry it, and the embedded thumbnail.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <cstddef>
#include <cstdint>

struct Header {
    static constexpr int kSize = 60;
    // Far above any slicer preview (they are a few KiB); a longer range is taken
    // for no thumbnail rather than read into memory on the GUI thread.
    static constexpr qint64 kMaxThumbnailBytes = 512 * 1024;
    uint32_t firstImageOffset = 0;
    uint32_t secondImageOffset = 0;
    uint32_t gcodeOffset = 0;
    int32_t timeUsed = 0;      // seconds
    int32_t materialUsed = 0;  // millimetres of filament
    uint16_t thumbnailGate = 0;

    // Decodes the little-endian fields; false when fewer than kSize bytes are given.
    bool parse(const unsigned char *bytes, size_t length);
    // Reads the first kSize bytes of a file; false when it cannot be opened or is shorter.
    bool read(const QString &path);

    // The thumbnail's byte range for a file of the given size: the second image
    // when there are two, else the first. False when the range is empty or not
    // shorter than the file, or longer than kMaxThumbnailBytes.
    bool thumbnailRange(qint64 fileSize, qint64 *start, qint64 *length) const;
};

// Text after the last "." of the last "/" part, trimmed (the whole part when it has no ".").
QString printFileSuffix(const QString &path);
// "gx" and "g3drem": containers for the file page, the printing page and the print loop.
bool isContainerSuffix(const QString &suffix);
// "g", "gx" and "gcode": the files the storage lists show (case-sensitive).
bool isListedSuffix(const QString &suffix);

// The thumbnail's raw bytes; empty when the file has no valid range (none is
// read when the header's length is over the bound).
QByteArray readThumbnailBytes(const QString &path);
// The thumbnail decoded and scaled into width x height (aspect kept, fast
// scaling); a null image when there is none or it does not decode.
QImage readThumbnail(const QString &path, int width, int height);
