// The button guard: one process-wide window of 100 ms after an accepted press.
#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "Execute/onetimesclicked.h"

namespace {

const int kAttempts = 5;
// A second press this soon after the first is surely inside the 100 ms window.
const int kSureInsideMs = 90;

void waitGuardIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!OneTimesClicked()->isHasClicked(), 30000);
}

// A button whose handler follows the guarded-handler protocol and counts its runs.
struct GuardedButton {
    QToolButton button;
    int runs = 0;
    GuardedButton()
    {
        QObject::connect(&button, &QToolButton::pressed, [this] {
            if (!acceptGuardedPress())
                return;
            ++runs;
        });
    }
    void press() { emit button.pressed(); }
};

}  // namespace

TEST(ButtonGuard, SecondPressIsDroppedOnlyInsideTheWindow)
{
    struct Case {
        int gapMs;
        bool sameButton;
        int secondRuns;  // runs of the second press's handler
    };
    const Case cases[] = {
        {50, true, 0},
        {50, false, 0},
        {150, true, 1},
        {150, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gapMs << " same " << c.sameButton);
        // A loaded machine can stretch the short gap past the window, or fire
        // the window's end late past the long gap; such a run shows nothing
        // about the guard and is tried again (a window longer than the long gap
        // stays armed in every try).
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            waitGuardIdle();
            GuardedButton first;
            GuardedButton other;
            GuardedButton &second = c.sameButton ? first : other;
            QElapsedTimer clock;
            clock.start();
            first.press();
            QTest::qWait(c.gapMs);
            const bool endedLate = c.secondRuns == 1 && OneTimesClicked()->isHasClicked();
            second.press();
            if (c.secondRuns == 0 && clock.elapsed() >= kSureInsideMs)
                continue;
            if (endedLate && attempt + 1 < kAttempts)
                continue;
            const int expected = (c.sameButton ? 1 : 0) + c.secondRuns;
            EXPECT_EQ(second.runs, expected);
            EXPECT_EQ(first.runs, c.sameButton ? expected : 1);
            break;
        }
    }
}

TEST(ButtonGuard, DroppedPressesDoNotExtendTheWindow)
{
    // A window that a dropped press extended would stay armed 100 ms past that
    // press; seen idle sooner, it was not extended. A loaded machine can fire
    // the timer late, which shows nothing and is tried again.
    bool seen = false;
    for (int attempt = 0; attempt < 2 * kAttempts && !seen; ++attempt) {
        waitGuardIdle();
        GuardedButton b;
        QElapsedTimer clock;
        clock.start();
        b.press();
        QTest::qWait(70);
        QElapsedTimer sinceDropped;
        sinceDropped.start();
        b.press();  // dropped
        if (clock.elapsed() >= kSureInsideMs)
            continue;
        EXPECT_EQ(b.runs, 1);
        waitGuardIdle();
        seen = sinceDropped.elapsed() < OneTimesClicked()->kGuardWindowMs;
        b.press();
        EXPECT_EQ(b.runs, 2);
    }
    EXPECT_TRUE(seen) << "the guard stayed armed a whole window after each dropped press";
}

TEST(ButtonGuard, BusyHandlerKeepsTheWindowOpenUntilTheLoopRuns)
{
    waitGuardIdle();
    GuardedButton b;
    b.press();
    QTest::qSleep(200);  // the GUI thread is busy; the timer cannot fire
    b.press();
    EXPECT_EQ(b.runs, 1);
    waitGuardIdle();
    b.press();
    EXPECT_EQ(b.runs, 2);
}

TEST(ButtonGuard, HomeScreenTagsShowThePressedLookUntilTheTimerFires)
{
    waitGuardIdle();
    QToolButton button;
    const QString formStyle = QStringLiteral("QToolButton{color:#666666;}");
    button.setStyleSheet(formStyle);
    OneTimesClicked()->setOneTimesClicked(&button, QStringLiteral("MAINWINDOW_SHOWBUILD"));
    EXPECT_TRUE(OneTimesClicked()->isHasClicked());
    EXPECT_TRUE(button.styleSheet().contains(QLatin1String("#3993fa")));
    EXPECT_EQ(button.iconSize(), QSize(126, 97));
    EXPECT_FALSE(button.icon().isNull());
    waitGuardIdle();
    EXPECT_TRUE(button.styleSheet().contains(QLatin1String("#666666")));
    EXPECT_FALSE(button.styleSheet().contains(QLatin1String("#3993fa")));
}

TEST(ButtonGuard, OtherTagsAndNoButtonChangeNoLook)
{
    waitGuardIdle();
    QToolButton button;
    const QString style = QStringLiteral("QToolButton{color:red;}");
    button.setStyleSheet(style);
    OneTimesClicked()->setOneTimesClicked(&button, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    EXPECT_EQ(button.styleSheet(), style);
    waitGuardIdle();
    EXPECT_EQ(button.styleSheet(), style);

    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("MAINWINDOW_SHOWTOOL"));
    EXPECT_TRUE(OneTimesClicked()->isHasClicked());
    waitGuardIdle();
}

TEST(ButtonGuard, ButtonDestroyedInsideTheWindowIsForgotten)
{
    waitGuardIdle();
    auto button = std::make_unique<QToolButton>();
    OneTimesClicked()->setOneTimesClicked(button.get(), QStringLiteral("MAINWINDOW_SHOWFILAMENT"));
    button.reset();
    waitGuardIdle();  // the timer's slot must not touch the destroyed button
}
