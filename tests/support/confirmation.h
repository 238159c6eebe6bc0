#pragma once
// Answers the modal two-button dialog of a screen under test.
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

namespace confirmation {

// A minute: the dialog follows a press and at most a board exchange or two,
// which a loaded machine may stall for seconds, never for this long.
constexpr qint64 kDeadlineMs = 60000;

// The answer still waiting for its dialog; one at a time.
struct Armed {
    QPointer<QTimer> poll;
    std::string button;
    std::string test;  // the test that armed it
};

inline Armed &armed()
{
    static Armed a;
    return a;
}

// Ends the waiting answer: the test that armed it fails with why.
inline void disarm(const char *why)
{
    Armed &a = armed();
    if (a.poll.isNull())
        return;
    ADD_FAILURE() << "the confirmation that " << a.test << " answers \"" << a.button << "\" never opened: " << why;
    delete a.poll.data();
    a.poll = nullptr;
}

// At the end of each test: an answer still armed fails that test and goes
// with it, so it never presses a dialog of a later test.
class Disarmer : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { disarm("the test ended first"); }
};

inline void installDisarmer()
{
    static const bool installed = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Disarmer);
        return true;
    }();
    (void)installed;
}

}  // namespace confirmation

// Presses `button` ("ok", "cancel") of the next two-button dialog once it is
// open and takes presses. A poll, not a single look: the press that opens the
// dialog may run its own events, and on a loaded machine its wait for the
// button guard, past any fixed delay. A dialog that does not open within the
// deadline, or before the test ends, fails the test that armed the answer.
inline void answerConfirmation(const char *button)
{
    confirmation::installDisarmer();
    confirmation::disarm("another answer was armed after it");
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto *poll = new QTimer();
    confirmation::armed() = {poll, button,
                             test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "a test"};
    const QDeadlineTimer deadline(confirmation::kDeadlineMs);
    QObject::connect(poll, &QTimer::timeout, [poll, button, deadline] {
        TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog;
        if (d == nullptr || !d->isVisible() || OneTimesClicked()->isHasClicked()) {
            if (deadline.hasExpired()) {
                poll->stop();
                // Not deleted here: its own timeout is still on the stack.
                confirmation::armed().poll = nullptr;
                ADD_FAILURE() << "the confirmation to answer \"" << button << "\" did not open within "
                              << confirmation::kDeadlineMs << " ms";
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        confirmation::armed().poll = nullptr;
        poll->deleteLater();
        if (auto *b = d->findChild<QToolButton *>(QLatin1String(button)))
            QTest::mousePress(b, Qt::LeftButton);
    });
    poll->start(20);
}

}  // namespace testsupport
