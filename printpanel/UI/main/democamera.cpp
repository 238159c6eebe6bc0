/*
 * Draws a set of JPEG pictures in memory and hands them to an in-process camera driver, on which
 * the main window's camera maker then builds its control object. Without the environment variable
 * the maker stays as it was.
 */
#include "UI/main/democamera.h"

#include "Camera/CameraControl.h"
#include "Camera/FakeCameraDevice.h"
#include "UI/mainwindow/mainwindow.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kFrames = 30;
constexpr unsigned short kStreamPort = 8080;

std::vector<JpegFrame> testPictures()
{
    std::vector<JpegFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(40, 44, 52));
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(51, 153, 255));
        // The centre runs from x = 20 at i = 0 to 20 + 29 * 280 / 30 = 290 in the last picture, so
        // with radius 18 the dot stays inside the 320 pixels.
        p.drawEllipse(QPoint(20 + i * 280 / kFrames, 120), 18, 18);
        p.setPen(Qt::white);
        p.drawText(image.rect().adjusted(0, 0, 0, -10), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Tessaro 3 demo camera"));
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 80);
        frames.emplace_back(bytes.begin(), bytes.end());
    }
    return frames;
}
}  // namespace

void installDemoCameraWhenAsked()
{
    if (std::getenv("TESSARO_FAKE_CAMERA") == nullptr)
        return;
    MainWindow::cameraMaker = [] {
        // Made at the first call and shared by later ones, so the pictures are drawn once.
        static std::unique_ptr<FakeCameraDevice> device;
        if (!device)
            device = std::make_unique<FakeCameraDevice>(testPictures(), 15);
        return new CameraControl(*device, kStreamPort);
    };
}
