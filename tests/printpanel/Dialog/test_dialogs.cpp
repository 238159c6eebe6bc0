// The dialog family: captions, exec results, static pointers and self-deletion.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QMovie>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "Dialog/dialogwindow.h"
#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/sendfiledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "resources/resources.h"

namespace {

void waitGuardIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!OneTimesClicked()->isHasClicked(), 2000);
}

// Runs the deferred deletions that close() started.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QToolButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QToolButton *>(QLatin1String(name));
}

QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

// Presses the named button of the active modal dialog once its loop runs.
void pressLater(const char *name, int afterMs = 150)
{
    QTimer::singleShot(afterMs, [name] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mousePress(button(modal, name), Qt::LeftButton);
    });
}

}  // namespace

TEST(DialogFamily, ExecResultsAndCaptions)
{
    struct Case {
        const char *what;
        std::function<QDialog *()> make;
        const char *press;  // button pressed, or null for a close by another party
        QStringList captions;
        int result;
    };
    const Case cases[] = {
        {"two buttons, OK", [] { return new TwoButtonDialog("t", "Delete?", "", ""); }, "ok",
         {"OK", "Back"}, 1},
        {"two buttons, Back", [] { return new TwoButtonDialog("t", "Delete?", QString(), QString()); },
         "cancel", {"OK", "Back"}, 0},
        {"two buttons, closed", [] { return new TwoButtonDialog("t", "Delete?", "Yes", "No"); }, nullptr,
         {"Yes", "No"}, 0},
        {"one button", [] { return new OneButtonDialog("t", "Done", ""); }, "ok", {"ok"}, 0},
        {"one button, caption", [] { return new OneButtonDialog("t", "Done", "Fine"); }, "ok", {"Fine"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        waitGuardIdle();
        QPointer<QDialog> dialog = c.make();
        const char *names[] = {"ok", "cancel"};
        for (int i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(button(dialog, names[i])->text(), c.captions[i]);
        if (c.press) {
            pressLater(c.press);
        } else {
            QTimer::singleShot(150, [] { QApplication::activeModalWidget()->close(); });
        }
        EXPECT_EQ(dialog->exec(), c.result);
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
        EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    }
}

TEST(DialogFamily, WindowsCoverTheScreenAndDeleteThemselves)
{
    struct Case {
        const char *what;
        std::function<QDialog *()> make;
        bool onTop;
    };
    const Case cases[] = {
        {"two", [] { return new TwoButtonDialog("", "", "", ""); }, false},
        {"one", [] { return new OneButtonDialog("", "", ""); }, false},
        {"none", [] { return new NoButtonDialog("", ""); }, false},
        {"progress", [] { return new ProgressDialog("", ""); }, false},
        {"one label", [] { return new OneLableDialog(""); }, true},
        {"send file", [] { return new SendFileDialog(""); }, true},
        {"waiting", [] { return new DynamicWaitingDialog(""); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<QDialog> d = c.make();
        EXPECT_EQ(d->size(), QSize(240, 320));
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(bool(d->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_TRUE(d->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(d->isVisible());  // the constructor does not show it
        d->show();
        d->close();
        flushDeletes();
        EXPECT_TRUE(d.isNull());
    }
}

TEST(DialogFamily, OnlyTheNoButtonDialogShowsItsTitle)
{
    TwoButtonDialog two("Title", "Text", "", "");
    OneButtonDialog one("Title", "Text", "");
    ProgressDialog progress("Title", "Text");
    NoButtonDialog none("Title", "Text");
    for (QDialog *d : {static_cast<QDialog *>(&two), static_cast<QDialog *>(&one),
                       static_cast<QDialog *>(&progress)}) {
        EXPECT_EQ(label(d, "title")->text(), "Title");
        EXPECT_EQ(label(d, "title")->size(), QSize(0, 0));
    }
    EXPECT_EQ(label(&none, "title")->text(), "Title");
    EXPECT_GT(label(&none, "title")->width(), 100);
    EXPECT_LT(label(&none, "title")->y(), label(&none, "label")->y());
}

TEST(DialogFamily, StaticPointerFollowsConstructionAndDestruction)
{
    QPointer<OneLableDialog> first = new OneLableDialog("first");
    EXPECT_EQ(OneLableDialog::instOneLableDialog, first);
    QPointer<OneLableDialog> second = new OneLableDialog("second");
    EXPECT_EQ(OneLableDialog::instOneLableDialog, second);
    first->show();
    second->show();

    // Closed from outside: hidden at once, the pointer still names it until deletion.
    second->close();
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(OneLableDialog::instOneLableDialog, second.data());
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);

    // The first one's destruction clears the pointer whatever it names.
    QPointer<OneLableDialog> third = new OneLableDialog("third");
    first->close();
    flushDeletes();
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
    EXPECT_FALSE(third.isNull());
    delete third;
}

TEST(DialogFamily, ProgressRangeValueAndCancel)
{
    waitGuardIdle();
    QPointer<ProgressDialog> d = new ProgressDialog("Copy", "Copying");
    auto *bar = d->findChild<QProgressBar *>("progressBar");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(button(d, "ok")->text(), "Cancel");
    d->setMax(2048);
    d->setValue(1024);
    d->setLabelText("Half");
    d->setButtonText("Stop");
    EXPECT_EQ(bar->maximum(), 2048);
    EXPECT_EQ(bar->value(), 1024);
    EXPECT_EQ(label(d, "label")->text(), "Half");
    EXPECT_EQ(button(d, "ok")->text(), "Stop");
    d->show();
    QTest::mousePress(button(d, "ok"), Qt::LeftButton);
    EXPECT_TRUE(d->isHidden());
    flushDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
}

TEST(DialogFamily, ButtonPressInsideTheGuardWindowDoesNothing)
{
    waitGuardIdle();
    // The press that opened the notice arms the guard...
    ASSERT_TRUE(acceptGuardedPress());
    QPointer<OneButtonDialog> d = new OneButtonDialog("", "Notice", "");
    d->show();
    // ...so a press on its button right after does nothing.
    QTest::mousePress(button(d, "ok"), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    waitGuardIdle();
    QTest::mousePress(button(d, "ok"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(d.isNull());
}

TEST(DialogFamily, RelabelAndWaitingAnimation)
{
    OneButtonDialog one("", "a", "");
    one.setLabelText("b");
    EXPECT_EQ(label(&one, "label")->text(), "b");
    SendFileDialog send("Receiving");
    send.setLabelText("Received");
    EXPECT_EQ(label(&send, "label")->text(), "Received");
    DynamicWaitingDialog waiting("Loading...");
    EXPECT_EQ(label(&waiting, "showMessage")->text(), "Loading...");
    waiting.setLabelText("Wait");
    EXPECT_EQ(label(&waiting, "showMessage")->text(), "Wait");
    QMovie *movie = label(&waiting, "label")->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid());
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_GT(movie->frameCount(), 1);
}

namespace {

// The box of the label's text and the ink drawn in it (pixels darker than
// mid-grey on the white label).
QRect inkRect(QLabel *l)
{
    const QImage image = l->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether the label's text, drawn as the label draws it, stays inside its box:
// the label's own word wrap, or the lines that fitLabelText has it draw when a
// word is wider than the box.
bool drawnInside(QLabel *l)
{
    l->ensurePolished();
    const QFontMetrics m(l->font());
    const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect drawn = m.boundingRect(QRect(0, 0, l->width(), l->height()), flags, l->text());
    if (drawn.width() <= l->width() && drawn.height() <= l->height())
        return true;
    const QStringList lines = wrappedLines(l->text(), l->font(), l->width());
    for (const QString &line : lines)
        if (m.horizontalAdvance(line) > l->width())
            return false;
    // Drawn in those lines: its ink runs down more than one line and off no side.
    const QRect ink = inkRect(l);
    return lines.size() * m.lineSpacing() <= l->height() && ink.height() > m.lineSpacing() && ink.left() > 0 &&
           ink.right() < l->width() - 1;
}

void saveScreenshot(QWidget *w, const QString &name)
{
    if (std::getenv("TESSARO_SCREENSHOT_DIR") == nullptr)
        return;
    const QString dir = QString::fromLocal8Bit(std::getenv("TESSARO_SCREENSHOT_DIR"));
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}


// The wrap as first written, trying every break point for every line: slow
// (its cost grows with the cube of the text), but plainly the longest line
// that fits each time. The dialog's own wrap must break where it does.
namespace reference {

uint codePointAt(const QString &text, int i, int *units)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    }
    *units = 1;
    return text.at(i).unicode();
}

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
    return (before == QChar::Joining_Dual || before == QChar::Joining_Left || before == QChar::Joining_Causing) &&
           (after == QChar::Joining_Dual || after == QChar::Joining_Right || after == QChar::Joining_Causing);
}

QString lineText(const QString &text, int from, int to)
{
    int end = to;
    while (end > from && text.at(end - 1).isSpace())
        --end;
    return text.mid(from, end - from);
}

int drawnWidth(const QFontMetrics &metrics, const QString &line)
{
    const QRect ink = metrics.boundingRect(line);
    const int advance = metrics.horizontalAdvance(line);
    return advance + std::max(0, -ink.left()) + std::max(0, ink.right() + 1 - advance);
}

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
            int word = text.size();
            for (int p : opportunities)
                if (p > from) {
                    word = p;
                    break;
                }
            QVector<int> inside;
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            graphemes.setPosition(from);
            for (int p = graphemes.toNextBoundary(); p != -1 && p <= word; p = graphemes.toNextBoundary())
                if (p == word || !joinedAt(text, p))
                    inside.append(p);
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

QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    const QFontMetrics metrics(font);
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, metrics, width, &lines);
    return lines;
}

}  // namespace reference
}  // namespace

// A text too long for its box shrinks, and wraps once shrinking is not enough,
// inside a word too when one alone is too wide; a short one grows back. The
// label's text stays the message.
TEST(DialogFamily, TextsShrinkAndWrapToStayInsideTheirBox)
{
    OneButtonDialog one("", "ok", "");
    QLabel *l = label(&one, "label");
    l->ensurePolished();
    const int formPx = l->font().pixelSize();
    const bool formWrap = l->wordWrap();
    const QString noSpaces = QStringLiteral("PRINTER_ALREADY_REGISTERED_TO_ANOTHER_ACCOUNT_AND_LOCKED_UNTIL_IT_IS_RELEASED");
    struct Case {
        const char *what;
        QString text;
        const char *screenshot;
    } cases[] = {
        {"short", QStringLiteral("Fail to download model"), nullptr},
        {"one long line of words", QStringLiteral("The service refused the printer for a reason that it explains at some length here"), "onebutton-long-line"},
        {"one word wider than the box", noSpaces, "onebutton-long-word"},
        {"short again", QStringLiteral("ok"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        one.setLabelText(c.text);
        EXPECT_TRUE(drawnInside(l)) << l->font().pixelSize();
        EXPECT_EQ(l->text(), c.text);
        if (c.screenshot != nullptr)
            saveScreenshot(&one, QLatin1String(c.screenshot));
    }
    // The last, short text is drawn as the form draws it.
    EXPECT_EQ(l->font().pixelSize(), formPx);
    EXPECT_EQ(l->wordWrap(), formWrap);
}

// A word wider than the box breaks between whole characters only: never
// before a Thai vowel or tone mark that belongs to the letter before, never
// between two joined Arabic letters, never inside a surrogate pair.
TEST(DialogFamily, AWordTooWideBreaksOnlyBetweenWholeUnjoinedCharacters)
{
    // Thai: the capital's ceremonial name, full of vowel and tone marks; Arabic:
    // a long word four times over, as one run; a name from the astral plane.
    const QString thai = QStringLiteral(
        "กรุงเทพมหานครอมรรัตนโกสินทร์มหินทรายุธยามหาดิลกภพนพรัตนราชธานีบูรีรมย์อุดมราชนิเวศน์มหาสถานอมรพิมานอวตารสถิตสักกะทัตติยวิษณุกรรมประสิทธิ์");
    const QString arabic = QStringLiteral("أفاستسقيناكموها").repeated(4);
    const QString astral = QStringLiteral("\U0001D4D0\U0001D4D1\U0001D4D2\U0001D4D3").repeated(12);
    struct Case {
        const char *what;
        const char *language;
        QString text;
    } cases[] = {
        {"thai", "thai", thai},
        {"arabic", "arabic", arabic},
        {"astral", "english", astral},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        applyLanguageFont(QLatin1String(c.language));
        {
            OneButtonDialog one("", c.text, "");
            QLabel *l = label(&one, "label");
            one.show();
            EXPECT_EQ(l->text(), c.text);
            EXPECT_TRUE(drawnInside(l)) << l->font().pixelSize();
            const QStringList lines = wrappedLines(l->text(), l->font(), l->width());
            EXPECT_GT(lines.size(), 1);
            EXPECT_EQ(lines.join(QString()), c.text);
            int at = 0;
            for (int i = 0; i + 1 < lines.size(); ++i) {
                at += lines[i].size();
                const QChar next = c.text.at(at);
                EXPECT_FALSE(next.isLowSurrogate()) << "line " << i + 1;
                EXPECT_FALSE(next.isMark()) << "line " << i + 1 << " ends before a mark";
                const QChar::JoiningType before = c.text.at(at - 1).joiningType();
                const QChar::JoiningType after = next.joiningType();
                const bool joinsForward = before == QChar::Joining_Dual || before == QChar::Joining_Left;
                const bool joinsBack = after == QChar::Joining_Dual || after == QChar::Joining_Right;
                EXPECT_FALSE(joinsForward && joinsBack) << "line " << i + 1 << " ends inside a joining";
            }
            saveScreenshot(&one, QStringLiteral("onebutton-long-word-") + QLatin1String(c.what));
        }
        flushDeletes();
    }
    applyLanguageFont(QStringLiteral("english"));
}

// The wrap breaks where trying every break point for every line breaks: words
// at their blanks, a word too wide inside it, marks and joined letters whole,
// in every script, every width and both ends of the font sizes.
TEST(DialogFamily, TheWrapTakesTheLongestLineThatFitsAtEveryStep)
{
    struct Case {
        const char *what;
        const char *language;
        QString text;
    } cases[] = {
        {"words", "english", QStringLiteral("The service refused the printer for a reason that it explains at some length here")},
        {"blanks at both ends and doubled", "english", QStringLiteral("  two  blanks   between  words and a last one   ")},
        {"name without a blank", "english", QStringLiteral("PlanetaryGearboxHousingRevision").repeated(4)},
        {"name with hyphens and underscores", "english",
         QStringLiteral("bracket-v2_final-final_really-final-print-of-the-left-hinge.gcode")},
        {"paragraphs", "english",
         QStringLiteral("Copy failed:\na.gx: cannot open the source: No such file or directory\n\nb.g: cancelled")},
        {"marks on one letter", "english", QStringLiteral("e\u0301\u0302\u0303\u0304 ").repeated(12)},
        {"thai", "thai",
         QStringLiteral("กรุงเทพมหานครอมรรัตนโกสินทร์มหินทรายุธยามหาดิลกภพนพรัตนราชธานีบูรีรมย์อุดมราชนิเวศน์มหาสถาน")},
        {"arabic words", "arabic", QStringLiteral("تعذر نسخ الملف إلى وحدة التخزين الداخلية لأن اسمه طويل جدا")},
        {"arabic word too wide", "arabic", QStringLiteral("أفاستسقيناكموها").repeated(4)},
        {"arabic with a latin name", "arabic", QStringLiteral("تعذر نسخ الملف bracket_v2.gcode إلى وحدة التخزين")},
        {"astral script letters", "english", QStringLiteral("\U0001D4D0\U0001D4D1\U0001D4D2\U0001D4D3").repeated(8)},
        {"chinese", "chinese-cn", QStringLiteral("打印文件名称过长无法复制到内部存储，请缩短名称后重试。")},
    };
    for (const Case &c : cases) {
        applyLanguageFont(QLatin1String(c.language));
        for (int px : {9, 14}) {
            QFont font = QApplication::font();
            font.setPixelSize(px);
            for (int width : {192, 61, 13}) {
                SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(px) + " px, " + std::to_string(width) + " wide");
                const QStringList lines = wrappedLines(c.text, font, width);
                EXPECT_EQ(lines, reference::wrappedLines(c.text, font, width)) << lines.join(QLatin1Char('|')).toStdString();
            }
        }
    }
    applyLanguageFont(QStringLiteral("english"));
}

// A long outside text costs what its length says, so its lines can be checked
// directly: each fits unless it is one piece that cannot be broken, and each
// is the longest that fits: its next piece would not have.
TEST(DialogFamily, ALongTextWrapsIntoTheLongestLinesThatFit)
{
    QFont font = QApplication::font();
    font.setPixelSize(9);
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("PlanetaryGearboxHousingRevision").repeated(9).left(255);
    const int width = 192;
    const QStringList lines = wrappedLines(name, font, width);
    EXPECT_EQ(lines.join(QString()), name);
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(reference::drawnWidth(metrics, lines[i]), width);
        if (i + 1 < lines.size())
            EXPECT_GT(reference::drawnWidth(metrics, lines[i] + lines[i + 1].left(1)), width);
    }
}

// A notice whose text is cut even at the smallest size (the names of the
// files a copy could not take) grows its box, centred, up to the screen less
// a margin, and shows the whole text; its button stays along the box's
// bottom. A text that fits the form's box is shown in the form's box again.
TEST(DialogFamily, ANoticeTooLongForItsBoxGrowsToShowItWhole)
{
    OneButtonDialog one("", "ok", "");
    one.show();
    QWidget *box = one.findChild<QWidget *>(QStringLiteral("widget"));
    QLabel *l = label(&one, "label");
    QToolButton *ok = button(&one, "ok");
    const QRect formBox = box->geometry(), formLabel = l->geometry(), formButton = ok->geometry();
    QStringList failures{QStringLiteral("Copy failed:")};
    for (int i = 1; i <= 8; ++i)
        failures << QStringLiteral("part%1.gx: cannot create the copy: File name too long").arg(i);
    struct Case {
        const char *what;
        QString text;
        bool grows;
        const char *screenshot;
    } cases[] = {
        {"eight failures", failures.join(QLatin1Char('\n')), true, "onebutton-copy-failed"},
        {"one failure of a 255-byte name",
         QStringLiteral("Please retry\n") + QString(249, QLatin1Char('n')) + QStringLiteral(".gcode: cancelled"), true,
         "onebutton-copy-failed-long-name"},
        {"short", QStringLiteral("Copy completed"), false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        one.setLabelText(c.text);
        EXPECT_EQ(l->text(), c.text);
        EXPECT_TRUE(drawnInside(l)) << l->font().pixelSize();
        EXPECT_LE(labelTextHeight(l), l->height());
        if (c.grows) {
            EXPECT_GT(box->height(), formBox.height());
            EXPECT_GE(box->y(), 0);
            EXPECT_LE(box->geometry().bottom(), one.height() - 1);
            EXPECT_EQ(box->x(), formBox.x());
            EXPECT_EQ(l->width(), formLabel.width());
            EXPECT_EQ(ok->geometry().bottom(), box->height() - 1);
            EXPECT_LE(l->geometry().bottom(), ok->y());
        } else {
            EXPECT_EQ(box->geometry(), formBox);
            EXPECT_EQ(l->geometry(), formLabel);
            EXPECT_EQ(ok->geometry(), formButton);
        }
        if (c.screenshot != nullptr)
            saveScreenshot(&one, QLatin1String(c.screenshot));
    }
}
