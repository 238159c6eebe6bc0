#pragma once
// Helpers of the print-job tests: waiting on the event loop, pressing buttons
// of the open screens, the board's codes without the status polls, and a
// recorder of the reports meant for the cloud clients.
#include "Dialog/onebuttondialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/filamentcheckfile.h"
#include "UI/buildprint/buildprint.h"
#include "serial/boardlink.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/printjobhost.h"
#include "boardchannel.h"
#include "confirmation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace jobtest {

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

inline void waitGuardIdle() { waitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000); }

// Presses a button by name on a widget (its pressed signal, as a touch does).
inline void press(QWidget *w, const char *name)
{
    waitGuardIdle();
    auto *b = w->findChild<QToolButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    QPointer<QToolButton> alive(b);
    QTest::mousePress(b, Qt::LeftButton);
    if (alive)  // the press may have ended its screen
        QTest::mouseRelease(b, Qt::LeftButton);
}

using testsupport::answerConfirmation;

// Runs `then` once, as soon as the modal two-button dialog is open. A poll:
// a press's own event processing may come before the dialog exists.
class OnConfirmation {
public:
    explicit OnConfirmation(std::function<void()> then)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, then] {
            if (TwoButtonDialog::instTwoButtonDialog == nullptr)
                return;
            m_poll.stop();
            seen = true;
            then();
        });
        m_poll.start(20);
    }
    bool seen = false;

private:
    QTimer m_poll;
};

inline QString noticeText()
{
    OneButtonDialog *d = OneButtonDialog::instOneButtonDialog;
    if (d == nullptr)
        return QString();
    auto *l = d->findChild<QLabel *>(QStringLiteral("label"));
    return l != nullptr ? l->text() : QString();
}

inline void closeNotices()
{
    while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        delete d;
    }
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

// True when `want` appears in `have` in this order (other codes may lie between).
inline bool inOrder(const std::vector<std::string> &have, const std::vector<std::string> &want)
{
    size_t i = 0;
    for (const auto &c : have)
        if (i < want.size() && c == want[i])
            ++i;
    return i == want.size();
}

inline std::string joined(const std::vector<std::string> &codes)
{
    std::string out;
    for (const auto &c : codes)
        out += c + " | ";
    return out;
}

inline std::string writeFile(const std::string &name, const std::string &content)
{
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// A plain job: nozzle 200, bed 60, `moves` moves, optionally an "M25" after half of them.
inline std::string plainJob(const std::string &name, int moves, bool pauseLine = false)
{
    std::string text = "; test job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i) {
        if (pauseLine && i == moves / 2)
            text += "M25\n";
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000\n";
    }
    return writeFile(name, text);
}

struct Reports : PrintJobReports {
    std::vector<std::string> steps;
    void started(const QString &) override { steps.push_back("started"); }
    void refused() override { steps.push_back("refused"); }
    void pauseRequested() override { steps.push_back("pauseRequested"); }
    void paused() override { steps.push_back("paused"); }
    void resumed() override { steps.push_back("resumed"); }
    void cancelled() override { steps.push_back("cancelled"); }
    void completed() override { steps.push_back("completed"); }
    void failed(const QString &) override { steps.push_back("failed"); }
};

// Gone, and everything it asked of the board has been sent and carried out.
inline bool closed(const QPointer<BuildPrint> &page)
{
    return page.isNull() && BoardLink::instance()->pending() == 0 && g_board->queuedCount() == 0;
}

// Opens the page as its openers do.
inline QPointer<BuildPrint> openJob(const std::string &path)
{
    return QPointer<BuildPrint>(BuildPrint::open(QString::fromStdString(path)));
}

class JobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_board->setFilament(true);
        g_board->setCommandTimeUs(100);
        g_board->clearTrace();
        FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
        PrintJobReports::install(&reports);
        // The host gives the board's last reading: one taken after the last
        // test's heaters went off, not a runaway of that test.
        waitFor([] { return PrintJobHost::instance()->getCurrentExtruderTemp() < printjob::kOverTemperature; }, 30000);
    }
    void TearDown() override
    {
        PrintJobReports::install(nullptr);
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->close();
        waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, 30000);
        closeNotices();
        g_channel->stopStelvoIIHeating();
    }
    Reports reports;
    tessaro::ScopedTimeScale fast{0.01};
};

}  // namespace jobtest
