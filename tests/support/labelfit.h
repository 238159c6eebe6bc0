#pragma once
// Finds the texts that a shown page cuts: a label or a button caption whose
// lines, drawn in the widget's own font, run past its box (or past a parent's
// edge), with word wrapping as the widget does it. And the fifteen catalogues,
// each installed with the font order its language gets.
#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include <string>

#include "UI/kit/language.h"
#include "resources/resources.h"

namespace labelfit {

inline const char *const kLanguageKeys[] = {"english", "chinese-cn", "japanese", "german", "french",
                                            "spanish", "arabic",  "thai",      "korean", "hungary",
                                            "portuguess", "russian", "dutch",  "polish", "turkey"};

// Installs one catalogue and its language's font order for the scope; English
// (and the panel font alone) again at its end.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const char *key) : key_(key)
    {
        loaded_ = translator_.load(Language::catalogueName(QLatin1String(key)));
        QCoreApplication::installTranslator(&translator_);
        applyLanguageFont(QLatin1String(key));
    }
    ~ScopedLanguage()
    {
        QCoreApplication::removeTranslator(&translator_);
        applyLanguageFont(QStringLiteral("english"));
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;
    bool loaded() const { return loaded_; }
    const char *key() const { return key_; }

private:
    const char *key_;
    QTranslator translator_;
    bool loaded_ = false;
};

// The part of a widget's rectangle (in its own coordinates) that its parents
// up to the window leave visible.
inline QRect visiblePart(const QWidget *w)
{
    QRect r = w->rect();
    QPoint offset(0, 0);
    const QWidget *child = w;
    while (!child->isWindow() && child->parentWidget() != nullptr) {
        offset += child->pos();
        const QWidget *parent = child->parentWidget();
        r &= parent->rect().translated(-offset);
        child = parent;
    }
    return r;
}

// Where the text lands when drawn into box with the given flags: across, its
// lines' advances; down, its ink (the font's line box has room above and
// below the glyphs that a box may cut without cutting a glyph).
inline QRect drawnRect(const QFont &font, const QRect &box, int flags, const QString &text, bool rich)
{
    if (!rich) {
        const QFontMetrics metrics(font);
        const QRect lines = metrics.boundingRect(box, flags, text);
        const QRect ink = metrics.tightBoundingRect(QString(text).remove(QLatin1Char('\n')));
        // From the first line's baseline up, and from the last line's down.
        const int inkTop = lines.top() + metrics.ascent() + ink.top();
        const int inkBottom = lines.bottom() + 1 - metrics.descent() + ink.bottom();
        return QRect(QPoint(lines.left(), inkTop), QPoint(lines.right(), qMax(inkTop, inkBottom)));
    }
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(text);
    if (flags & Qt::TextWordWrap)
        doc.setTextWidth(box.width());
    const QSize size(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), size, box);
}

inline QString describe(const QWidget *w, const QString &text, const QRect &drawn, const QRect &box)
{
    return QStringLiteral("%1 \"%2\": text %3x%4 at %5,%6 in %7x%8 at %9,%10 (%11px)")
        .arg(w->objectName(), text)
        .arg(drawn.width()).arg(drawn.height()).arg(drawn.x()).arg(drawn.y())
        .arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())
        .arg(QFontInfo(w->font()).pixelSize());
}

// Every visible label and button caption under page whose text is cut.
inline QStringList cutTexts(QWidget *page)
{
    QStringList cut;
    page->ensurePolished();
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty() || label->width() <= 0)
            continue;
        label->ensurePolished();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect drawn = drawnRect(label->font(), box, flags, label->text(), rich);
        if (!(box & visiblePart(label)).contains(drawn))
            cut << describe(label, label->text(), drawn, box);
    }
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(page) || button->text().isEmpty() || button->width() <= 0)
            continue;
        button->ensurePolished();
        // A tool button that shows its icon alone never draws its caption.
        auto *iconOnly = qobject_cast<QToolButton *>(button);
        if (iconOnly != nullptr && iconOnly->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
            continue;
        // The style sheet's border and padding taken off (the push-button
        // contents rule answers for any button with a style sheet).
        QStyleOptionButton option;
        option.initFrom(button);
        QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A caption beside its icon has the rest of the width, left-aligned.
        auto *tool = qobject_cast<QToolButton *>(button);
        const bool beside = tool != nullptr && !button->icon().isNull() &&
                            tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        if (beside)
            box.setLeft(box.left() + button->iconSize().width() + 4);
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const QRect drawn =
            drawnRect(button->font(), box, beside ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, text, false);
        if (!(box & visiblePart(button)).contains(drawn))
            cut << describe(button, text, drawn, box);
    }
    return cut;
}

// The cut texts one per line, for a test's message; empty when none is cut.
inline std::string cutReport(QWidget *page)
{
    return cutTexts(page).join(QLatin1Char('\n')).toStdString();
}

}  // namespace labelfit
