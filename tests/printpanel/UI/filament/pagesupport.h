#pragma once
// Helpers of the filament page tests: waiting on the event loop, pressing the
// buttons of the open pages, the board's codes without its status polls, and
// screenshots in every language, each checked for cut captions.
#include "Execute/onetimesclicked.h"
#include "boardchannel.h"
#include "confirmation.h"
#include "labelfit.h"
#include "serial/boardlink.h"
#include "resources/resources.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtCore/QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace pagetest {

inline bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Until the board link has run every request asked so far and the pages have
// taken their answers (an answer may ask again).
inline bool settle()
{
    for (int quiet = 0; quiet < 2;) {
        if (!waitFor([] { return BoardLink::instance()->pending() == 0; }, 30000))
            return false;
        QCoreApplication::processEvents();
        quiet = BoardLink::instance()->pending() == 0 ? quiet + 1 : 0;
    }
    return true;
}

inline void waitGuardIdle() { waitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000); }

inline QToolButton *button(QWidget *w, const char *name) { return w->findChild<QToolButton *>(QLatin1String(name)); }
inline QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name)); }
inline QString text(QWidget *w, const char *name)
{
    QLabel *l = label(w, name);
    return l != nullptr ? l->text() : QStringLiteral("<missing>");
}

// Presses a button (its pressed signal, as a touch does); release optional.
inline void press(QWidget *w, const char *name, bool release = true)
{
    waitGuardIdle();
    QToolButton *b = button(w, name);
    ASSERT_NE(b, nullptr) << name;
    QPointer<QToolButton> alive(b);
    QTest::mousePress(b, Qt::LeftButton);
    if (release && alive)
        QTest::mouseRelease(b, Qt::LeftButton);
}

// Codes the board received, without the polls of temperatures, free slots,
// end-stops, motion state, filament and position.
inline std::vector<std::string> commands()
{
    static const std::vector<std::string> polls = {"M105", "M117", "M119", "M121", "M113", "M114"};
    std::vector<std::string> out;
    for (const auto &c : g_board->receivedCodes()) {
        bool poll = false;
        for (const auto &p : polls)
            poll = poll || c == p;
        if (!poll)
            out.push_back(c);
    }
    return out;
}

inline std::string joined(const std::vector<std::string> &codes)
{
    std::string out;
    for (const auto &c : codes)
        out += c + " | ";
    return out;
}

// Checks that no caption of the page is cut, then saves its picture.
inline void screenshot(const QString &name, QWidget *page)
{
    EXPECT_EQ(labelfit::cutReport(page), "") << name.toStdString();
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    page->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Each screenshot test runs through every language (each with its catalogue and font order).
inline const auto &kLanguages = labelfit::kLanguageKeys;

}  // namespace pagetest

#include "Dialog/twobuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"

namespace pagetest {

using testsupport::answerConfirmation;

// True when `want` appears in `have` in this order (other codes may lie between).
// The last nozzle word ("M104 ...") among the codes, or empty.
inline std::string lastNozzleWord(const std::vector<std::string> &codes)
{
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        if (it->rfind("M104 ", 0) == 0)
            return *it;
    return std::string();
}

inline bool inOrder(const std::vector<std::string> &have, const std::vector<std::string> &want)
{
    size_t i = 0;
    for (const auto &c : have)
        if (i < want.size() && c == want[i])
            ++i;
    return i == want.size();
}

// The nozzle temperature the pages read from the main window's poll.
inline std::atomic<int> g_nozzleTemp{25};
inline std::atomic<int> g_nozzleTarget{0};

// The host as the main window fills it, with the poll's temperatures taken
// from the test and the sensor asked on the board.
inline void installHost()
{
    FilamentHost *host = FilamentHost::instance();
    host->currentExtruderTemp = [] { return g_nozzleTemp.load(); };
    host->targetExtruderTemp = [] { return g_nozzleTarget.load(); };
    host->askFilament = [](QObject *context, std::function<void(bool)> answer) {
        BoardLink::instance()->check(QStringLiteral("M113"), context, [answer](const BoardReply &r) {
            const QStringList words = r.text.split(QLatin1Char(' '));
            answer(words.size() > 1 && words.at(1).trimmed() == QLatin1String("T"));
        });
    };
}

// The bench of the load and change pages: the default nozzle type, a cold
// nozzle aiming at 240, no preheat holding the heaters, filament in the
// sensor, a quick board and an empty trace.
inline void prepareFeedBench()
{
    FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
    installHost();
    g_nozzleTemp = 25;
    g_nozzleTarget = 240;
    Preheat::preheatState = 1;
    g_board->setFilament(true);
    g_board->setCommandTimeUs(100);
    settle();
    g_board->clearTrace();
}

// A page that watches the nozzle (its static pointer in `slot`): 290 keeps it
// heating; 291 stops the machine with the abnormal message, and the next press
// of close ends it without a question.
template <typename Page>
void checkAbnormalTemperature(Page *&slot)
{
    for (int temp : {290, 291}) {
        SCOPED_TRACE(temp);
        settle();
        g_board->clearTrace();
        openPageOnce(slot);
        g_nozzleTemp = temp;
        const bool abnormal =
            waitFor([&slot] { return text(slot, "label").startsWith("Abnormal"); }, temp == 290 ? 1500 : 20000);
        EXPECT_EQ(abnormal, temp == 291);
        if (abnormal) {
            settle();
            EXPECT_TRUE(inOrder(commands(), {"M112", "M140 S0", "M104 S0 T0"})) << joined(commands());
            press(slot, "close");
            EXPECT_TRUE(waitFor([&slot] { return slot == nullptr; }));
        } else {
            EXPECT_EQ(slot->step(), 0);
            delete slot;
        }
    }
}

}  // namespace pagetest
