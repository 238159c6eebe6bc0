#pragma once
// A minimal animated-GIF writer (Qt reads GIF but cannot write it).
#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtGui/QImage>

// Writes the frames (all of one size) as a looping GIF89a. Each frame is reduced to
// the given palette of at most 255 colours; fully transparent pixels use the
// transparent index 255. delayCs is the frame time in hundredths of a second.
QByteArray writeAnimatedGif(const QVector<QImage> &frames, const QVector<QRgb> &palette, int delayCs);
