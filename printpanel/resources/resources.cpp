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
const char kArabicFontPath[] = "/opt/qt4.8.6-mipsel-openwrt/lib/fonts/NotoSansArabicUI-Regular.ttf";
const char kArabicFontSource[] = "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf";

namespace {
QString g_panelFamily;
QString g_arabicFamily;

bool linkFont(const char *source, const QString &target)
{
    if (!QFileInfo::exists(QLatin1String(source))) {
        qWarning() << "resources/resources" << "installPanelFont" << "missing" << source;
        return false;
    }
    QDir().mkpath(QFileInfo(target).path());
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        QFile::remove(target);
    return QFile::link(QLatin1String(source), target);
}
}  // namespace

void setWindowBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(ICON_PATH + QStringLiteral("bg.png"))));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool installPanelFont(const QString &root)
{
    if (!linkFont(kPanelFontSource, root + QLatin1String(kPanelFontPath)))
        return false;
    // The Arabic face is a fallback: without it Arabic still shows, unjoined.
    linkFont(kArabicFontSource, root + QLatin1String(kArabicFontPath));
    return true;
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
    g_panelFamily = families.first();
    const QString arabicPath = QString::fromStdString(tessaro::rootPath(kArabicFontPath));
    const int arabicId = QFileInfo::exists(arabicPath) ? QFontDatabase::addApplicationFont(arabicPath) : -1;
    const QStringList arabic = arabicId >= 0 ? QFontDatabase::applicationFontFamilies(arabicId) : QStringList();
    g_arabicFamily = arabic.value(0);
    QFont font(families.first());
    QGuiApplication::setFont(font);
    return families.first();
}

void applyLanguageFont(const QString &languageKey)
{
    if (g_panelFamily.isEmpty())
        return;
    QFont font = QGuiApplication::font();
    // A bitmap font cannot join Arabic letters: for Arabic, the proportional face
    // with Arabic shaping comes first and the panel's font serves every other glyph.
    if (languageKey == QLatin1String("arabic") && !g_arabicFamily.isEmpty())
        font.setFamilies({g_arabicFamily, g_panelFamily});
    else
        font.setFamilies({g_panelFamily});
    font.setFamily(font.families().first());
    QGuiApplication::setFont(font);
}
