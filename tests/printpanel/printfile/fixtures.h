#pragma once
// Builders of print files for the tests: gx containers with chosen header
// fields and embedded images, and plain G-code.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <cstdint>

struct GxSpec {
    int32_t timeUsed = 3725;
    int32_t materialUsed = 1234;
    QByteArray firstImage;   // empty: none
    QByteArray secondImage;  // empty: one image only
    QByteArray gcode = "M104 S210\nM118 X10 Y10 Z10\nG1 X1\n";
    // Overrides of the computed offsets (-1: computed).
    int64_t firstOffset = -1, secondOffset = -1, gcodeOffset = -1;
};

QByteArray pngBytes(int width, int height, const QColor &color);
QByteArray gxBytes(const GxSpec &spec);
bool writeFile(const QString &path, const QByteArray &bytes);
// The whole file, or empty when it cannot be read.
QByteArray readFileBytes(const QString &path);
// Bytes that differ from block to block, so a misplaced block shows.
QByteArray patternBytes(int size);
