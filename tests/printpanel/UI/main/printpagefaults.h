#pragma once
// What the board-fault scenarios read and press on the wired main window:
// its notices, its wait dialog, the print page's caption and buttons, and the
// move lines of their jobs as the simulated board receives them.
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "boardchannel.h"

namespace printfaults {

inline bool waitFor(const std::function<bool()> &done, int ms = 60000) { return QTest::qWaitFor(done, ms); }

// The n-th move line of the scenarios' jobs.
inline std::string move(int i)
{
    return "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000";
}

inline bool received(const std::function<bool(const std::string &)> &match)
{
    const std::vector<std::string> codes = g_board->receivedCodes();
    return std::any_of(codes.begin(), codes.end(), match);
}
inline bool received(const std::string &code)
{
    return received([&code](const std::string &c) { return c == code; });
}

inline QString noticeText()
{
    OneButtonDialog *d = OneButtonDialog::instOneButtonDialog;
    auto *l = d != nullptr ? d->findChild<QLabel *>(QStringLiteral("label")) : nullptr;
    return l != nullptr ? l->text() : QString();
}

inline QString waitText()
{
    OneLableDialog *d = OneLableDialog::instOneLableDialog;
    auto *l = d != nullptr && d->isVisible() ? d->findChild<QLabel *>() : nullptr;
    return l != nullptr ? l->text() : QString();
}

// The print page's heating and time caption, while it shows.
inline QString caption(QWidget *page)
{
    auto *l = page->findChild<QLabel *>(QStringLiteral("buildTimelabel"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

inline void press(QWidget *w, const char *name)
{
    QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000);
    auto *b = w->findChild<QToolButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    QPointer<QToolButton> alive(b);
    QTest::mousePress(b, Qt::LeftButton);
    if (alive)
        QTest::mouseRelease(b, Qt::LeftButton);
}

// Presses the page's stop and answers YES once the confirmation is open (a
// poll: the press's own event processing may come before the dialog exists).
inline void stopWithYes(QWidget *page)
{
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [&yes] {
        TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog;
        if (d == nullptr || !d->isVisible() || OneTimesClicked()->isHasClicked())
            return;
        yes.stop();
        QTest::mousePress(d->findChild<QToolButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    yes.start(10);
    press(page, "stop");
}

}  // namespace printfaults
