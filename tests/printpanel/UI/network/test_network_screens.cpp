// The network screens as the product wires them: the main window starts the
// network in the saved mode, its Tools button opens the communication-mode
// menu, and the screens drive the Wi-Fi controller, whose commands reach the
// fake OpenWrt tools laid into the test root. Every screen is also saved as
// a PNG under <build>/screenshots/network.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "UI/main/menuwiring.h"
#include "UI/menus/tools.h"

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/kit/keyboard.h"
#include "UI/main/menuwiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/setting.h"
#include "UI/menus/tools.h"
#include "UI/network/communicationmode.h"
#include "UI/network/ethernet.h"
#include "UI/network/networkhost.h"
#include "UI/network/wifipage.h"
#include "UI/network/wlanhotspot.h"
#include "boardchannel.h"
#include "labelfit.h"
#include "openwrtfakes.h"
#include "platform/timescale.h"
#include "wifi/Wifi.h"
#include "wifi/networktools.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Calls = std::vector<OpenWrtFakes::Call>;

const Calls kStationLines = {
    {"/sbin/uci", "set", "wireless.sta.disabled=0"}, {"/sbin/uci", "set", "wireless.radio0.linkit_mode=sta"},
    {"/sbin/uci", "set", "wireless.sta.network=wan"}, {"/sbin/uci", "set", "network.wan=interface"},
    {"/sbin/uci", "set", "network.wan.ifname=apcli0"}, {"/sbin/uci", "set", "network.wan.proto=dhcp"},
    {"/sbin/uci", "set", "dhcp.lan.ignore=0"}, {"/sbin/uci", "set", "network.lan.proto=static"},
    {"/sbin/uci", "set", "network.lan.ifname=eth0"}, {"/sbin/uci", "commit"},
    {"/etc/init.d/network", "restart"}, {"/usr/bin/killall", "ap_client"},
};
const Calls kHotspotLines = {
    {"/sbin/wifi", "up"}, {"/sbin/uci", "set", "network.lan.ipaddr=10.10.100.254"},
    {"/sbin/uci", "set", "wireless.radio0.linkit_mode=ap"}, {"/sbin/uci", "set", "wireless.sta.network=wan"},
    {"/sbin/uci", "set", "dhcp.lan.ignore=0"}, {"/sbin/uci", "set", "network.lan.proto=static"},
    {"/sbin/uci", "delete", "network.lan.ifname"}, {"/sbin/uci", "set", "network.wan=interface"},
    {"/sbin/uci", "set", "network.wan.ifname=eth0"}, {"/sbin/uci", "set", "network.wan.proto=dhcp"},
    {"/sbin/uci", "commit"}, {"/etc/init.d/network", "restart"},
};

QString shotDir()
{
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/network");
    QDir().mkpath(dir);
    return dir;
}

