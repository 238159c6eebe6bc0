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

#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/sendfiledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"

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

// Whether the label's text, drawn as the label draws it, stays inside its box.
bool drawnInside(QLabel *l)
{
    l->ensurePolished();
    const QFontMetrics m(l->font());
    const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect drawn = m.boundingRect(QRect(0, 0, l->width(), l->height()), flags, l->text());
    return drawn.width() <= l->width() && drawn.height() <= l->height();
}

}  // namespace

// A text too long for its box shrinks, and wraps once shrinking is not enough,
// inside a word too when one alone is too wide; a short one grows back.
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
        bool keptAsIs;  // the text itself is unchanged (only its size and wrapping)
    } cases[] = {
        {"short", QStringLiteral("Fail to download model"), true},
        {"one long line of words", QStringLiteral("The service refused the printer for a reason that it explains at some length here"), true},
        {"one word wider than the box", noSpaces, false},
        {"short again", QStringLiteral("ok"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        one.setLabelText(c.text);
        EXPECT_TRUE(drawnInside(l)) << l->font().pixelSize();
        QString shown = l->text();
        EXPECT_EQ(shown == c.text, c.keptAsIs);
        EXPECT_EQ(shown.remove(QChar(0x200B)), c.text);
        if (!c.keptAsIs && std::getenv("TESSARO_SCREENSHOT_DIR") != nullptr) {
            const QString dir = QString::fromLocal8Bit(std::getenv("TESSARO_SCREENSHOT_DIR"));
            QDir().mkpath(dir);
            one.grab().save(dir + QStringLiteral("/onebutton-long-word.png"));
        }
    }
    // The last, short text is drawn as the form draws it.
    EXPECT_EQ(l->font().pixelSize(), formPx);
    EXPECT_EQ(l->wordWrap(), formWrap);
}
