#pragma once
// Shared helpers of the calibration page tests: widgets by name, presses and
// the codes the simulated board received.
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Execute/onetimesclicked.h"
#include "boardchannel.h"
#include "serial/boardlink.h"

template <typename T = QToolButton>
T *child(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The time scale of the scenarios whose board must answer every exchange: an
// answer's time-out (about a second) is then one that the simulated board
// meets on a busy machine, while the pages' long waits still take a tenth.
constexpr double kAnsweringBoardScale = 0.1;

inline void press(QWidget *page, const char *name) { QTest::mousePress(child(page, name), Qt::LeftButton); }
inline void release(QWidget *page, const char *name) { QTest::mouseRelease(child(page, name), Qt::LeftButton); }
inline QString labelText(QWidget *page, const char *name) { return child<QLabel>(page, name)->text(); }

inline void waitGuardClear()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000));
}

// Until the board link has run every request asked so far and the pages have
// taken their answers (an answer may ask again).
inline void settle()
{
    for (int quiet = 0; quiet < 2;) {
        ASSERT_TRUE(QTest::qWaitFor([] { return BoardLink::instance()->pending() == 0; }, 20000));
        QCoreApplication::processEvents();
        quiet = BoardLink::instance()->pending() == 0 ? quiet + 1 : 0;
    }
}

// The codes received since the last clearTrace(), without the slot polls.
inline std::vector<std::string> codes()
{
    std::vector<std::string> all = g_board->receivedCodes(), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [](const std::string &c) { return c != "M117" && c != "M105"; });
    return out;
}

inline int countOf(const std::vector<std::string> &list, const std::string &code)
{
    return static_cast<int>(std::count(list.begin(), list.end(), code));
}
