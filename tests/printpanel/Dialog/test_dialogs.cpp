// The dialog family: captions, exec results, static pointers and self-deletion.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMovie>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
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
