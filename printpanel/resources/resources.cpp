#include "resources/resources.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QWidget>
#include <QtCore/QtEndian>

#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rootpath.h"
#include "platform/systempaths.h"

const char *const kPanelFontPath = tessaro::devicePath(tessaro::SystemPath::PanelFont);
const char kPanelFontSource[] = "/usr/share/fonts/opentype/unifont/unifont.otf";
const char kArabicFontPath[] = "/opt/qt4.8.6-mipsel-openwrt/lib/fonts/NotoSansArabicUI-Regular.ttf";
const char kArabicFontSource[] = "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf";
const char kArabicLatinFontPath[] = "/opt/qt4.8.6-mipsel-openwrt/lib/fonts/NotoSans-Regular.ttf";
const char kArabicLatinFontSource[] = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

namespace {
QString g_panelFamily;
QString g_arabicFamily;
QString g_arabicLatinFamily;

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

// The panel font's lines have no gap: ideographs and Thai marks of one line
// touch those of the next. A line gap of an eighth of the em in the font's
// metrics tables widens only the distance between lines; one-line heights stay.
constexpr int kLineGapDivisor = 8;

void addLineGap(char *font, qint64 size)
{
    const auto u16 = [font](qint64 at) { return qFromBigEndian<quint16>(font + at); };
    const auto u32 = [font](qint64 at) { return qFromBigEndian<quint32>(font + at); };
    if (size < 12)
        return;
    const int tables = u16(4);
    qint64 unitsPerEm = 0, hhea = -1, os2 = -1;
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= size; ++i) {
        const qint64 entry = 12 + 16 * i;
        const QByteArray tag = QByteArray::fromRawData(font + entry, 4);
        const qint64 offset = u32(entry + 8), length = u32(entry + 12);
        if (offset + length > size)
            continue;
        if (tag == "head" && length >= 20)
            unitsPerEm = u16(offset + 18);
        else if (tag == "hhea" && length >= 10)
            hhea = offset;
        else if (tag == "OS/2" && length >= 74)
            os2 = offset;
    }
    const qint16 gap = qint16(unitsPerEm / kLineGapDivisor);
    // Only a font without a gap of its own gets one.
    if (hhea >= 0 && unitsPerEm > 0 && u16(hhea + 8) == 0)
        qToBigEndian<qint16>(gap, font + hhea + 8);
    if (os2 >= 0 && unitsPerEm > 0 && u16(os2 + 72) == 0)
        qToBigEndian<qint16>(gap, font + os2 + 72);
}

// The font stays mapped for the program's life, copy-on-write: only the pages
// of the glyphs drawn and the one patched page take memory, where a copy of the
// whole file (5 MB) would stay resident.
QByteArray mapFontWithLineGap(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat st {};
    void *map = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < INT_MAX)
        map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return QByteArray();
    addLineGap(static_cast<char *>(map), st.st_size);
    return QByteArray::fromRawData(static_cast<const char *>(map), static_cast<int>(st.st_size));
}

// The first family of the font file at the fixed path, or empty.
QString addFontFamily(const char *fixedPath)
{
    const QString path = QString::fromStdString(tessaro::rootPath(fixedPath));
    const int id = QFileInfo::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
    return id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0) : QString();
}

// The panel font draws "\u2103" as one narrow cell in which the degree ring is
// a dot over the C ("25" then what reads as a "t"): texts are drawn with "°C".
class PanelStyle : public QProxyStyle {
public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        QString shown = text;
        shown.replace(QChar(0x2103), QStringLiteral("\u00B0C"));
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
    }
};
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
    // The Arabic faces are a fallback: without them Arabic still shows, unjoined.
    linkFont(kArabicFontSource, root + QLatin1String(kArabicFontPath));
    linkFont(kArabicLatinFontSource, root + QLatin1String(kArabicLatinFontPath));
    return true;
}

QString loadPanelFont()
{
    const QString path = QString::fromStdString(tessaro::rootPath(kPanelFontPath));
    const QByteArray fontData = mapFontWithLineGap(path);
    const int id = fontData.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(fontData);
    if (id < 0) {
        qWarning() << "resources/resources" << "loadPanelFont" << "cannot load" << path;
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return QString();
    g_panelFamily = families.first();
    g_arabicFamily = addFontFamily(kArabicFontPath);
    g_arabicLatinFamily = addFontFamily(kArabicLatinFontPath);
    QFont font(families.first());
    QGuiApplication::setFont(font);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr &&
        dynamic_cast<PanelStyle *>(QApplication::style()) == nullptr)
        QApplication::setStyle(new PanelStyle);
    return families.first();
}

void applyLanguageFont(const QString &languageKey)
{
    if (g_panelFamily.isEmpty())
        return;
    QFont font = QGuiApplication::font();
    // A bitmap font cannot join Arabic letters: for Arabic, the proportional face
    // with Arabic shaping comes first and the panel's font serves every other glyph.
    // The Arabic face has digits but no Latin letters: "X", "Z" and the "°C" of a
    // reading come from the matching Latin face, not in pixels beside its digits.
    if (languageKey == QLatin1String("arabic") && !g_arabicFamily.isEmpty()) {
        QStringList families{g_arabicFamily};
        if (!g_arabicLatinFamily.isEmpty())
            families << g_arabicLatinFamily;
        font.setFamilies(families << g_panelFamily);
    } else
        font.setFamilies({g_panelFamily});
    font.setFamily(font.families().first());
    QApplication::setFont(font);
    // QApplication tells only the windows, and a child with a style sheet of
    // its own keeps the old family: every widget is told, so the pages already
    // open change their font now, not only those opened after the change.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
        QEvent changed(QEvent::ApplicationFontChange);
        for (QWidget *widget : QApplication::allWidgets())
            QCoreApplication::sendEvent(widget, &changed);
    }
}