// The whole 240x320 screen as the user sees it: the main window, the pages
// given (bottom to top), then whichever dialogs are up.
void shoot(const QString &name, std::initializer_list<QWidget *> pages = {})
{
    QTest::qWait(50);
    QImage screen(240, 320, QImage::Format_ARGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    std::vector<QWidget *> layers;
    if (MainWindow::instMainWindow != nullptr)
        layers.push_back(MainWindow::instMainWindow);
    layers.insert(layers.end(), pages.begin(), pages.end());
    for (QWidget *dialog : std::initializer_list<QWidget *>{OneLableDialog::instOneLableDialog, Keyboard::instKeyboard,
                                                           TwoButtonDialog::instTwoButtonDialog,
                                                           OneButtonDialog::instOneButtonDialog})
        layers.push_back(dialog);
    for (QWidget *w : layers) {
        // Full-screen dialogs cover the 240x320 screen (the offscreen platform centres them elsewhere).
        if (w != nullptr && w->isVisible())
            p.drawPixmap(w->size() == QSize(240, 320) ? QPoint(0, 0) : w->pos(), w->grab());
    }
    p.end();
    ASSERT_TRUE(screen.save(shotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The bound only ends a failed test: on a loaded machine each fake tool (a
// Python program) may take seconds to start, and a station start runs a dozen.
bool waitFor(const std::function<bool()> &done, int ms = 120000)
{
    return QTest::qWaitFor(done, ms);
}

// The screens hand their tool runs to the Wi-Fi controller's worker: this
// waits until it has run all of them.
bool toolsDone()
{
    WIFINAMESPACE::Wifi *wifi = NetworkHost::instance().wifi;
    return wifi == nullptr || waitFor([wifi] { return wifi->idle(); });
}

template <class T> T *child(QWidget *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

// A real press on a tool button, once the button guard has let go of the last one.
void press(QWidget *page, const char *name)
{
    auto *button = child<QToolButton>(page, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(waitFor([] { return !OneTimesClicked()->isHasClicked(); }));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

QString noticeText()
{
    auto *dialog = OneButtonDialog::instOneButtonDialog;
    if (dialog == nullptr)
        return QString();
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"));
    return label ? label->text() : QString();
}

void closeNotice()
{
    if (OneButtonDialog::instOneButtonDialog != nullptr) {
        OneButtonDialog::instOneButtonDialog->close();
        OneButtonDialog::instOneButtonDialog = nullptr;
    }
    QTest::qWait(10);
}

void setSwitches(const char *wifi, const char *hotspot, const char *ethernet)
{
    auto *f = FILESNAMESPACE::WIFISwitchFile();
    f->setWIFISwitch(QString::fromLatin1(wifi));
    f->setHotsPotSwitch(QString::fromLatin1(hotspot));
    f->setEthetnetSwitch(QString::fromLatin1(ethernet));
}

class NetworkScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fakes.installed()) << fakes.installError();
        fakes.reset();
        MainWindow::printPageOpen = [] { return false; };
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != window && w->isVisible())
                w->close();
        }
        OneButtonDialog::instOneButtonDialog = nullptr;
        QTest::qWait(20);
        delete window;
        window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window as main() makes it, started in the saved mode.
    void boot(const char *wifi, const char *hotspot, const char *ethernet, bool expectCalls = true)
    {
        setSwitches(wifi, hotspot, ethernet);
        fakes.clearCalls();
        window = new MainWindow(nullptr);
        // The tests tick by hand, so the tools' call log holds only what they cause.
        window->cancelUpdateStatus();
        window->show();
        if (expectCalls) {
            ASSERT_TRUE(waitFor([&] { return !fakes.calls().empty() && window->networkMode != NETWORK_NONE; }));
            // The start runs on the Wi-Fi worker (or the window's tool thread).
            ASSERT_TRUE(toolsDone());
            QTest::qWait(20);
        }
    }
    void tick() { ASSERT_TRUE(QMetaObject::invokeMethod(window, "updateStatus")); }
    // Home screen -> Tools -> Network, as the product wires the menus.
    Communicationmode *openMenu()
    {
        wireMenusToMainWindow(window);
        press(window, "showTool");
        EXPECT_NE(Tools::instTools, nullptr);
        if (Tools::instTools != nullptr)
            press(Tools::instTools, "showCommunication");
        EXPECT_NE(Communicationmode::instCommunication, nullptr);
        return Communicationmode::instCommunication;
    }
    WIFIPage *openStationPage()
    {
        Communicationmode *menu = openMenu();
        press(menu, "wifyMode");
        WIFIPage *page = WIFIPage::instWIFIPage;
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(waitFor([&] { return !page->isScanning() && !page->shownSsids().isEmpty(); }));
        return page;
    }
    void tapRow(WIFIPage *page, int row)
    {
        auto *table = child<QTableWidget>(page, "tableWidget");
        QTableWidgetItem *item = table->item(row, 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    }

    OpenWrtFakes fakes{g_root->path()};
    MainWindow *window = nullptr;
};

}  // namespace

TEST_F(NetworkScreens, TheSavedModeStartsTheNetworkAtBoot)
{
    struct Case {
        const char *wifi, *hotspot, *ethernet;
        int mode;
        Calls calls;
        const char *icon;
    } cases[] = {
        {"OFF", "ON", "OFF", NETWORK_HOTSPOT, kHotspotLines, "top_Hotspot.png"},
        {"ON", "ON", "OFF", NETWORK_HOTSPOT, kHotspotLines, "top_Hotspot.png"},
        {"ON", "OFF", "OFF", NETWORK_WIFI, kStationLines, ""},
        {"OFF", "OFF", "ON", NETWORK_ETHERNET, {{"/etc/init.d/network", "restart"}}, "top_EthernetNoNetwork.png"},
    };
    for (const Case &c : cases) {
        fakes.reset();
        boot(c.wifi, c.hotspot, c.ethernet);
        EXPECT_EQ(window->networkMode, c.mode) << c.wifi << c.hotspot << c.ethernet;
        EXPECT_EQ(fakes.calls(), c.calls) << c.mode;
        tick();
        EXPECT_EQ(window->statusIcon("wifi_status"), QLatin1String(c.icon)) << c.mode;
        if (c.mode == NETWORK_ETHERNET)
            EXPECT_EQ(window->getEthernetIp(), QLatin1String("192.168.1.77"));
        TearDown();
    }
    fakes.reset();
    boot("OFF", "OFF", "OFF", false);
    QTest::qWait(300);
    EXPECT_EQ(window->networkMode, NETWORK_NONE);
    EXPECT_TRUE(fakes.calls().empty());
}

// Start-up's network restart and the Ethernet port check run on the window's
// tool thread with a time limit: a hanging init script holds neither the
// screen nor the tools asked after it.
// The program's log lines, from whichever thread writes them.
class LogLines {
public:
    LogLines() { m_previous = qInstallMessageHandler(&LogLines::take); }
    ~LogLines() { qInstallMessageHandler(m_previous); }
    static bool has(const QString &a, const QString &b)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return std::any_of(s_lines.begin(), s_lines.end(), [&](const QString &l) { return l.contains(a) && l.contains(b); });
    }

private:
    static void take(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines << text;
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

TEST_F(NetworkScreens, AHangingNetworkRestartHoldsNeitherTheScreenNorTheNextTool)
{
    LogLines log;
    fakes.setHang("network", 600);
    boot("OFF", "OFF", "ON");  // back once the restart was called, while it hangs
    EXPECT_EQ(window->networkMode, NETWORK_ETHERNET);
    bool answered = false;
    QTimer::singleShot(0, window, [&] { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));

    // The cable is out: the port check runs once the hung restart was killed, and asks for another.
    fakes.setNetif("eth0 192.168.1.77 02:00:00:00:00:01\n");
    fakes.setCable(false);
    tick();
    const Calls expected = {{"/etc/init.d/network", "restart"},
                            {"/sbin/swconfig", "dev", "rt305x", "show"},
                            {"/etc/init.d/network", "restart"}};
    ASSERT_TRUE(waitFor([&] { return fakes.calls().size() >= expected.size(); }));
    Calls calls = fakes.calls();
    calls.resize(expected.size());
    EXPECT_EQ(calls, expected);
    // The kill at the limit is in the log, with the tool's name.
    EXPECT_TRUE(waitFor([] { return LogLines::has("/etc/init.d/network", "time limit passed"); }));
}

TEST_F(NetworkScreens, StationListPagesJoinsWithAKeyAndForgets)
{
    boot("ON", "OFF", "OFF");
    WIFIPage *page = openStationPage();
    ASSERT_NE(page, nullptr);
    auto *up = child<QToolButton>(page, "up");
    auto *down = child<QToolButton>(page, "down");
    auto *counter = child<QLabel>(page, "labelPage");
    // Six named networks in reach (the hidden one is not listed), strongest first.
    EXPECT_EQ(page->shownSsids(), (QStringList{"Choose a network", "Workshop", "工作室网络", "Cafe Guest", "Lab WPA"}));
    EXPECT_EQ(counter->text(), "1/2");
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    shoot("wifi-list-page1", {page});
    press(page, "down");
    EXPECT_EQ(page->shownSsids(), (QStringList{"Choose a network", "Office Mixed", "Studio WPA3"}));
    EXPECT_EQ(counter->text(), "2/2");
    EXPECT_TRUE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    shoot("wifi-list-page2", {page});
    press(page, "up");
    EXPECT_EQ(page->currentPage(), 0);

    // A locked network asks for its key; a short one and a line end are refused.
    tapRow(page, 1);
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    shoot("wifi-key-keyboard", {page});
    emit Keyboard::instKeyboard->sendData(QStringLiteral("short"));
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    EXPECT_EQ(noticeText(), "Password is\n less than 8 characters");
    closeNotice();
    emit Keyboard::instKeyboard->sendData(QStringLiteral("printer\n2024"));
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    EXPECT_TRUE(noticeText().contains("control")) << noticeText().toStdString();
    closeNotice();
    Keyboard::instKeyboard->close();
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard == nullptr; }));

    fakes.clearCalls();
    tapRow(page, 1);
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    emit Keyboard::instKeyboard->sendData(QStringLiteral("printer-2024"));
    Keyboard::instKeyboard->close();
    ASSERT_TRUE(waitFor([&] { return page->connected() == QLatin1String("Workshop"); }));
    const Calls connect = {
        {"/sbin/uci", "set", "wireless.sta.ssid=Workshop"},
        {"/sbin/uci", "set", "wireless.sta.key=printer-2024"},
        {"/sbin/uci", "set", "wireless.sta.encryption=psk2"},
        {"/sbin/uci", "commit"},
        {"/sbin/uci", "commit"},
        {"/etc/init.d/network", "restart"},
        {"/usr/bin/killall", "ap_client"},
    };
    EXPECT_EQ(fakes.calls(), connect);
    EXPECT_EQ(page->shownSsids().mid(0, 3), (QStringList{"Workshop", "Choose a network", "工作室网络"}));
    auto *table = child<QTableWidget>(page, "tableWidget");
    EXPECT_EQ(table->item(0, 2)->data(Qt::UserRole).toString(), "OK.png");
    EXPECT_EQ(page->pageCount(), 2);  // five others under the connected row and the header: 3 + 2
    tick();
    EXPECT_EQ(window->getWifiIp(), "192.168.50.23");
    EXPECT_EQ(window->statusIcon("wifi_status"), "top_WiFiNoNetwork.png");
    shoot("wifi-connected", {page});

    // A tap on the connected row tells the address for the slicer.
    tapRow(page, 0);
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    EXPECT_EQ(noticeText(), "SSID has been connected\n\n192.168.50.23:8899");
    shoot("wifi-connected-address", {page});
    closeNotice();

    // Two quick taps on it ask to forget it; OK forgets.
    fakes.clearCalls();
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [&confirm] {
        if (TwoButtonDialog::instTwoButtonDialog == nullptr || !TwoButtonDialog::instTwoButtonDialog->isVisible())
            return;
        confirm.stop();
        shoot("wifi-forget", {WIFIPage::instWIFIPage});
        QTest::mousePress(TwoButtonDialog::instTwoButtonDialog->findChild<QToolButton *>("ok"), Qt::LeftButton);
    });
    confirm.start(50);
    tapRow(page, 0);
    tapRow(page, 0);
    ASSERT_TRUE(waitFor([&] { return page->connected().isEmpty(); }));
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(page->shownSsids().first(), "Choose a network");
    EXPECT_FALSE(page->shownSsids().contains("Workshop"));
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/uci", "delete", "wireless.sta.ssid"},
                                    {"/sbin/uci", "delete", "wireless.sta.key"},
                                    {"/sbin/uci", "commit"}}));
}

