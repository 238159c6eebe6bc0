#include "Dialog/dialogwindow.h"

#include <QtWidgets/QDialog>
#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtCore/QEvent>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>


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

// The label draws its text in the lines of wrappedLines (set by fitLabelText),
// and its painter for that is installed.
const char *const kOwnWrap = "fitOwnWrap";
const char *const kOwnWrapPainter = "fitOwnWrapPainter";

// The code point that starts at i, and its length in UTF-16 units.
uint codePointAt(const QString &text, int i, int *units)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    }
    *units = 1;
    return text.at(i).unicode();
}

// Whether the letters on either side of i are joined (Arabic and the other
// joining scripts): the one before joins forward and the one after joins back,
// marks between them being transparent.
bool joinedAt(const QString &text, int i)
{
    QChar::JoiningType before = QChar::Joining_None;
    for (int j = i - 1; j >= 0; --j) {
        const int k = j > 0 && text.at(j).isLowSurrogate() && text.at(j - 1).isHighSurrogate() ? j - 1 : j;
        int units = 0;
        before = QChar::joiningType(codePointAt(text, k, &units));
        if (before != QChar::Joining_Transparent)
            break;
        j = k;
    }
    QChar::JoiningType after = QChar::Joining_None;
    for (int j = i; j < text.size();) {
        int units = 0;
        after = QChar::joiningType(codePointAt(text, j, &units));
        if (after != QChar::Joining_Transparent)
            break;
        j += units;
    }
    const bool joinsForward = before == QChar::Joining_Dual || before == QChar::Joining_Left ||
                              before == QChar::Joining_Causing;
    const bool joinsBack = after == QChar::Joining_Dual || after == QChar::Joining_Right ||
                           after == QChar::Joining_Causing;
    return joinsForward && joinsBack;
}

// The positions after from, up to and with to, at which the text may break
// inside a word: between whole characters, never between joined letters.
QVector<int> breaksInsideWord(const QString &text, int from, int to)
{
    QVector<int> breaks;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(from);
    for (int p = graphemes.toNextBoundary(); p != -1 && p <= to; p = graphemes.toNextBoundary())
        if (p == to || !joinedAt(text, p))
            breaks.append(p);
    return breaks;
}

// The line from `from` to `to`, without the blanks at its end.
QString lineText(const QString &text, int from, int to)
{
    int end = to;
    while (end > from && text.at(end - 1).isSpace())
        --end;
    return text.mid(from, end - from);
}

// How far a line's ink reaches past its advance on the left and on the right:
// script and italic faces (the mathematical letters' fallback fonts) overhang.
QMargins overhang(const QFontMetrics &metrics, const QString &line)
{
    const QRect ink = metrics.boundingRect(line);
    return QMargins(std::max(0, -ink.left()), 0, std::max(0, ink.right() + 1 - metrics.horizontalAdvance(line)), 0);
}

// The width a line takes when drawn: its advance and its overhang.
int drawnWidth(const QFontMetrics &metrics, const QString &line)
{
    const QMargins over = overhang(metrics, line);
    return metrics.horizontalAdvance(line) + over.left() + over.right();
}

// The label's plain paragraph broken into lines no wider than width where the
// text allows it: at its line-break opportunities, and inside a word only when
// the word alone is wider than a line.
void wrapParagraph(const QString &text, const QFontMetrics &metrics, int width, QStringList *lines)
{
    if (text.isEmpty()) {
        lines->append(QString());
        return;
    }
    QVector<int> opportunities;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int p = finder.toNextBoundary(); p != -1; p = finder.toNextBoundary())
        opportunities.append(p);
    if (opportunities.isEmpty() || opportunities.last() != text.size())
        opportunities.append(text.size());
    auto fits = [&](int from, int to) { return drawnWidth(metrics, lineText(text, from, to)) <= width; };
    int from = 0;
    while (from < text.size()) {
        int end = -1;
        for (int p : opportunities)
            if (p > from && fits(from, p))
                end = p;
        if (end == -1) {
            // The word alone is wider than a line: the longest part of it that fits,
            // or its first unbreakable piece when none does.
            int word = text.size();
            for (int p : opportunities)
                if (p > from) {
                    word = p;
                    break;
                }
            const QVector<int> inside = breaksInsideWord(text, from, word);
            for (int p : inside)
                if (fits(from, p))
                    end = p;
            if (end == -1)
                end = inside.isEmpty() ? word : inside.first();
        }
        lines->append(lineText(text, from, end));
        from = end;
    }
}

// Where a label draws its text.
QRect textBox(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// Draws a label's text in the lines of wrappedLines, in place of the label's
// own word wrap, which lets a word wider than the box run past it.
class OwnWrapPainter : public QObject {
public:
    explicit OwnWrapPainter(QLabel *label) : QObject(label) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (event->type() != QEvent::Paint || label == nullptr || !label->property(kOwnWrap).toBool())
            return false;
        QPainter painter(label);
        const QRect box = textBox(label);
        const QStringList lines = wrappedLines(label->text(), label->font(), box.width());
        const QFontMetrics metrics(label->font());
        // Each line's direction is the paragraph's, as the label itself finds it.
        const Qt::LayoutDirection direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment align = QStyle::visualAlignment(direction, label->alignment());
        const int flags = int(align & Qt::AlignHorizontal_Mask) |
                          (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        const int height = lines.size() * metrics.lineSpacing();
        int y = box.top();
        if (align & Qt::AlignVCenter)
            y += (box.height() - height) / 2;
        else if (align & Qt::AlignBottom)
            y += box.height() - height;
        QStyleOption option;
        option.initFrom(label);
        for (const QString &line : lines) {
            // Placed by its advance in a box less its overhang, so that its ink stays in the label's box.
            const QRect lineBox = QRect(box.left(), y, box.width(), metrics.lineSpacing()) - overhang(metrics, line);
            label->style()->drawItemText(&painter, lineBox, flags, option.palette, label->isEnabled(), line,
                                         label->foregroundRole());
            y += metrics.lineSpacing();
        }
        return true;
    }
};

}  // namespace

QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    const QFontMetrics metrics(font);
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, metrics, width, &lines);
    return lines;
}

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
    label->setProperty(kOwnWrap, false);
    if (!fits(px)) {
        // Too long for its lines even at the smallest size (outside text, a
        // long name): it wraps, inside a word too when one alone is too wide,
        // at the largest size at which it then fits. The text stays the message.
        label->setWordWrap(true);
        label->setProperty(kOwnWrap, true);
        if (!label->property(kOwnWrapPainter).toBool()) {
            label->setProperty(kOwnWrapPainter, true);
            label->installEventFilter(new OwnWrapPainter(label));
        }
        auto wrappedFits = [&](int size) {
            font.setPixelSize(size);
            const QFontMetrics m(font);
            const QRect box = textBox(label);
            const QStringList wrapped = wrappedLines(label->text(), font, box.width());
            for (const QString &line : wrapped)
                if (drawnWidth(m, line) > box.width())
                    return false;
            return wrapped.size() * m.lineSpacing() <= box.height();
        };
        px = wanted;
        while (px > kMinimumPx && !wrappedFits(px))
            --px;
    }
    if (px != wanted)
        label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-size: %1px;").arg(px));
}
