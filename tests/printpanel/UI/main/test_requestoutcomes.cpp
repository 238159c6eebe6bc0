// Every request to the board, as the wired main window makes it, ends in one
// outcome that its asker learns, and the board's heaters end as that outcome
// says. A table of the moment of asking (before the silence: the request's own
// first frame finds the board silent; inside the first read time-out: the
// status tick's exchange waits on the silent board, which the link has not
// counted silent yet; after the silence is counted; after the board answers
// again) by the request (a filament page's heaters-off as it closes, a
// slicer's heat-up and position query, a resume of a paused print, the
// preheat screen's heat-up). The simulated board's heaters follow the targets
// it is given, so a heater left on shows.
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <optional>

#include "Dialog/boardnotice.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/filament/filament.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/preheat.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/tools.h"
#include "confirmation.h"
#include "platform/timescale.h"
#include "printpagefaults.h"
#include "serial/boardlink.h"
#include "serial/printjob.h"

namespace {

using boardsim::Fault;
using Codes = std::vector<std::string>;
using namespace printfaults;

enum class Moment { BeforeTheSilence, InsideTheFirstReadTimeOut, AfterTheSilenceIsCounted, AfterTheBoardAnswers };

const char *name(Moment m)
{
    switch (m) {
    case Moment::BeforeTheSilence: return "BeforeTheSilence";
    case Moment::InsideTheFirstReadTimeOut: return "InsideTheFirstReadTimeOut";
    case Moment::AfterTheSilenceIsCounted: return "AfterTheSilenceIsCounted";
    case Moment::AfterTheBoardAnswers: return "AfterTheBoardAnswers";
    }
    return "?";
}

bool notAnsweringShown() { return noticeText() == boardNotAnsweringText(); }

bool ready(const std::future<std::string> &f)
{
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The codes the board received from `from` on.
Codes codesSince(size_t from)
{
    const Codes all = g_board->receivedCodes();
    return from < all.size() ? Codes(all.begin() + static_cast<long>(from), all.end()) : Codes();
}

// The last 40 codes, for a failure's message.
std::string joined(const Codes &codes)
{
    std::string all;
    for (size_t i = codes.size() > 40 ? codes.size() - 40 : 0; i < codes.size(); ++i)
        all += codes[i] + " | ";
    return all;
}

// The board has carried out every code it took.
bool boardIdle()
{
    return waitFor([] { return g_board->queuedCount() == 0; }, 60000);
}

// One request of the table: how its screen is brought to the point of asking,
// its first frame, the ask, whether its asker has been told, and what the
// asker was told and the board holds at the end.
struct Request {
    const char *name;
    std::function<bool()> prepare;
    std::string firstFrame;
    std::function<void()> ask;
    std::function<bool()> told;
    std::function<void(Moment)> check;
    std::function<void()> cleanUp;
};

class RequestOutcomesTest : public WiredWindowSuite<::testing::TestWithParam<Moment>> {
protected:
    void SetUp() override
    {
        settleBoard();
        ASSERT_TRUE(waitFor([] { return window->serverListener != nullptr; }));
        slicer = std::make_unique<Slicer>(window->serverListener);
        ASSERT_TRUE(slicer->started);
    }
    void TearDown() override
    {
        slicer.reset();
        leaveScenario();
    }
    // Answering and quick again, with nothing waiting on the link.
    static void settleBoard()
    {
        resetBoard();
        (void)waitFor([] { return !g_channel->boardSilent() && BoardLink::instance()->pending() == 0; });
    }
    // Both heaters off on the board, whatever the last row left.
    static void heatersOff()
    {
        BoardLink::instance()->stop();
        waitFor([] { return BoardLink::instance()->pending() == 0 && g_board->queuedCount() == 0; });
    }

    // Brings the board to the moment and asks. False when the moment was
    // missed (the tick's exchange ended before the request was asked): the
    // caller tries again.
    bool askAt(Moment moment, const Request &r)
    {
        switch (moment) {
        case Moment::BeforeTheSilence:
            g_board->setFaultAt(r.firstFrame, Fault::Silent, true);
            r.ask();
            return true;
        case Moment::InsideTheFirstReadTimeOut: {
            const size_t mark = g_board->receivedCodes().size();
            const int silences = g_channel->silences();
            g_board->setFault(Fault::Silent, true);
            // The tick's next exchange now waits on the silent board.
            if (!waitFor([&] { return g_board->receivedCodes().size() > mark; }))
                return false;
            if (g_channel->boardSilent() || g_channel->silences() != silences)
                return false;
            r.ask();
            return true;
        }
        case Moment::AfterTheSilenceIsCounted:
            g_board->setFault(Fault::Silent, true);
            if (!waitFor([] { return g_channel->boardSilent(); }))
                return false;
            r.ask();
            return true;
        case Moment::AfterTheBoardAnswers:
            g_board->setFault(Fault::Silent, true);
            if (!waitFor([] { return g_channel->boardSilent(); }))
                return false;
            g_board->setFault(Fault::Silent, false);
            if (!waitFor([] { return !g_channel->boardSilent(); }))
                return false;
            realSilence.emplace(1.0);
            r.ask();
            return true;
        }
        return false;
    }

    void runRow(const Request &r)
    {
        SCOPED_TRACE(std::string(r.name) + " asked " + name(GetParam()));
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 5) << "the moment was missed every time";
            settleBoard();
            heatersOff();
            ASSERT_TRUE(r.prepare());
            ASSERT_TRUE(waitFor([] { return BoardLink::instance()->pending() == 0; }));
            asked = g_board->receivedCodes().size();
            if (askAt(GetParam(), r))
                break;
            r.cleanUp();
        }
        if (GetParam() == Moment::BeforeTheSilence)
            ASSERT_TRUE(waitFor([&] {
                const Codes c = codesSince(asked);
                return std::find(c.begin(), c.end(), r.firstFrame) != c.end();
            }, 120000)) << "the request's first frame never came: " << joined(codesSince(asked));
        // Asked inside the silence: told while the board is still silent. The
        // silence is not lifted before, as a request still on its way (a
        // slicer's, through its connection) would then find the board
        // answering. Asked before it, the request went out and may wait for
        // the board: told once it answers again.
        const bool insideTheSilence = GetParam() == Moment::InsideTheFirstReadTimeOut ||
                                      GetParam() == Moment::AfterTheSilenceIsCounted;
        ASSERT_TRUE(waitFor([&] { return r.told() || (!insideTheSilence && g_channel->boardSilent()); }, 120000));
        g_board->setFault(Fault::Silent, false);
        answeredFrom = g_board->receivedCodes().size();
        ASSERT_TRUE(waitFor([&] { return r.told(); }, 120000)) << joined(codesSince(0));
        // The board answers again and nothing is left waiting on the link.
        ASSERT_TRUE(waitFor([] { return !g_channel->boardSilent() && BoardLink::instance()->pending() == 0; }, 120000));
        r.check(GetParam());
        realSilence.reset();
        r.cleanUp();
        dismissNotices();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool fails() const { return GetParam() != Moment::AfterTheBoardAnswers; }

    std::unique_ptr<Slicer> slicer;
    size_t asked = 0;         // the board's codes from the ask on
    size_t answeredFrom = 0;  // the board's codes from the end of the silence on
    tessaro::ScopedTimeScale fast{0.2};
    // A silent exchange lasts seconds: the moments between are wide enough
    // for a loaded machine. The print's silence limit stays past every row's
    // silence.
    tessaro::ScopedSilenceScale silence{0.5};
    // Asked once the board answers, a request meets no silence: the LAN's
    // wait for the board keeps its real seconds.
    std::optional<tessaro::ScopedSilenceScale> realSilence;
};

TEST_P(RequestOutcomesTest, AFilamentPageClosedSwitchesTheHeatersOffThroughAPathNeverDropped)
{
    QPointer<LoadFilament> page;
    Request r;
    r.name = "the load page's heaters-off on close";
    r.prepare = [&] {
        Preheat::preheatState = 1;
        g_board->setFilament(false);
        press(window, "showFilament");
        if (!waitFor([] { return Filament::instFilament != nullptr; }))
            return false;
        press(Filament::instFilament, "load");
        page = LoadFilament::instLoadFilament;
        // Heated and waiting for filament: the nozzle holds its target.
        return waitFor([&] { return page && page->step() == 2 && g_board->nozzleTarget() > 0; });
    };
    r.firstFrame = "M112";
    r.ask = [&] {
        testsupport::answerConfirmation("ok");
        press(page, "close");
    };
    // The page goes at once, whatever the board.
    r.told = [&] { return page.isNull(); };
    r.check = [&](Moment) {
        ASSERT_TRUE(boardIdle());
        EXPECT_EQ(g_board->nozzleTarget(), 0) << joined(codesSince(asked));
        EXPECT_EQ(g_board->bedTarget(), 0);
        // The board's last heater words are off.
        const Codes after = codesSince(asked);
        const auto lastNozzle = std::find_if(after.rbegin(), after.rend(),
                                             [](const std::string &c) { return c.rfind("M104 ", 0) == 0; });
        ASSERT_NE(lastNozzle, after.rend()) << joined(after);
        EXPECT_EQ(*lastNozzle, "M104 S0 T0");
    };
    r.cleanUp = [&] {
        delete LoadFilament::instLoadFilament;
        delete Filament::instFilament;
        g_board->setFilament(true);
    };
    runRow(r);
}

TEST_P(RequestOutcomesTest, ASlicersHeatUpIsAnsweredAfterItsOutcomeAndAFailedOneIsNeverSent)
{
    std::future<std::string> reply;
    Request r;
    r.name = "a slicer's ~M140 S77";
    r.prepare = [] { return true; };
    r.firstFrame = "M140 S77";
    r.ask = [&] { reply = slicer->askLater("M140 S77"); };
    r.told = [&] { return ready(reply); };
    r.check = [&](Moment m) {
        ASSERT_TRUE(boardIdle());
        const std::string text = reply.get();
        EXPECT_EQ(text.rfind("CMD M140 ", 0), 0u) << text;
        EXPECT_EQ(text.find("send failed.") != std::string::npos, m != Moment::AfterTheBoardAnswers) << text;
        const Codes after = codesSince(answeredFrom);
        if (m == Moment::AfterTheBoardAnswers) {
            EXPECT_EQ(g_board->bedTarget(), 77);
        } else {
            // Withdrawn: never sent once the board answers again.
            EXPECT_EQ(g_board->bedTarget(), 0);
            EXPECT_EQ(std::count(after.begin(), after.end(), "M140 S77"), 0) << joined(after);
        }
    };
    r.cleanUp = [] {};
    runRow(r);
}

TEST_P(RequestOutcomesTest, ASlicersPositionQueryIsAnsweredWithTheBoardsOrTheFallback)
{
    std::future<std::string> reply;
    Request r;
    r.name = "a slicer's ~M114";
    r.prepare = [] { return true; };
    r.firstFrame = "M114";
    r.ask = [&] { reply = slicer->askLater("M114"); };
    r.told = [&] { return ready(reply); };
    r.check = [&](Moment m) {
        const std::string text = reply.get();
        EXPECT_EQ(text.rfind("CMD M114 ", 0), 0u) << text;
        // The fallback position when the board gave none; the board's own otherwise.
        EXPECT_EQ(text.find("X:10 Y:10 Z:10 A:5") != std::string::npos, m != Moment::AfterTheBoardAnswers) << text;
        EXPECT_EQ(g_board->nozzleTarget(), 0);
        EXPECT_EQ(g_board->bedTarget(), 0);
    };
    r.cleanUp = [] {};
    runRow(r);
}

TEST_P(RequestOutcomesTest, AResumeTheBoardDidNotTakeLeavesThePagePausedWithItsButtons)
{
    QPointer<BuildPrint> page;
    Request r;
    r.name = "a resume of a paused print";
    r.prepare = [&] {
        std::string text = "; test job\nM104 S200\nM140 S60\nG90\n";
        for (int i = 0; i < 400; ++i)
            text += move(i) + "\n";
        const std::string path = *g_root / "/data/resume.gcode";
        std::ofstream(path, std::ios::binary) << text;
        g_board->setCommandTimeUs(20000);
        window->slot_ThreadM23(QString::fromStdString(path));
        page = BuildPrint::instBuildPrint;
        if (!waitFor([&] { return page && page->isStreamStarted(); }))
            return false;
        press(page, "play_pause");
        return waitFor([&] {
            auto *playPause = page ? page->findChild<QToolButton *>(QStringLiteral("play_pause")) : nullptr;
            return PrintJob::current() != nullptr && PrintJob::current()->state() == PrintJob::State::Paused &&
                   playPause != nullptr && playPause->isEnabled() && waitText().isEmpty();
        }, 120000);
    };
    // The loop's reheat: the nozzle's target, then the bed's.
    r.firstFrame = "M140 S60";
    r.ask = [&] { press(page, "play_pause"); };
    // Paused again and told, or printing again.
    const auto state = [] { return PrintJob::current() ? PrintJob::current()->state() : PrintJob::State::Idle; };
    r.told = [&] {
        return !page.isNull() && (state() == PrintJob::State::Printing ||
                                  (state() == PrintJob::State::Paused && notAnsweringShown()));
    };
    r.check = [&](Moment m) {
        ASSERT_FALSE(page.isNull());
        const bool failed = m == Moment::InsideTheFirstReadTimeOut || m == Moment::AfterTheSilenceIsCounted;
        if (failed) {
            EXPECT_EQ(state(), PrintJob::State::Paused);
            EXPECT_TRUE(notAnsweringShown()) << noticeText().toStdString();
            EXPECT_TRUE(page->findChild<QToolButton *>(QStringLiteral("play_pause"))->isEnabled());
            EXPECT_TRUE(page->findChild<QToolButton *>(QStringLiteral("stop"))->isEnabled());
            EXPECT_TRUE(waitText().isEmpty()) << waitText().toStdString();
            // Paused heaters stay off: nothing of the resume reached the board.
            EXPECT_EQ(g_board->nozzleTarget(), 0);
            EXPECT_EQ(g_board->bedTarget(), 0);
        } else {
            // Taken before the silence (its reheat met it and went again once
            // the board answered) or after it: printing, heated.
            EXPECT_EQ(state(), PrintJob::State::Printing);
            EXPECT_EQ(g_board->bedTarget(), 60) << joined(codesSince(answeredFrom));
            EXPECT_GT(g_board->nozzleTarget(), 0);
        }
    };
    r.cleanUp = [&] {
        if (page) {
            dismissNotices();
            stopWithYes(page);
            waitFor([&] { return page.isNull() && PrintJob::current() == nullptr; }, 120000);
        }
        g_board->setCommandTimeUs(100);
    };
    runRow(r);
}

TEST_P(RequestOutcomesTest, APreheatThePrinterDidNotTakeIsToldAndHeatsNothing)
{
    QPointer<Preheat> page;
    Request r;
    r.name = "the preheat screen's heat-up";
    r.prepare = [&] {
        Preheat::preheatState = 1;
        Preheat::preheatSetState = 2;
        Preheat::extruderSetTemp = 200;
        Preheat::platformSetTemp = 50;
        Preheat::preheatButtonExtruderState = 0;
        Preheat::preheatButtonPlatformState = 0;
        press(window, "showTool");
        if (!waitFor([] { return Tools::instTools != nullptr; }))
            return false;
        press(Tools::instTools, "showPreHeat");
        page = Preheat::instPreheat;
        return waitFor([&] { return !page.isNull(); });
    };
    r.firstFrame = "M140 S50";
    r.ask = [&] { press(page, "start_stop"); };
    r.told = [&] { return notAnsweringShown() || g_board->bedTarget() == 50; };
    r.check = [&](Moment m) {
        ASSERT_TRUE(boardIdle());
        EXPECT_EQ(notAnsweringShown(), m != Moment::AfterTheBoardAnswers);
        EXPECT_EQ(g_board->bedTarget(), m != Moment::AfterTheBoardAnswers ? 0 : 50);
        EXPECT_FALSE(page.isNull()) << "the page keeps its place";
    };
    r.cleanUp = [&] {
        dismissNotices();
        Preheat::preheatState = 1;
        delete Preheat::instPreheat;
        delete Tools::instTools;
    };
    runRow(r);
}

INSTANTIATE_TEST_SUITE_P(Moments, RequestOutcomesTest,
                         ::testing::Values(Moment::BeforeTheSilence, Moment::InsideTheFirstReadTimeOut,
                                           Moment::AfterTheSilenceIsCounted, Moment::AfterTheBoardAnswers),
                         [](const auto &info) { return std::string(name(info.param)); });

}  // namespace