TEST_F(NetworkScreens, StationSwitchPersistsTheModeAndAnOpenNetworkJoinsAtOnce)
{
    boot("OFF", "OFF", "ON");
    press(openMenu(), "wifyMode");
    WIFIPage *page = WIFIPage::instWIFIPage;
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isOff());
    shoot("wifi-off", {page});
    fakes.clearCalls();
    press(page, "switch_2");
    ASSERT_TRUE(waitFor([&] { return !page->isScanning() && page->shownSsids().size() > 1; }));
    EXPECT_EQ(window->networkMode, NETWORK_WIFI);
    auto *f = FILESNAMESPACE::WIFISwitchFile();
    EXPECT_EQ(f->getWIFISwitch(), "ON");
    EXPECT_EQ(f->getHotspotSwitch(), "OFF");
    EXPECT_EQ(f->getEthetnetSwitch(), "OFF");

    fakes.clearCalls();
    tapRow(page, 3);  // "Cafe Guest", open
    ASSERT_TRUE(waitFor([&] { return page->connected() == QLatin1String("Cafe Guest"); }));
    const Calls calls = fakes.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], (OpenWrtFakes::Call{"/sbin/uci", "set", "wireless.sta.ssid=Cafe Guest"}));
    EXPECT_EQ(calls[1], (OpenWrtFakes::Call{"/sbin/uci", "delete", "wireless.sta.key"}));
    EXPECT_EQ(calls[2], (OpenWrtFakes::Call{"/sbin/uci", "set", "wireless.sta.encryption=none"}));

    fakes.clearCalls();
    press(page, "switch_2");
    EXPECT_TRUE(page->isOff());
    EXPECT_EQ(window->networkMode, NETWORK_NONE);
    EXPECT_EQ(f->getWIFISwitch(), "OFF");
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/wifi", "down"}}));
}

