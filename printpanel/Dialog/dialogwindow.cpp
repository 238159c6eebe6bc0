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
#include <limits>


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

bool joinsForward(QChar::JoiningType type)
{
    return type == QChar::Joining_Dual || type == QChar::Joining_Left || type == QChar::Joining_Causing;
}

bool joinsBack(QChar::JoiningType type)
{
    return type == QChar::Joining_Dual || type == QChar::Joining_Right || type == QChar::Joining_Causing;
}

// For each position of the text, whether the letters on either side of it are
// joined (Arabic and the other joining scripts): the one before joins forward
// and the one after joins back, marks between them being transparent. Two
// passes, so a long run of marks is read once.
QVector<bool> joinedPositions(const QString &text)
{
    const int n = text.size();
    QVector<QChar::JoiningType> type(n, QChar::Joining_Transparent);  // by the first unit of each code point
    QVector<bool> starts(n + 1, true);
    for (int i = 0; i < n; ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            type[i] = QChar::joiningType(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
            starts[++i] = false;
        } else {
            type[i] = QChar::joiningType(text.at(i).unicode());
        }
    }
    QVector<QChar::JoiningType> after(n + 1, QChar::Joining_None);
    for (int i = n - 1; i >= 0; --i)
        after[i] = !starts[i] ? after[i + 1] : type[i] == QChar::Joining_Transparent ? after[i + 1] : type[i];
    QVector<bool> joined(n + 1, false);
    QChar::JoiningType before = QChar::Joining_None;
    for (int i = 0; i <= n; ++i) {
        joined[i] = joinsForward(before) && joinsBack(after[i]);
        if (i < n && starts[i] && type[i] != QChar::Joining_Transparent)
            before = type[i];
    }
    return joined;
}

// The line from `from` to `to`, without the blanks at its end.
QString lineText(const QString &text, int from, int to)
{
    int end = to;
    while (end > from && text.at(end - 1).isSpace())
        --end;
    return text.mid(from, end - from);
}

// Where one paragraph may break, found once for every font size and width it
// is wrapped at: its line-break opportunities, the boundaries of its whole
// characters (and whether letters join across each), and the pieces between
// break points of either kind, whose advances make the estimates.
struct ParagraphBreaks {
    struct Grapheme {
        int at;
        bool joined;
    };

    explicit ParagraphBreaks(const QString &paragraph) : text(paragraph)
    {
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (int p = lines.toNextBoundary(); p != -1; p = lines.toNextBoundary())
            opportunities.append(p);
        if (opportunities.isEmpty() || opportunities.last() != text.size())
            opportunities.append(text.size());
        const QVector<bool> joined = joinedPositions(text);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (int p = finder.toNextBoundary(); p != -1; p = finder.toNextBoundary())
            graphemes.append({p, joined[p]});
        int o = 0;
        for (const Grapheme &g : graphemes) {
            while (o < opportunities.size() && opportunities[o] < g.at)
                pieceEnds.append(opportunities[o++]);
            if (o < opportunities.size() && opportunities[o] == g.at)
                pieceEnds.append(opportunities[o++]);
            else if (!g.joined)
                pieceEnds.append(g.at);
        }
        while (o < opportunities.size())
            pieceEnds.append(opportunities[o++]);
    }

    QString text;
    QVector<int> opportunities;  // with the paragraph's end
    QVector<Grapheme> graphemes;
    QVector<int> pieceEnds;
};

// One paragraph broken into lines no wider than a width where the text allows
// it: at its line-break opportunities, and inside a word only when the word
// alone is wider than a line, between whole characters that are not joined
// letters. Each line is the longest that fits. The cost grows with the text's
// length: each piece between two break points is measured once, and a line
// measures only strings about as wide as itself.
class ParagraphWrap {
public:
    ParagraphWrap(const ParagraphBreaks &breaks, const QFontMetrics &metrics, int width)
        : m_breaks(breaks), m_text(breaks.text), m_metrics(metrics), m_width(width)
    {
        m_advanceTo.append(0);
    }

