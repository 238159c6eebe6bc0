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
#include "UI/buildprint/buildprint.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "lan_client.h"
#include "serial/boardlink.h"
#include "serial/printjob.h"
#include "src/NetworkServer.h"
#include "wifiDevice/serverlistener.h"

#include <future>
#include <memory>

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
    (void)QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000);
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

// The wired main window, made once for a suite of scenarios.
template <typename Base>
class WiredWindowSuite : public Base {
protected:
    static void SetUpTestSuite() { window = showWiredMainWindow(); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    // The board back to its plain self: answering, quick, heating at once.
    static void resetBoard()
    {
        for (boardsim::Fault f : {boardsim::Fault::Silent, boardsim::Fault::LateReplies, boardsim::Fault::BusyStuck,
                                  boardsim::Fault::QueueHeld, boardsim::Fault::HeatersCold})
            g_board->setFault(f, false);
        g_board->setCommandTimeUs(100);
        g_board->setHeatRate(0);
    }
    static void dismissNotices()
    {
        while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
            OneButtonDialog::instOneButtonDialog = nullptr;
            d->close();
        }
    }
    // What a scenario leaves: its print page and job, requests on the link, notices.
    static void leaveScenario()
    {
        resetBoard();
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->close();
        (void)waitFor([] { return BuildPrint::instBuildPrint == nullptr && PrintJob::current() == nullptr; });
        (void)waitFor([] { return BoardLink::instance()->pending() == 0 && !g_channel->boardSilent(); });
        dismissNotices();
    }
    static inline MainWindow *window = nullptr;
};

// A slicer on the LAN, through the window's own command handler.
class Slicer {
public:
    explicit Slicer(ServerListener *listener) : m_server("127.0.0.1", 0, false)
    {
        m_server.setListener(listener);
        started = m_server.start() == 0;
    }
    ~Slicer()
    {
        m_client.reset();
        m_server.stop();
    }
    // The command's whole answer (to its "ok"), on this thread. Each command
    // has a connection of its own: the server closes one left idle while a
    // test brings the board to its moment, which a loaded machine can make
    // longer than the server's idle limit.
    std::string ask(const std::string &command)
    {
        m_client = std::make_unique<lantest::Client>(m_server.boundPort());
        m_client->send("~" + command + "\r\n");
        return m_client->readUntil("ok\r\n");
    }
    // The same from a thread of its own, so that the window's event loop
    // turns meanwhile; one at a time.
    std::future<std::string> askLater(const std::string &command)
    {
        return std::async(std::launch::async, [this, command] { return ask(command); });
    }
    bool started = false;

private:
    ztsdk::NetworkServer m_server;
    std::unique_ptr<lantest::Client> m_client;
};

}  // namespace printfaults