// Start-up on the wire turns the radio off a while later; by then the user
// may have switched the station on, which that late radio-off must not undo.
TEST_F(NetworkScreens, TheWiresDelayedRadioOffKeepsAStationSwitchedOnSince)
{
    boot("OFF", "OFF", "ON");
    // The delayed radio-off, as start-up's timer delivers it, while the wire serves.
    fakes.clearCalls();
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "closeWIFIAp"));
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/wifi", "down"}}));

    press(openMenu(), "wifyMode");
    WIFIPage *page = WIFIPage::instWIFIPage;
    ASSERT_NE(page, nullptr);
    press(page, "switch_2");
    ASSERT_TRUE(waitFor([&] { return !page->isScanning() && page->shownSsids().size() > 1; }));
    ASSERT_EQ(window->networkMode, NETWORK_WIFI);
    fakes.clearCalls();
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "closeWIFIAp"));
    ASSERT_TRUE(toolsDone());
    EXPECT_TRUE(fakes.calls().empty());
    EXPECT_TRUE(NetworkHost::instance().wifi->staRunning());
}

// On the wire, start-up's network restart may outlast the radio-off's delay
// (its limit is far longer): the radio-off waits for its end, or the end of
// the restart would bring the radio back up.
TEST_F(NetworkScreens, TheWiresRadioOffFollowsASlowNetworkRestart)
{
    const std::string hold = fakes.stateDir() + "/hold-restart";
    struct Release {
        std::string path;
        ~Release() { std::remove(path.c_str()); }
    } release{hold};
    // The restart's limit (60 s, scaled) outlasts the hold: the restart ends
    // of itself, not killed at its limit.
    tessaro::ScopedTimeScale patient(0.5);
    std::ofstream(hold) << "1";
    boot("OFF", "OFF", "ON", false);
    const OpenWrtFakes::Call restart{"/etc/init.d/network", "restart"}, radioOff{"/sbin/wifi", "down"};
    ASSERT_TRUE(waitFor([&] { return fakes.calls() == Calls{restart}; }));
    ASSERT_EQ(window->networkMode, NETWORK_ETHERNET);
    // The delay ends, as start-up's timer delivers it, while the restart hangs.
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "closeWIFIAp"));
    // Nothing to wait for: a radio-off that does not wait would run now.
    EXPECT_FALSE(waitFor([&] { return fakes.calls().size() > 1; }, 2000));
    std::remove(hold.c_str());
    ASSERT_TRUE(toolsDone());
    const Calls calls = fakes.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], restart);
    // Start-up's own timer may have asked again meanwhile.
    EXPECT_TRUE(std::all_of(calls.begin() + 1, calls.end(), [&](const OpenWrtFakes::Call &c) { return c == radioOff; }));
    EXPECT_EQ(fakes.radio(), "down");
    EXPECT_EQ(window->networkMode, NETWORK_ETHERNET);
}

