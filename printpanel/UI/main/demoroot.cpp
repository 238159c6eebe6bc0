// printpanel-demoroot ROOT: lays out a root folder in which printpanel runs off
// the device (the demo, the benchmark): the top folder with its log folder,
// the internal storage /data, and the panel's font at its fixed path. The
// settings files create themselves with their defaults on first use. The
// buzzer's PWM channel is laid out as plain files, so the tunes play silently.
#include "platform/systempaths.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>

#include "Files/settingsfile.h"
#include "log/log.h"
#include "resources/resources.h"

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
    return 0;
}
