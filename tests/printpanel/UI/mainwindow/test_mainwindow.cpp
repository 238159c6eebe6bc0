// The main window against the simulated board: what it sends at construction,
// what one status tick sends and keeps, and how the icons follow.
#include "serial/boardlink.h"
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QToolButton>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "Files/settingsfiles.h"
#include "Execute/onetimesclicked.h"
#include "UI/kit/language.h"
#include "UI/printing/build.h"
#include "UI/buildprint/screenstate.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "labelfit.h"
#include "wifiDevice/lanhost.h"
#include "moniters/Monitor.h"

// Readable QStrings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

bool g_printing = false;

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_board->clearTrace();
        window = new MainWindow(nullptr);
        window->show();
        // The first codes go through the board link; their answers come back queued.
        QTest::qWaitFor([] { return BoardLink::instance()->pending() == 0; }, 30000);
        QTest::qWaitFor([] { return !window->endstopText.isEmpty(); }, 30000);
        constructionCodes = g_board->receivedCodes();
        MainWindow::printPageOpen = [] { return g_printing; };
        // Only the tests' own ticks poll the board: a count of exchanges is then
        // the count of one tick's, however long a busy machine takes over it.
        window->cancelUpdateStatus();
    }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void SetUp() override
    {
        g_printing = false;
        g_board->setFilament(true);
        g_board->setTemperatures(25, 25);
        g_channel->serialSendCode("M104 S0");
        g_channel->serialSendCode("M140 S0");
        tick();  // settle the edge-triggered state of earlier tests
        g_board->clearTrace();
    }

    // One whole tick: the poll of the board (a request of the board link) and its readings taken in.
    static void tick()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return !window->statusPollPending(); }, 30000));
        QSignalSpy taken(window, &MainWindow::sig_statusUpdated);
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "updateStatus"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() > 0; }, 30000));
    }
    static std::vector<std::string> codes() { return g_board->receivedCodes(); }

    static MainWindow *window;
    static std::vector<std::string> constructionCodes;
};
MainWindow *MainWindowTest::window = nullptr;
std::vector<std::string> MainWindowTest::constructionCodes;

TEST_F(MainWindowTest, ConstructionReadsTheEndstopsAndSetsTheLight)
{
    ASSERT_GE(constructionCodes.size(), 2u);
    EXPECT_EQ(constructionCodes[0], "M119");
    EXPECT_EQ(constructionCodes[1], "M145");  // the light setting as first created is "ON"
    EXPECT_EQ(window->endstopText, "Endstop: X-max:0 Y-max:0 Z-max:0");
    EXPECT_EQ(MainWindow::instMainWindow, window);
    EXPECT_EQ(MainWindow::machineConnectState.load(), 1);
    ASSERT_NE(window->monitor, nullptr);
    EXPECT_EQ(window->monitor->hotPlug->upCallBackCount(), 1);
}

TEST_F(MainWindowTest, IdleTickReadsTemperaturesAndDrivesTheFan)
{
    const int offset = FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent();
    struct Case {
        int nozzle, target, bed, bedTarget;
        const char *fan, *icon;
        int wantNozzle, wantTarget;
    } cases[] = {
        {50, 0, 25, 0, "M107", "top_Preheat_1.png", 50, 0},
        {51, 0, 25, 0, "M106", "top_Preheat_2.png", 51, 0},
        {190, 200, 60, 60, "M106", "top_Preheat_3.png", 190 + offset, 200 + offset},
    };
    for (const Case &c : cases) {
        g_channel->serialSendCode(QString("M104 S%1").arg(c.target));
        g_channel->serialSendCode(QString("M140 S%1").arg(c.bedTarget));
        g_board->setTemperatures(c.nozzle, c.bed);
        g_board->clearTrace();
        tick();
        EXPECT_EQ(codes(), (std::vector<std::string>{"M113", "M105", c.fan})) << c.nozzle;
        EXPECT_EQ(window->getCurrentExtruderTemp(), c.wantNozzle) << c.nozzle;
        EXPECT_EQ(window->getTargetExtruderTemp(), c.wantTarget) << c.nozzle;
        EXPECT_EQ(window->getCurrentPlatformTemp(), c.bed);
        EXPECT_EQ(window->getTargetPlatformTemp(), c.bedTarget);
        EXPECT_EQ(window->statusIcon("preheat_status"), QLatin1String(c.icon)) << c.nozzle;
    }
}