// Joining an open network shows "Connecting..." and leaves the GUI thread
// free while the tools run: the test (on the GUI thread) sees the notice while
// the network restart still hangs.
TEST_F(NetworkScreens, AnOpenJoinShowsConnectingWhileTheToolsRunOffTheScreen)
{
    boot("ON", "OFF", "OFF");
    WIFIPage *page = openStationPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownSsids().at(3), "Cafe Guest");
    const std::string hold = fakes.stateDir() + "/hold-restart";
    std::ofstream(hold) << "1";
    fakes.clearCalls();
    tapRow(page, 3);
    const OpenWrtFakes::Call restart{"/etc/init.d/network", "restart"};
    ASSERT_TRUE(waitFor([&] {
        const Calls c = fakes.calls();
        return std::find(c.begin(), c.end(), restart) != c.end();
    }));
    // The restart hangs until the file goes, and the screen is live meanwhile.
    ASSERT_NE(OneLableDialog::instOneLableDialog, nullptr);
    EXPECT_TRUE(OneLableDialog::instOneLableDialog->isVisible());
    auto *label = OneLableDialog::instOneLableDialog->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Connecting...");
    EXPECT_FALSE(child<QTableWidget>(page, "tableWidget")->isEnabled());
    shoot("wifi-connecting", {page});
    std::remove(hold.c_str());
    ASSERT_TRUE(waitFor([&] { return page->connected() == QLatin1String("Cafe Guest"); }));
    EXPECT_FALSE(OneLableDialog::instOneLableDialog->isVisible());
}

// Values from the air are checked like typed ones: a scanned name with a
// control character is never configured, and a WEP network is refused with
// a message rather than joined as an open one.
TEST_F(NetworkScreens, ScannedNamesWithControlCharactersAndWepAreRefused)
{
    auto cell = [](int n, const std::string &name, const char *encryption) {
        return "Cell 0" + std::to_string(n) + " - Address: 64:66:B3:10:20:0" + std::to_string(n) +
               "\n          ESSID: \"" + name + "\"\n          Signal: -50 dBm  Quality: " + std::to_string(70 - n) +
               "/70\n          Encryption: " + encryption + "\n\n";
    };
    fakes.setScan(cell(1, "Evil\tTab", "none") + cell(2, "Esc\x1b[0mape", "WPA2 PSK (CCMP)") +
                  cell(3, "Legacy WEP", "WEP Open System (NONE)"));
    boot("ON", "OFF", "OFF");
    WIFIPage *page = openStationPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownSsids(), (QStringList{"Choose a network", "Evil\tTab", "Esc\x1b[0mape", "Legacy WEP"}));
    const struct {
        int row;
        const char *notice;
    } cases[] = {
        {1, "Line ends and other control\ncharacters cannot be used"},
        {2, "Line ends and other control\ncharacters cannot be used"},
        {3, "WEP networks cannot\nbe joined"},
    };
    for (const auto &c : cases) {
        fakes.clearCalls();
        tapRow(page, c.row);
        ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; })) << c.row;
        EXPECT_EQ(noticeText(), c.notice);
        if (c.row == 3)
            shoot("wifi-wep-refused", {page});
        closeNotice();
        EXPECT_EQ(Keyboard::instKeyboard, nullptr);
        ASSERT_TRUE(toolsDone());
        EXPECT_TRUE(fakes.calls().empty()) << c.row;
    }
    EXPECT_EQ(fakes.uciGet("wireless.sta.ssid"), "");
}

// A double tap on a row that is not the connected one does nothing, and the
// list still answers the next single tap (and the one after it).
TEST_F(NetworkScreens, ADoubleTapThenASingleTap)
{
    boot("ON", "OFF", "OFF");
    WIFIPage *page = openStationPage();
    ASSERT_NE(page, nullptr);
    fakes.clearCalls();
    tapRow(page, 3);  // "Cafe Guest", open: a single tap would join it
    tapRow(page, 3);
    QTest::qWait(WIFIPage::kTapWindowMs + 200);
    EXPECT_EQ(Keyboard::instKeyboard, nullptr);
    EXPECT_TRUE(fakes.calls().empty());
    for (int i = 0; i < 2; ++i) {
        tapRow(page, 1);  // "Workshop", locked: its key is asked for
        ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; })) << i;
        Keyboard::instKeyboard->close();
        ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard == nullptr; }));
    }
}

// Two taps 200 ms apart reach the page as Qt's click and double click: they
// are one double tap. On the connected row it asks to forget it; on another
// network it does nothing.
TEST_F(NetworkScreens, TwoTapsCloseTogetherAreADoubleTap)
{
    boot("ON", "OFF", "OFF");
    WIFIPage *page = openStationPage();
    ASSERT_NE(page, nullptr);
    auto *table = child<QTableWidget>(page, "tableWidget");
    // Through the page's window, where Qt tells double clicks from clicks.
    auto tapTwice = [&](int row) {
        QWindow *window = page->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = table->viewport()->mapTo(page, table->visualItemRect(table->item(row, 1)).center());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QTest::mouseClick(window, Qt::LeftButton, {}, at, 200);
    };
    fakes.clearCalls();
    tapTwice(3);  // "Cafe Guest", open
    QTest::qWait(WIFIPage::kTapWindowMs + 200);
    EXPECT_TRUE(fakes.calls().empty());
    EXPECT_EQ(OneLableDialog::instOneLableDialog == nullptr || !OneLableDialog::instOneLableDialog->isVisible(), true);

    tapRow(page, 3);  // a single tap joins it
    ASSERT_TRUE(waitFor([&] { return page->connected() == QLatin1String("Cafe Guest"); }));
    ASSERT_EQ(page->shownSsids().first(), "Cafe Guest");
    QTimer back;
    bool asked = false;
    QObject::connect(&back, &QTimer::timeout, [&] {
        if (TwoButtonDialog::instTwoButtonDialog == nullptr || !TwoButtonDialog::instTwoButtonDialog->isVisible())
            return;
        back.stop();
        asked = true;
        TwoButtonDialog::instTwoButtonDialog->reject();
    });
    back.start(20);
    tapTwice(0);
    ASSERT_TRUE(waitFor([&] { return asked; }));
    QTest::qWait(WIFIPage::kTapWindowMs + 200);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);  // no "SSID has been connected"
    EXPECT_EQ(page->connected(), "Cafe Guest");
}

