// printpanel-demoroot ROOT: lays out a root folder in which printpanel runs off
// the device (the demo, the benchmark): the top folder with its log folder,
// the internal storage /data, and the panel's font at its fixed path. The
// settings files create themselves with their defaults on first use. The
// buzzer's PWM channel is laid out as plain files, so the tunes play silently.
#include "platform/systempaths.h"
// Every sliced "*.gcode" in /data also gets a gx twin with a thumbnail and the
// slicer's time and filament estimates, so the lists and the printing page
// show what a file from the maker's slicer shows.
#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>

#include "Files/settingsfile.h"
#include "log/log.h"
#include "resources/resources.h"

namespace {

constexpr int kHeaderSize = 60;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;

void put32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A ring seen from above and slightly in front, as a slicer's preview would draw it.
QByteArray ringThumbnail()
{
    QImage image(kThumbWidth, kThumbHeight, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(30, 22, 100, 76), inner(58, 44, 44, 32);
    QPainterPath ring;
    ring.addEllipse(outer);
    ring.addEllipse(inner);
    p.translate(0, 8);
    p.fillPath(ring, QColor(40, 110, 190));  // the side, below the top
    p.translate(0, -8);
    p.fillPath(ring, QColor(70, 150, 235));
    p.setPen(QPen(QColor(30, 80, 150), 1.5));
    p.drawEllipse(outer);
    p.drawEllipse(inner);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// "1h 2m 3s", "12m 5s", "2d 1h 0m 0s" in seconds.
int slicerSeconds(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("(\\d+)\\s*([dhms])"));
    int seconds = 0;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int n = m.captured(1).toInt();
        const QChar unit = m.captured(2).at(0);
        seconds += unit == 'd' ? n * 86400 : unit == 'h' ? n * 3600 : unit == 'm' ? n * 60 : n;
    }
    return seconds;
}

// Writes NAME.gx beside NAME.gcode when it is missing: header, thumbnail, G-code.
bool writeGxTwin(const QString &gcodePath)
{
    const QString gxPath = gcodePath.left(gcodePath.size() - int(qstrlen("gcode"))) + QLatin1String("gx");
    if (QFile::exists(gxPath))
        return true;
    QFile in(gcodePath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray gcode = in.readAll();
    int seconds = 0;
    double filamentMm = 0;
    static const QRegularExpression time(QStringLiteral("; estimated printing time \\(normal mode\\) = ([^\\n]+)"));
    static const QRegularExpression filament(QStringLiteral("; filament used \\[mm\\] = ([0-9.]+)"));
    const QString text = QString::fromLatin1(gcode);
    if (const auto m = time.match(text); m.hasMatch())
        seconds = slicerSeconds(m.captured(1));
    if (const auto m = filament.match(text); m.hasMatch())
        filamentMm = m.captured(1).toDouble();
    const QByteArray thumbnail = ringThumbnail();
    QByteArray header(kHeaderSize, '\0');
    header.replace(0, 16, QByteArray("xgcode 1.0\n\0\0\0\0\0", 16));
    const quint32 gcodeAt = quint32(kHeaderSize + thumbnail.size());
    put32(header, 16, kHeaderSize);  // one image: the second offset is the G-code's
    put32(header, 20, gcodeAt);
    put32(header, 24, gcodeAt);
    put32(header, 28, quint32(seconds));
    put32(header, 32, quint32(filamentMm));
    QFile out(gxPath + QLatin1String(".part"));
    if (!out.open(QIODevice::WriteOnly) || out.write(header + thumbnail + gcode) != header.size() + thumbnail.size() + gcode.size())
        return false;
    out.close();
    return QFile::rename(gxPath + QLatin1String(".part"), gxPath);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || args[1].isEmpty()) {
        std::fprintf(stderr, "usage: printpanel-demoroot ROOT\n");
        return 2;
    }
    const QString root = QDir(args[1]).absolutePath();
    using tessaro::SystemPath;
    for (SystemPath path : {SystemPath::AppTopDir, SystemPath::LogDir, SystemPath::InternalStorage}) {
        const char *dir = tessaro::devicePath(path);
        if (!QDir().mkpath(root + QLatin1String(dir))) {
            std::fprintf(stderr, "printpanel-demoroot: cannot make %s%s\n", qPrintable(root), dir);
            return 1;
        }
    }
    const QString pwmChip = root + QLatin1String(tessaro::devicePath(SystemPath::BuzzerPwmChip));
    QDir().mkpath(pwmChip + QLatin1String("/pwm0"));
    for (const char *file : {"/export", "/pwm0/enable", "/pwm0/period", "/pwm0/duty_cycle"}) {
        QFile f(pwmChip + QLatin1String(file));
        if (!f.exists())
            f.open(QIODevice::WriteOnly);
    }
    if (!installPanelFont(root)) {
        std::fprintf(stderr, "printpanel-demoroot: the font %s is missing (install fonts-unifont)\n",
                     kPanelFontSource);
        return 1;
    }
    const QDir data(root + QLatin1String("/data"));
    for (const QString &name : data.entryList({QStringLiteral("*.gcode")}, QDir::Files)) {
        if (!writeGxTwin(data.filePath(name)))
            std::fprintf(stderr, "printpanel-demoroot: cannot write the gx twin of %s\n", qPrintable(name));
    }
    return 0;
}
