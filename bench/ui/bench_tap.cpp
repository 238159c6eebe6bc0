// bench_tap [TAPS]: the wired main window on the simulated board, one print
// streaming; for each board state (answering, silent, every reply 3 s late,
// buffer-ready line stuck) the in-print menu is tapped TAPS times (default 10)
// and the time from the press to the menu painted on the screen is measured.
// Prints the median and the worst per state, and the ratio of each state's
// worst to the answering board's. Target: every worst under 0.2 s.
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QPaintEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardsimulator.h"
#include "platform/systempaths.h"
#include "resources/resources.h"
#include "serial/serialobject.h"
#include "paintwatch.h"
#include "testroot.h"

namespace {

using boardsim::Fault;

// One board condition to measure under. The faults are switched on together before the taps and
// cleared after them, so an empty list means a board that answers normally.
struct State {
    const char *name;
    std::vector<Fault> faults;
};

}  // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt reads the platform name while the application object is built, so the variable has to be
    // set before this line; a platform the caller already chose is kept.
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one tap.
    const int taps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    // Declared before the board, so it is destroyed after it and the folder outlives the simulator
    // using it.
    TestRoot root;
    std::filesystem::create_directories(root / "/opt/quibb_vesk");
    std::filesystem::create_directories(root / "/data");
    boardsim::Options o;
    o.root = root.path();
    o.heatRatePerSecond = 0;
    o.commandTimeUs = 20000;  // a print that streams for the whole run
    o.keepTrace = false;
    boardsim::BoardSimulator board(o);
    if (!board.start()) {
        std::fprintf(stderr, "boardsim: %s\n", board.errorText().c_str());
        return 1;
    }
    // Only sets the length of the delay; replies stay prompt until the LateReplies fault is
    // switched on below.
    board.setLateReplyMs(3000);
    SerialObject::getInstance(QString::fromStdString(root.path() + "/dev/ttyS1"), 41);
    TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
    installPanelFont(QString::fromStdString(root.path()));
    loadPanelFont();
    FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
    FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave("OFF");
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");

    const std::string path = root / "/data/bench.gcode";
    {
        // The enclosing block closes the stream, so the whole file is written out before the print
        // is started on it.
        std::ofstream out(path);
        out << "M104 S200\nM140 S60\nG90\n";
        for (int i = 0; i < 200000; ++i)
            out << "G1 X" << i % 50 << " Y" << i % 40 << " F3000\n";
    }
    MainWindow *window = showWiredMainWindow();
    window->slot_ThreadM23(QString::fromStdString(path));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    // Taps count only while a print is streaming, so the run gives up if none has started within
    // 120 s.
    if (!QTest::qWaitFor([&] { return page && page->isStreamStarted(); }, 120000)) {
        std::fprintf(stderr, "the print did not start\n");
        return 1;
    }
    auto *menuButton = page->findChild<QToolButton *>(QStringLiteral("buildSetting"));

    // The answering board must stay first: its worst time becomes the baseline for every ratio.
    const std::vector<State> states = {{"answering", {}},
                                       {"silent", {Fault::Silent}},
                                       {"late 3 s", {Fault::LateReplies}},
                                       {"ready line stuck", {Fault::BusyStuck, Fault::QueueHeld}}};
    std::printf("%-18s %10s %10s %8s\n", "board", "median ms", "worst ms", "ratio");
    double baseline = 0;
    for (const State &s : states) {
        for (Fault f : s.faults)
            board.setFault(f, true);
        QTest::qWait(1500);  // the print thread is inside the fault
        std::vector<double> ms;
        // The guarded pointer turns null if the page is destroyed, which ends the taps before its
        // child button is touched again.
        for (int i = 0; i < taps && page; ++i) {
            // Waits up to 2 s for the previous click's lock to clear, before the timer starts, so
            // this wait is not in the figure.
            QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 2000);
            QElapsedTimer t;
            t.start();
            QTest::mousePress(menuButton, Qt::LeftButton);
            QTest::mouseRelease(menuButton, Qt::LeftButton);
            PaintWatch watch;
            QPointer<BuildSettingDialog> menu;
            while (t.elapsed() < 60000) {
                // The filter goes on once, as soon as the menu instance exists; the loop then runs
                // until the watch sees a paint.
                if (!menu && (menu = BuildSettingDialog::instbuildSettingDialog))
                    menu->installEventFilter(&watch);
                if (menu && watch.painted)
                    break;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            // A menu that never paints is not dropped: it enters as about 60,000 ms and so shows
            // up as the worst.
            ms.push_back(t.nsecsElapsed() / 1e6);
            if (menu)
                menu->close();
            QTest::qWait(200);
        }
        for (Fault f : s.faults)
            board.setFault(f, false);
        std::sort(ms.begin(), ms.end());
        const double worst = ms.empty() ? 0 : ms.back();
        // Set by the first state only; the 0.001 floor keeps the division valid. With worsts of 40
        // ms and then 60 ms, the second ratio is 1.50.
        if (baseline == 0)
            baseline = std::max(worst, 0.001);
        // With an even count the median is the upper middle value: for 10 taps, index 5, the sixth
        // smallest.
        std::printf("%-18s %10.1f %10.1f %8.2f\n", s.name, ms.empty() ? 0 : ms[ms.size() / 2], worst,
                    worst / baseline);
        std::fflush(stdout);
    }
    closeScreensAtExit(window);
    // Widgets must be gone before the QApplication, which is destroyed when main returns.
    delete window;
    return 0;
}