    void appendLines(QStringList *lines, int maxLines)
    {
        const QVector<int> &opportunities = m_breaks.opportunities;
        const QVector<ParagraphBreaks::Grapheme> &graphemes = m_breaks.graphemes;
        int from = 0;
        while (from < m_text.size() && lines->size() < maxLines) {
            const auto after = std::upper_bound(opportunities.cbegin(), opportunities.cend(), from);
            const int next = *after;
            QVector<int> candidates;
            for (auto p = after; p != opportunities.cend() && !clearlyTooWide(from, *p); ++p)
                candidates.append(*p);
            int end = lastFitting(from, candidates);
            if (end == -1) {
                // The word alone is wider than a line: the longest part of it that
                // fits, or its first unbreakable piece when none does.
                candidates.clear();
                auto g = std::upper_bound(graphemes.cbegin(), graphemes.cend(), from,
                                          [](int at, const ParagraphBreaks::Grapheme &b) { return at < b.at; });
                int first = -1;
                for (; g != graphemes.cend() && g->at <= next; ++g) {
                    if (g->at != next && g->joined)
                        continue;
                    if (first == -1)
                        first = g->at;
                    if (clearlyTooWide(from, g->at))
                        break;
                    candidates.append(g->at);
                }
                end = lastFitting(from, candidates);
                if (end == -1)
                    end = first == -1 ? next : first;
            }
            lines->append(lineText(m_text, from, end));
            from = end;
        }
    }

private:
    // The advance from the paragraph's start to p (to the last break point
    // before it, when p is none), as the sum of the pieces' own advances;
    // measured no further than past limit, which then stands for it.
    qint64 estimate(int p, qint64 limit = std::numeric_limits<qint64>::max())
    {
        const QVector<int> &ends = m_breaks.pieceEnds;
        const int i = int(std::upper_bound(ends.cbegin(), ends.cend(), p) - ends.cbegin());
        while (m_advanceTo.size() <= i && m_advanceTo.last() <= limit) {
            const int k = m_advanceTo.size() - 1;  // the next piece to measure
            const int start = k > 0 ? ends[k - 1] : 0;
            const int length = ends[k] - start;
            // A piece of one unit (most letters of a name) by its glyph's own advance.
            m_advanceTo.append(m_advanceTo.last() + (length == 1 ? m_metrics.horizontalAdvance(m_text.at(start))
                                                                  : m_metrics.horizontalAdvance(m_text.mid(start, length))));
        }
        return m_advanceTo[std::min(i, int(m_advanceTo.size()) - 1)];
    }

    // So much wider than a line, by the sum of its pieces, that no shaping or
    // kerning between them could make it fit: it is not measured whole.
    bool clearlyTooWide(int from, int to)
    {
        const qint64 start = estimate(from);
        const qint64 slack = 2 * qint64(m_width) + 2 * m_metrics.height();
        return estimate(to, start + slack) - start > slack;
    }

    // Of the candidate ends (in order), the last at which the line fits, or -1.
    // A longer line never advances less, so the first end whose advance alone
    // is too wide is searched from where the pieces' sum puts it, outwards and
    // then by halving; only the ends before it are tried as drawn, ink included.
    int lastFitting(int from, const QVector<int> &candidates)
    {
        const int n = candidates.size();
        auto tooWide = [&](int i) {
            return i >= n || m_metrics.horizontalAdvance(lineText(m_text, from, candidates[i])) > m_width;
        };
        const qint64 start = estimate(from);
        int guess = 0;
        while (guess < n && estimate(candidates[guess]) - start <= m_width)
            ++guess;
        int below = -1, above = n;  // not too wide at below (or none), too wide at above
        if (tooWide(guess)) {
            above = guess;
            for (int step = 1; above - step >= 0; step *= 2) {
                if (!tooWide(above - step)) {
                    below = above - step;
                    break;
                }
                above -= step;
            }
        } else {
            below = guess;
            for (int step = 1; below + step < n; step *= 2) {
                if (tooWide(below + step)) {
                    above = below + step;
                    break;
                }
                below += step;
            }
        }
        while (above - below > 1) {
            const int mid = (below + above) / 2;
            if (tooWide(mid))
                above = mid;
            else
                below = mid;
        }
        for (int i = above - 1; i >= 0; --i)
            if (drawnWidth(m_metrics, lineText(m_text, from, candidates[i])) <= m_width)
                return candidates[i];
        return -1;
    }

    const ParagraphBreaks &m_breaks;
    const QString &m_text;
    const QFontMetrics &m_metrics;
    const int m_width;
    QVector<qint64> m_advanceTo;  // 0, then the advance up to each piece's end, as far as measured
};

// A text's paragraphs with their break points, wrapped at any font and width.
class TextBreaks {
public:
    explicit TextBreaks(const QString &text)
    {
        for (const QString &paragraph : text.split(QLatin1Char('\n')))
            m_paragraphs.append(ParagraphBreaks(paragraph));
    }

