#include "resources/resources.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "platform/rootpath.h"
#include "platform/systempaths.h"

const char *const kPanelFontPath = tessaro::devicePath(tessaro::SystemPath::PanelFont);
const char kPanelFontSource[] = "/usr/share/fonts/opentype/unifont/unifont.otf";

void setWindowBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(ICON_PATH + QStringLiteral("bg.png"))));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool installPanelFont(const QString &root)
{
    if (!QFileInfo::exists(QLatin1String(kPanelFontSource))) {
        qWarning() << "resources/resources" << "installPanelFont" << "missing" << kPanelFontSource;
        return false;
    }
    const QString target = root + QLatin1String(kPanelFontPath);
    QDir().mkpath(QFileInfo(target).path());
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        QFile::remove(target);
    return QFile::link(QLatin1String(kPanelFontSource), target);
}

QString loadPanelFont()
{
    const QString path = QString::fromStdString(tessaro::rootPath(kPanelFontPath));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning() << "resources/resources" << "loadPanelFont" << "cannot load" << path;
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return QString();
    QFont font(families.first());
    QGuiApplication::setFont(font);
    return families.first();
}