// A stored hotspot value with a control character is never written back.
TEST_F(NetworkScreens, StoredHotspotValuesWithControlCharactersAreNotWrittenBack)
{
    using namespace WIFINAMESPACE;
    runNetworkTool({kUciTool, "set", "wireless.ap.key=line-one\nline-two"}, kToolTimeoutMs);
    boot("OFF", "OFF", "OFF", false);
    press(openMenu(), "hotspotMode");
    WLanHotspot *hotspot = WLanHotspot::instWLanHotspot;
    ASSERT_NE(hotspot, nullptr);
    ASSERT_TRUE(waitFor([&] { return child<QToolButton>(hotspot, "setup")->isEnabled(); }));
    EXPECT_EQ(child<QLabel>(hotspot, "password")->text(), "");
    press(hotspot, "setup");
    fakes.clearCalls();
    press(hotspot, "save");
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/uci", "set", "wireless.ap.ssid=Tessaro3-2B3C"}, {"/sbin/uci", "commit"}}));
    EXPECT_EQ(fakes.uciGet("wireless.ap.key"), "line-one\nline-two");
    hotspot->close();
    ASSERT_TRUE(waitFor([] { return WLanHotspot::instWLanHotspot == nullptr; }));

    runNetworkTool({kUciTool, "set", "wireless.ap.ssid=Bad\x1bName"}, kToolTimeoutMs);
    press(Communicationmode::instCommunication, "hotspotMode");
    hotspot = WLanHotspot::instWLanHotspot;
    ASSERT_NE(hotspot, nullptr);
    ASSERT_TRUE(waitFor([&] { return child<QToolButton>(hotspot, "setup")->isEnabled(); }));
    press(hotspot, "setup");
    fakes.clearCalls();
    press(hotspot, "save");
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    EXPECT_EQ(noticeText(), "Line ends and other control\ncharacters cannot be used");
    ASSERT_TRUE(toolsDone());
    EXPECT_TRUE(fakes.calls().empty());
}

TEST_F(NetworkScreens, HotspotNameAndKeyAndSwitch)
{
    boot("OFF", "OFF", "OFF", false);
    Communicationmode *menu = openMenu();
    shoot("communication-mode", {menu});
    press(menu, "hotspotMode");
    WLanHotspot *hotspot = WLanHotspot::instWLanHotspot;
    ASSERT_NE(hotspot, nullptr);
    // The stored values are read off the GUI thread; set-up waits for them.
    EXPECT_TRUE(waitFor([&] { return child<QToolButton>(hotspot, "setup")->isEnabled(); }));
    EXPECT_EQ(child<QLabel>(hotspot, "name")->text(), "Tessaro3-2B3C");
    EXPECT_EQ(child<QLabel>(hotspot, "password")->text(), "********");
    EXPECT_EQ(hotspot->hotspotOff, 1);
    shoot("hotspot-view", {menu, hotspot});

    press(hotspot, "setup");
    EXPECT_EQ(hotspot->pageMode, 1);
    QTest::mousePress(child<QLabel>(hotspot, "name"), Qt::LeftButton);
    ASSERT_NE(Keyboard::instKeyboard, nullptr);
    Keyboard *keyboard = Keyboard::instKeyboard;
    // Eleven CJK characters are 33 bytes: the name keeps ten, whole.
    emit keyboard->sendData(QStringLiteral("name:打印机热点名称很长很长"));
    EXPECT_EQ(hotspot->editSsid, QStringLiteral("打印机热点名称很长很"));
    emit keyboard->sendData(QStringLiteral("name:   "));
    EXPECT_EQ(noticeText(), "The hotspot needs a name");
    closeNotice();
    emit keyboard->sendData(QStringLiteral("name:Printer \"A\"; $(reboot)"));
    emit keyboard->sendData(QStringLiteral("password:1234567"));
    EXPECT_EQ(noticeText(), "Password is\n less than 8 characters");
    closeNotice();
    emit keyboard->sendData(QStringLiteral("password:new-key-123"));
    keyboard->close();
    shoot("hotspot-setup", {menu, hotspot});

    fakes.clearCalls();
    press(hotspot, "save");
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/uci", "set", "wireless.ap.ssid=Printer \"A\"; $(reboot)"},
                                    {"/sbin/uci", "set", "wireless.ap.key=new-key-123"},
                                    {"/sbin/uci", "set", "wireless.ap.encryption=psk2"},
                                    {"/sbin/uci", "commit"}}));
    EXPECT_EQ(fakes.uciGet("wireless.ap.ssid"), "Printer \"A\"; $(reboot)");
    EXPECT_EQ(hotspot->pageMode, 0);

    fakes.clearCalls();
    press(hotspot, "switch_2");
    EXPECT_EQ(hotspot->hotspotOff, 0);
    EXPECT_EQ(window->networkMode, NETWORK_HOTSPOT);
    auto *f = FILESNAMESPACE::WIFISwitchFile();
    EXPECT_EQ(f->getHotspotSwitch(), "ON");
    EXPECT_EQ(f->getWIFISwitch(), "OFF");
    EXPECT_EQ(f->getEthetnetSwitch(), "OFF");
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), kHotspotLines);

    // Saving while it runs restarts it with the new values.
    press(hotspot, "setup");
    fakes.clearCalls();
    press(hotspot, "save");
    ASSERT_TRUE(toolsDone());
    const Calls calls = fakes.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - kHotspotLines.size() - 1], (OpenWrtFakes::Call{"/sbin/wifi", "down"}));
    EXPECT_EQ(Calls(calls.end() - kHotspotLines.size(), calls.end()), kHotspotLines);
    tick();
    EXPECT_EQ(window->statusIcon("wifi_status"), "top_Hotspot.png");
    shoot("hotspot-on", {hotspot});

    press(hotspot, "switch_2");
    EXPECT_EQ(window->networkMode, NETWORK_NONE);
    EXPECT_EQ(f->getHotspotSwitch(), "OFF");
}