TEST_F(MainWindowTest, FilamentStateIsReportedOnChangeOnly)
{
    QSignalSpy spy(window, &MainWindow::sig_filamentStateChanged);
    g_board->setFilament(false);
    tick();
    tick();
    g_board->setFilament(true);
    tick();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
}

TEST_F(MainWindowTest, PrintFilamentIsAddedToTheCounterOnceAfterThePrint)
{
    const int before = FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive();
    g_printing = true;
    for (const char *move : {"G92 E0", "G1 E15", "G1 E30", "G1 E75.5"}) {
        g_channel->serialSendCode(move);
        QTest::qWait(20);
        tick();
    }
    EXPECT_NE(std::find(codes().begin(), codes().end(), "M114"), codes().end());
    EXPECT_FLOAT_EQ(window->filamentAccount().usedMm, 75.5f);
    g_printing = false;
    tick();
    tick();
    EXPECT_EQ(FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive(), before + 75);
    EXPECT_FLOAT_EQ(window->filamentAccount().usedMm, 0.0f);
}

TEST_F(MainWindowTest, UsbAndCameraIcon)
{
    struct Case {
        int stateBefore;
        void (*callback)(void *);
        int stateAfter;
        bool inserted;
        const char *icon;
    } cases[] = {
        {2, mainWindowUsbUp, 0, true, "top_USB.png"},
        {1, mainWindowUsbUp, 0, true, "top_USB.png"},     // a disk replaces the camera icon
        {1, mainWindowUsbDown, 1, false, "top_camera.png"},  // removing it leaves the camera
        {0, mainWindowUsbDown, 2, false, ""},
    };
    for (const Case &c : cases) {
        window->usbCameraIconState = c.stateBefore;
        c.callback(window);
        EXPECT_EQ(window->usbCameraIconState.load(), c.stateAfter);
        EXPECT_EQ(window->usbInserted.load(), c.inserted);
        tick();
        EXPECT_EQ(window->statusIcon("upan_status"), QLatin1String(c.icon));
    }
}

TEST_F(MainWindowTest, CloudAndHotspotIcons)
{
    window->setCloudConnectState(CLOUD_POLAR);
    tick();
    EXPECT_EQ(window->statusIcon("cloud_status"), "top_polarcloud.png");
    window->setCloudConnectState(CLOUD_NONE);
    tick();
    EXPECT_EQ(window->statusIcon("cloud_status"), "");

    QSignalSpy announced(window, &MainWindow::sig_addressChanged);
    window->networkMode = NETWORK_HOTSPOT;
    window->clearIpAddr();  // as the network screens do when they switch the mode
    tick();
    tick();
    EXPECT_EQ(window->statusIcon("wifi_status"), "top_Hotspot.png");
    EXPECT_EQ(window->currentIp, "10.10.100.254");
    ASSERT_EQ(announced.count(), 1);  // discovery restarts once, on the bridge
    EXPECT_EQ(announced.at(0).at(0).toString(), "br-lan");
    EXPECT_FALSE(window->getNetworkConnectedStatus());

    window->networkMode = NETWORK_NONE;
    tick();
    EXPECT_EQ(window->statusIcon("wifi_status"), "");
    EXPECT_TRUE(window->currentIp.isEmpty());
}

TEST_F(MainWindowTest, SlicerControlRereadsTheEndstops)
{
    MainWindow::machineConnectState = 0;
    tick();
    MainWindow::machineConnectState = 1;
    const auto sent = codes();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "M119"), sent.end());
    // The slicer's "M119" is answered on a LAN thread: from the text the tick published, not the window's member.
    ASSERT_TRUE(QTest::qWaitFor([] { return static_cast<bool>(LanHost::instance()->endstopText); }, 30000));
    const QString published =
        std::async(std::launch::async, [] { return LanHost::instance()->endstops(); }).get();
    EXPECT_EQ(published, window->endstopText);
    EXPECT_EQ(screenstate::current().endstopText, window->endstopText);
}