    // The lines, at most maxLines of them.
    QStringList lines(const QFont &font, int width, int maxLines) const
    {
        QStringList lines;
        const QFontMetrics metrics(font);
        for (const ParagraphBreaks &paragraph : m_paragraphs) {
            if (lines.size() >= maxLines)
                break;
            if (paragraph.text.isEmpty())
                lines.append(QString());
            else
                ParagraphWrap(paragraph, metrics, width).appendLines(&lines, maxLines);
        }
        return lines;
    }

private:
    QVector<ParagraphBreaks> m_paragraphs;
};

// Where a label draws its text.
QRect textBox(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// Draws a label's text in the lines of wrappedLines, in place of the label's
// own word wrap, which lets a word wider than the box run past it. The lines
// are kept for the text, font and width they were made for: a repaint draws
// them again without wrapping anew.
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
        const QFontMetrics metrics(label->font());
        if (m_text != label->text() || m_font != label->font() || m_width != box.width()) {
            m_text = label->text();
            m_font = label->font();
            m_width = box.width();
            m_lines = TextBreaks(m_text).lines(m_font, m_width, std::numeric_limits<int>::max());
            m_overhangs.clear();
            for (const QString &line : m_lines)
                m_overhangs.append(overhang(metrics, line));
            // Each line's direction is the paragraph's, as the label itself finds it.
            m_direction = m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        }
        const Qt::Alignment align = QStyle::visualAlignment(m_direction, label->alignment());
        const int flags = int(align & Qt::AlignHorizontal_Mask) |
                          (m_direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        const int spacing = metrics.lineSpacing();
        const int height = m_lines.size() * spacing;
        int y = box.top();
        if (align & Qt::AlignVCenter)
            y += (box.height() - height) / 2;
        else if (align & Qt::AlignBottom)
            y += box.height() - height;
        QStyleOption option;
        option.initFrom(label);
        for (int i = 0; i < m_lines.size(); ++i, y += spacing) {
            // A line wholly outside the label is not drawn at all.
            if (y + spacing <= 0 || y >= label->height())
                continue;
            // Placed by its advance in a box less its overhang, so that its ink stays in the label's box.
            const QRect lineBox = QRect(box.left(), y, box.width(), spacing) - m_overhangs[i];
            label->style()->drawItemText(&painter, lineBox, flags, option.palette, label->isEnabled(), m_lines[i],
                                         label->foregroundRole());
        }
        return true;
    }

private:
    QString m_text;
    QFont m_font;
    int m_width = -1;
    QStringList m_lines;
    QVector<QMargins> m_overhangs;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

}  // namespace

QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    return TextBreaks(text).lines(font, width, std::numeric_limits<int>::max());
}

bool fitLabelText(QLabel *label)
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
        return true;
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
    bool whole = fits(px);
    if (!whole) {
        // Too long for its lines even at the smallest size (outside text, a
        // long name): it wraps, inside a word too when one alone is too wide,
        // at the largest size at which it then fits. The text stays the message.
        label->setWordWrap(true);
        label->setProperty(kOwnWrap, true);
        if (!label->property(kOwnWrapPainter).toBool()) {
            label->setProperty(kOwnWrapPainter, true);
            label->installEventFilter(new OwnWrapPainter(label));
        }
        const TextBreaks breaks(label->text());
        auto wrappedFits = [&](int size) {
            font.setPixelSize(size);
            const QFontMetrics m(font);
            const QRect box = textBox(label);
            // Wrapped no further than one line past what the box holds: that already fails.
            const QStringList wrapped = breaks.lines(font, box.width(), box.height() / m.lineSpacing() + 1);
            for (const QString &line : wrapped)
                if (drawnWidth(m, line) > box.width())
                    return false;
            return wrapped.size() * m.lineSpacing() <= box.height();
        };
        // A text too long even at the smallest size (the long outside texts
        // this wrap is for) is found so at once, not after every larger size.
        whole = wrappedFits(kMinimumPx);
        px = kMinimumPx;
        if (whole) {
            px = wanted;
            while (px > kMinimumPx && !wrappedFits(px))
                --px;
        }
    }
    if (px != wanted)
        label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-size: %1px;").arg(px));
    return whole;
}

int labelTextHeight(QLabel *label)
{
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const QRect box = textBox(label);
    if (label->property(kOwnWrap).toBool())
        return TextBreaks(label->text()).lines(label->font(), box.width(), std::numeric_limits<int>::max()).size() *
               metrics.lineSpacing();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    return metrics.boundingRect(QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2), flags, label->text())
        .height();
}