TEST_F(NetworkScreens, EthernetScreenMakesTheWireTheNetwork)
{
    boot("ON", "OFF", "OFF");
    Communicationmode *menu = openMenu();
    fakes.clearCalls();
    press(menu, "ethernetMode");
    Ethernet *ethernet = Ethernet::instEthernet;
    ASSERT_NE(ethernet, nullptr);
    EXPECT_EQ(window->networkMode, NETWORK_ETHERNET);
    auto *f = FILESNAMESPACE::WIFISwitchFile();
    EXPECT_EQ(f->getWIFISwitch(), "OFF");
    EXPECT_EQ(f->getHotspotSwitch(), "OFF");
    EXPECT_EQ(f->getEthetnetSwitch(), "ON");
    EXPECT_EQ(child<QLabel>(ethernet, "labelConnectedStatus")->text(), "Please connect the cable");
    shoot("ethernet-no-cable", {ethernet});
    // 100 ms later the wired WAN is configured and the network restarted.
    ASSERT_TRUE(waitFor([&] {
        const Calls c = fakes.calls();
        return !c.empty() && c.back() == OpenWrtFakes::Call{"/etc/init.d/network", "restart"};
    }));
    const Calls want = {
        {"/sbin/wifi", "down"},
        {"/sbin/uci", "set", "wireless.radio0.linkit_mode=ap"}, {"/sbin/uci", "set", "wireless.sta.network=wan"},
        {"/sbin/uci", "set", "dhcp.lan.ignore=0"}, {"/sbin/uci", "set", "network.lan.proto=static"},
        {"/sbin/uci", "delete", "network.lan.ifname"}, {"/sbin/uci", "set", "network.wan=interface"},
        {"/sbin/uci", "set", "network.wan.proto=dhcp"}, {"/sbin/uci", "set", "network.wan.ifname=eth0"},
        {"/sbin/uci", "commit"}, {"/etc/init.d/network", "restart"},
    };
    ASSERT_TRUE(toolsDone());
    EXPECT_EQ(fakes.calls(), want);
    tick();
    EXPECT_EQ(window->getEthernetIp(), "192.168.1.77");
    ASSERT_TRUE(waitFor([&] { return child<QLabel>(ethernet, "labelConnectedStatus")->text() == "192.168.1.77"; }));
    EXPECT_TRUE(child<QToolButton>(ethernet, "connectedStatus")->isVisible());
    shoot("ethernet-address", {ethernet});
    press(ethernet, "back");
    ASSERT_TRUE(waitFor([] { return Ethernet::instEthernet == nullptr; }));
    EXPECT_EQ(window->networkMode, NETWORK_ETHERNET);
}