TEST_F(MainWindowTest, HomeScreenPicture)
{
    window->usbCameraIconState = 0;
    window->setCloudConnectState(CLOUD_PLIMM);
    g_board->setTemperatures(120, 40);
    tick();
    QTest::qWait(50);
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/mainwindow");
    QDir().mkpath(dir);
    const QPixmap shot = window->grab();
    EXPECT_EQ(shot.size(), QSize(240, 320));
    EXPECT_TRUE(shot.save(dir + "/home.png"));

    // The captions follow a language change, and fit their buttons in each.
    for (const char *key : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage language(key);
        ASSERT_TRUE(language.loaded()) << key;
        window->initView();
        if (std::string(key) != "english")
            EXPECT_NE(window->findChild<QToolButton *>("showBuild")->text(), "Build") << key;
        EXPECT_EQ(labelfit::cutReport(window), "") << key;
        EXPECT_TRUE(window->grab().save(dir + "/home-" + key + ".png"));
    }
    window->initView();
    EXPECT_EQ(window->findChild<QToolButton *>("showBuild")->text(), "Build");
    window->setCloudConnectState(CLOUD_NONE);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, InterfaceAddressesAndTheMacFile)
{
    std::string ip = "stale", mac = "stale";
    EXPECT_EQ(MainWindow::getLocalIp("lo", ip), 0);
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_EQ(MainWindow::getLocalMac("lo", mac), 0);
    EXPECT_EQ(mac, "00:00:00:00:00:00");
    EXPECT_EQ(MainWindow::getLocalIp("nosuch0", ip), -1);
    EXPECT_TRUE(ip.empty());
    EXPECT_EQ(MainWindow::getLocalMac("nosuch0", mac), -1);
    EXPECT_TRUE(mac.empty());

    const std::string macFile = g_root->path() + "/etc/MAC";
    std::filesystem::create_directories(g_root->path() + "/etc");
    struct Case {
        const char *content;
        const char *want;
    } cases[] = {
        {"AA:BB:CC:DD:EE:FF\n", "AA:BB:CC:DD:EE:FF"},
        {"AA:BB:CC:DD:EE:F", ""},  // fewer than 17 bytes
    };
    for (const Case &c : cases) {
        std::ofstream(macFile, std::ios::trunc) << c.content;
        EXPECT_EQ(window->getMacAdderss(), c.want) << c.content;
    }
    std::filesystem::remove(macFile);
    EXPECT_EQ(window->getMacAdderss(), "");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, BuildButtonOpensTheStorageChooserOnce)
{
    auto *button = window->findChild<QToolButton *>("showBuild");
    ASSERT_NE(button, nullptr);
    button->click();
    Build *chooser = Build::instBuild;
    ASSERT_NE(chooser, nullptr);
    button->click();  // within the guard's window
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000));
    button->click();  // after it, while the chooser is open
    EXPECT_EQ(Build::instBuild, chooser);
    EXPECT_EQ(window->findChildren<Build *>().size(), 0);  // made without a parent
    chooser->close();
    QTest::qWait(20);
    EXPECT_EQ(Build::instBuild, nullptr);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, SilentBoardNeverHoldsUpATap)
{
    // Scaled down, a silent board still costs seconds per exchange.
    tessaro::ScopedTimeScale slowBoard(0.25);
    tessaro::ScopedSilenceScale silentBoard(0.25);
    ASSERT_TRUE(QTest::qWaitFor([] { return !window->statusPollPending(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000));
    g_board->setFault(boardsim::Fault::Silent, true);
    auto *button = window->findChild<QToolButton *>("showBuild");
    ASSERT_NE(button, nullptr);

    // A tick starts its poll; the tap arrives behind it in the event queue. The
    // storage chooser opens while the poll still waits for the board.
    QMetaObject::invokeMethod(window, "updateStatus", Qt::QueuedConnection);
    QTimer::singleShot(0, [&] {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    });
    bool pollPendingAtOpen = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pollPendingAtOpen = window->statusPollPending();
        return Build::instBuild != nullptr;
    }, 60000));
    EXPECT_TRUE(pollPendingAtOpen) << "the tap waited for the board";
    Build::instBuild->close();

    g_board->setFault(boardsim::Fault::Silent, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !window->statusPollPending(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([] { return Build::instBuild == nullptr; }, 30000));
}

TEST_F(MainWindowTest, TheTicksPollIsARequestOfTheBoardLink)
{
    // A request of the link that holds it: the tick's exchanges wait behind it,
    // whole and in the tick's order, and the screen is not held meanwhile.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    BoardLink::instance()->run([released](SerialObject &) { released.wait(); });
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "updateStatus"));
    QTest::qWait(200);
    EXPECT_TRUE(window->statusPollPending());
    EXPECT_TRUE(codes().empty()) << "the tick reached the board beside the link";
    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([] { return !window->statusPollPending(); }, 30000));
    EXPECT_EQ(codes(), (std::vector<std::string>{"M113", "M105", "M107"}));
}

}  // namespace
