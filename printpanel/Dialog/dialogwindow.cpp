#include "Dialog/dialogwindow.h"

#include <QtWidgets/QDialog>
#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>


namespace {
const int kScreenWidth = 240;
const int kScreenHeight = 320;
}  // namespace

void setupDialogWindow(QDialog *dialog, bool onTop)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags = dialog->windowFlags() | Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
    dialog->resize(kScreenWidth, kScreenHeight);
    // A dialog's texts come from services, file names and networks as often as
    // from this program: none is read as markup.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

namespace {

// Break opportunities (zero-width spaces) inside every run without spaces that
// is wider than width: word wrapping alone would cut it off.
QString breakableText(const QString &text, const QFontMetrics &metrics, int width)
{
    QString out;
    QString word;
    auto flush = [&] {
        if (metrics.horizontalAdvance(word) > width) {
            for (int i = 0; i < word.size(); ++i) {
                if (i > 0 && !word.at(i).isLowSurrogate())
                    out += QChar(0x200B);
                out += word.at(i);
            }
        } else {
            out += word;
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

}  // namespace

void fitLabelText(QLabel *label)
{
    const int kMinimumPx = 9;
    // Measured from the form's own style and wrapping each time, so a shorter text grows back.
    const char *kBaseStyle = "fitBaseStyle";
    const char *kBaseWrap = "fitBaseWordWrap";
    if (!label->property(kBaseStyle).isValid()) {
        label->setProperty(kBaseStyle, label->styleSheet());
        label->setProperty(kBaseWrap, label->wordWrap());
    }
    label->setStyleSheet(label->property(kBaseStyle).toString());
    label->setWordWrap(label->property(kBaseWrap).toBool());
    label->ensurePolished();
    QFont font = label->font();
    int px = font.pixelSize();
    if (px <= 0)
        return;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const bool wraps = label->wordWrap();
    auto fits = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics m(font);
        if (wraps) {
            // A label that wraps keeps a larger size on more lines, as long as no word runs past its box.
            const QRect box(0, 0, label->width(), label->height());
            const QRect used = m.boundingRect(box, Qt::TextWordWrap, label->text());
            return used.width() <= label->width() && used.height() <= label->height();
        }
        if (lines.size() * m.lineSpacing() > label->height())
            return false;
        for (const QString &line : lines)
            if (m.horizontalAdvance(line) > label->width())
                return false;
        return true;
    };
    const int wanted = px;
    while (px > kMinimumPx && !fits(px))
        --px;
    if (!fits(px)) {
        // Too long for its lines even at the smallest size (outside text, a
        // long name): it wraps, at the largest size at which it then fits.
        font.setPixelSize(kMinimumPx);
        const QString text = breakableText(label->text(), QFontMetrics(font), label->width());
        if (text != label->text())
            label->setText(text);
        label->setWordWrap(true);
        auto wrappedFits = [&](int size) {
            font.setPixelSize(size);
            const QRect box(0, 0, label->width(), label->height());
            return QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, text).height() <= label->height();
        };
        px = wanted;
        while (px > kMinimumPx && !wrappedFits(px))
            --px;
    }
    if (px != wanted)
        label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-size: %1px;").arg(px));
}