// A check while the controller is busy (a network restart that hangs) still
// switches the radio off: once the restart is over, even with the screen gone.
TEST_F(NetworkScreens, AnEthernetCheckDuringAHangingRestartStillSwitchesTheRadioOff)
{
    boot("OFF", "OFF", "ON");
    Communicationmode *menu = openMenu();
    press(menu, "ethernetMode");
    QPointer<Ethernet> ethernet = Ethernet::instEthernet;
    ASSERT_FALSE(ethernet.isNull());
    ASSERT_TRUE(toolsDone());
    tick();
    ASSERT_TRUE(waitFor([&] { return child<QLabel>(ethernet, "labelConnectedStatus")->text() == "192.168.1.77"; }));
    ASSERT_TRUE(toolsDone());

    const std::string hold = fakes.stateDir() + "/hold-restart";
    std::ofstream(hold) << "1";
    fakes.clearCalls();
    ethernet->connectedEthernet();  // its restart hangs until the file goes
    const OpenWrtFakes::Call restart{"/etc/init.d/network", "restart"}, radioOff{"/sbin/wifi", "down"};
    ASSERT_TRUE(waitFor([&] {
        const Calls c = fakes.calls();
        return std::find(c.begin(), c.end(), restart) != c.end();
    }));
    ethernet->changeConnectedStatus();  // a check while the controller is busy
    press(ethernet, "back");
    ASSERT_TRUE(waitFor([&] { return ethernet.isNull(); }));
    std::remove(hold.c_str());
    ASSERT_TRUE(toolsDone());
    const Calls c = fakes.calls();
    const auto at = std::find(c.begin(), c.end(), restart);
    EXPECT_NE(std::find(at, c.end(), radioOff), c.end()) << "no wifi down after the restart";
}

TEST_F(NetworkScreens, CloudEntryWantsTheNetworkAndBackClosesOnce)
{
    boot("OFF", "OFF", "OFF", false);
    Communicationmode *menu = openMenu();
    press(menu, "cloudMode");
    OneButtonDialog *first = OneButtonDialog::instOneButtonDialog;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(noticeText(), "Please connect to\nthe network");
    press(menu, "cloudMode");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, first);
    shoot("communication-mode-offline", {menu});
    // Pressing WIFI twice makes one page.
    press(menu, "wifyMode");
    WIFIPage *page = WIFIPage::instWIFIPage;
    press(menu, "wifyMode");
    EXPECT_EQ(WIFIPage::instWIFIPage, page);
    page->close();
    QPointer<Communicationmode> alive(menu);
    press(menu, "back");
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_EQ(Communicationmode::instCommunication, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

// The menus on the way (Tools, and Setting's three pages) and every network
// screen (the station page off and listing) in each language: no caption is
// cut, and a picture of each.
TEST_F(NetworkScreens, ScreensInEveryLanguage)
{
    boot("ON", "OFF", "OFF");
    for (const char *key : labelfit::kLanguageKeys) {
        SCOPED_TRACE(key);
        labelfit::ScopedLanguage language(key);
        ASSERT_TRUE(language.loaded());
        const QString prefix = QString::fromLatin1(key) + QLatin1Char('-');
        Communicationmode *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QPointer<Tools> tools = Tools::instTools;
        if (std::string(key) == "chinese-cn")
            EXPECT_EQ(child<QToolButton>(menu, "ethernetMode")->text(), QStringLiteral("以太网"));
        EXPECT_EQ(labelfit::cutReport(tools), "");
        shoot(prefix + "tools", {tools});

        press(tools, "showSetting");
        QPointer<Setting> setting = Setting::instSetting;
        ASSERT_FALSE(setting.isNull());
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(labelfit::cutReport(setting), "") << "page " << i;
            shoot(prefix + QStringLiteral("setting-%1").arg(i), {tools, setting});
            press(setting, "down");
        }
        setting->close();

        EXPECT_EQ(labelfit::cutReport(menu), "");
        shoot(prefix + "communication-mode", {menu});
        press(menu, "wifyMode");
        WIFIPage *page = WIFIPage::instWIFIPage;
        ASSERT_NE(page, nullptr);
        if (NetworkHost::instance().mode() != NETWORK_MODE_WIFI) {
            // The last language's Ethernet screen took the network: the station page is off.
            EXPECT_EQ(labelfit::cutReport(page), "");
            shoot(prefix + "wifi-off", {menu, page});
            press(page, "switch_2");
        }
        ASSERT_TRUE(waitFor([&] { return !page->isScanning() && !page->shownSsids().isEmpty(); }));
        EXPECT_EQ(labelfit::cutReport(page), "");
        shoot(prefix + "wifi-list", {menu, page});
        {
            // The signal icons stay on the screen whatever the language's font.
            auto *table = page->findChild<QTableWidget *>("tableWidget");
            EXPECT_LE(table->columnViewportPosition(2) + table->columnWidth(2), table->viewport()->width()) << qPrintable(prefix);
        }
        page->close();
        press(menu, "hotspotMode");
        EXPECT_EQ(labelfit::cutReport(WLanHotspot::instWLanHotspot), "");
        shoot(prefix + "hotspot-view", {menu, WLanHotspot::instWLanHotspot});
        WLanHotspot::instWLanHotspot->close();
        press(menu, "ethernetMode");
        QPointer<Ethernet> ethernet = Ethernet::instEthernet;
        ASSERT_FALSE(ethernet.isNull());
        EXPECT_EQ(labelfit::cutReport(ethernet), "");
        shoot(prefix + "ethernet", {menu, ethernet});
        press(menu, "cloudMode");
        shoot(prefix + "cloud-offline", {menu, ethernet});
        closeNotice();
        ethernet->close();
        menu->close();
        tools->close();
        ASSERT_TRUE(waitFor([&] {
            return setting.isNull() && ethernet.isNull() && tools.isNull() && Communicationmode::instCommunication == nullptr &&
                   WIFIPage::instWIFIPage == nullptr && WLanHotspot::instWLanHotspot == nullptr;
        }));
    }
}
