// The Wi-Fi controller against the fake network tools: the exact commands of
// each operation from the tools' call log, the connection watch, and that no
// key reaches the log.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "log/log.h"
#include "openwrtfakes.h"
#include "testroot.h"
#include "wifi/Wifi.h"
#include "wifi/networktools.h"

using namespace WIFINAMESPACE;
using Calls = std::vector<OpenWrtFakes::Call>;

namespace {

// The tests compare this list in full, so the order counts as well. uci only stages what is set
// until the commit, which is why the commit stands before the network restart that reads the
// configuration.
const Calls kStationLines = {
    {"/sbin/uci", "set", "wireless.sta.disabled=0"},
    {"/sbin/uci", "set", "wireless.radio0.linkit_mode=sta"},
    {"/sbin/uci", "set", "wireless.sta.network=wan"},
    {"/sbin/uci", "set", "network.wan=interface"},
    {"/sbin/uci", "set", "network.wan.ifname=apcli0"},
    {"/sbin/uci", "set", "network.wan.proto=dhcp"},
    {"/sbin/uci", "set", "dhcp.lan.ignore=0"},
    {"/sbin/uci", "set", "network.lan.proto=static"},
    {"/sbin/uci", "set", "network.lan.ifname=eth0"},
    {"/sbin/uci", "commit"},
    {"/etc/init.d/network", "restart"},
    {"/usr/bin/killall", "ap_client"},
};

// The two modes swap the wired port: the station has eth0 in lan and apcli0 as wan, while the
// hotspot deletes the lan interface name and gives eth0 to wan. The "down" that precedes these
// lines when switching is added by the tests.
const Calls kHotspotLines = {
    {"/sbin/wifi", "up"},
    {"/sbin/uci", "set", "network.lan.ipaddr=10.10.100.254"},
    {"/sbin/uci", "set", "wireless.radio0.linkit_mode=ap"},
    {"/sbin/uci", "set", "wireless.sta.network=wan"},
    {"/sbin/uci", "set", "dhcp.lan.ignore=0"},
    {"/sbin/uci", "set", "network.lan.proto=static"},
    {"/sbin/uci", "delete", "network.lan.ifname"},
    {"/sbin/uci", "set", "network.wan=interface"},
    {"/sbin/uci", "set", "network.wan.ifname=eth0"},
    {"/sbin/uci", "set", "network.wan.proto=dhcp"},
    {"/sbin/uci", "commit"},
    {"/etc/init.d/network", "restart"},
};

// Strings several lists into one expected log, in the order given.
Calls join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The two reports of the watch, as they arrive on the monitor thread.
class Reports {
public:
    // A direct connection runs the lambda on the thread that emits, so reports arrive without an
    // event loop in the test. It also means that add runs beside the test thread, hence the mutex.
    explicit Reports(Wifi &wifi)
    {
        QObject::connect(&wifi, &Wifi::sig_wificonnectSuccess, &wifi, [this](QString s) { add("ok:" + s); }, Qt::DirectConnection);
        QObject::connect(&wifi, &Wifi::sig_wificonnectFailed, &wifi, [this](QString s) { add("failed:" + s); }, Qt::DirectConnection);
    }
    // Returns true once at least n reports have come in all, so one that arrived before the call
    // counts too. False means that the time ran out.
    bool waitFor(size_t n, int ms = 30000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_seen.size() >= n; });
    }
    // Hands out a copy made under the lock, so the caller can look at it while further reports
    // arrive.
    std::vector<QString> seen()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_seen;
    }

private:
    void add(const QString &s)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_seen.push_back(s);
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<QString> m_seen;
};

// The order of the members matters: the fakes are built from the path of root, and wifi is
// destroyed first, while the fakes and the folder still exist.
class WifiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fakes.installed()) << fakes.installError(); }
    TestRoot root;
    OpenWrtFakes fakes{root.path()};
    Wifi wifi{"/usr/bin/iwinfo", "apcli0"};
};

}  // namespace

TEST_F(WifiTest, StationStartConfiguresOnceAndHotspotStartLeavesIt)
{
    // 1 is success for the start and stop calls, unlike wifiConnect, where it is 0.
    EXPECT_EQ(wifi.wifiStaStart(), 1);
    EXPECT_EQ(fakes.calls(), kStationLines);
    EXPECT_TRUE(wifi.staRunning());
    EXPECT_TRUE(wifi.monitorRunning());
    // The log grows with every command, so it is emptied before each step that is compared in
    // full.
    fakes.clearCalls();
    EXPECT_EQ(wifi.wifiStaStart(), 1);  // already running: nothing runs
    EXPECT_TRUE(fakes.calls().empty());

    // Starting the hotspot ends the station and its watch. The radio goes down before the new
    // configuration is written.
    EXPECT_EQ(wifi.wifiApStart(), 1);
    EXPECT_EQ(fakes.calls(), join({{{"/sbin/wifi", "down"}}, kHotspotLines}));
    EXPECT_FALSE(wifi.staRunning());
    EXPECT_FALSE(wifi.monitorRunning());
    EXPECT_TRUE(wifi.apRunning());
    EXPECT_EQ(fakes.uciGet("wireless.radio0.linkit_mode"), "ap");

    fakes.clearCalls();
    EXPECT_EQ(wifi.wifiStaStart(), 1);  // the hotspot goes first
    EXPECT_EQ(fakes.calls(), join({{{"/sbin/wifi", "down"}}, kStationLines}));
    EXPECT_FALSE(wifi.apRunning());
    EXPECT_EQ(wifi.wifiStaStop(), 1);
    // The hotspot is already off at this point, and stopping it still counts as success.
    EXPECT_EQ(wifi.wifiApStop(), 1);
}

TEST_F(WifiTest, StationStartOnAnInterfaceWithAnAddressRunsNothing)
{
    // The interface has an address before the station starts. The start then leaves the
    // configuration alone but still begins the watch.
    fakes.setNetif("apcli0 192.168.50.23 9C:65:F9:1A:2B:3C\n");
    Reports reports(wifi);
    EXPECT_EQ(wifi.wifiStaStart(), 1);
    EXPECT_TRUE(fakes.calls().empty());
    EXPECT_TRUE(wifi.monitorRunning());
    // -1 means that no connection is being waited for.
    EXPECT_EQ(wifi.connectCountdown(), -1);
    // Gives the monitor thread a moment in which it could report wrongly. An address that nobody
    // asked for through wifiConnect must not be announced.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(reports.seen().empty());
    EXPECT_EQ(wifi.getCurConnect(), QString());  // nothing configured: uci prints nothing
}

TEST_F(WifiTest, ConnectPassesNameAndKeyWholeAndReportsTheAddress)
{
    // Quotes, blanks, ";", "$" and a command substitution stay data.
    const std::string ssid = "Lab \"B\"; $(touch /tmp/x) 工作室";
    const std::string key = "pa'ss;$HOME `id`";
    // The fake network accepts this exact key with psk2 only, so the success report further down
    // also shows that the key arrived unchanged.
    QJsonObject net{{"key", QString::fromStdString(key)}, {"accepts", QJsonArray{"psk2"}}};
    fakes.setNetworks(QJsonDocument(QJsonObject{{QString::fromStdString(ssid), net}}).toJson().toStdString());
    Reports reports(wifi);
    // -1 is the answer while the station is not running, before any value is written.
    EXPECT_EQ(wifi.wifiConnect(ssid, key, "psk2"), -1);  // no station mode: nothing runs
    EXPECT_TRUE(fakes.calls().empty());

    ASSERT_EQ(wifi.wifiStaStart(), 1);
    fakes.clearCalls();
    EXPECT_EQ(wifi.wifiConnect(ssid, key, "psk2"), 0);
    // The first commit ends the storing of name, key and encryption, as addSsid does by itself in
    // a later test. The second belongs to the commit, restart and killall that also end a station
    // start.
    const Calls want = {
        {"/sbin/uci", "set", "wireless.sta.ssid=" + ssid},
        {"/sbin/uci", "set", "wireless.sta.key=" + key},
        {"/sbin/uci", "set", "wireless.sta.encryption=psk2"},
        {"/sbin/uci", "commit"},
        {"/sbin/uci", "commit"},
        {"/etc/init.d/network", "restart"},
        {"/usr/bin/killall", "ap_client"},
    };
    EXPECT_EQ(fakes.calls(), want);
    EXPECT_EQ(fakes.uciGet("wireless.sta.ssid"), ssid);
    EXPECT_EQ(fakes.uciGet("wireless.sta.key"), key);
    // The report comes from the monitor thread, some time after wifiConnect has returned.
    ASSERT_TRUE(reports.waitFor(1));
    EXPECT_EQ(reports.seen().front(), "ok:" + QString::fromStdString(ssid));
    EXPECT_EQ(wifi.connectCountdown(), -1);
    // The name comes back with the line break that uci prints after it, so a caller that compares
    // names has to allow for it.
    EXPECT_EQ(wifi.getCurConnect(), QString::fromStdString(ssid + "\n"));
}

TEST_F(WifiTest, AWatchThatNeverGetsAnAddressForgetsTheNetwork)
{
    Reports reports(wifi);
    ASSERT_EQ(wifi.wifiStaStart(), 1);
    fakes.clearCalls();
    // 0 says only that the commands ran. Whether the network was joined is known from the later
    // report.
    ASSERT_EQ(wifi.wifiConnect("Nobody", "wrongkey1", "psk2"), 0);
    ASSERT_TRUE(reports.waitFor(1));
    EXPECT_EQ(reports.seen(), std::vector<QString>{"failed:Nobody"});
    // The removal follows the report on the monitor thread.
    for (int i = 0; i < 600 && fakes.calls().back() != OpenWrtFakes::Call{"/sbin/uci", "commit"}; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // One snapshot is used for both the size check and the tail, so a command logged meanwhile
    // cannot shift the range. The size is checked first because end() - 3 needs three entries.
    const Calls calls = fakes.calls();
    ASSERT_GE(calls.size(), 3u);
    const Calls tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (Calls{{"/sbin/uci", "delete", "wireless.sta.ssid"},
                           {"/sbin/uci", "delete", "wireless.sta.key"},
                           {"/sbin/uci", "commit"}}));
    // Removing the stored name keeps the station from trying the failed network again.
    EXPECT_EQ(fakes.uciGet("wireless.sta.ssid"), "");
    EXPECT_EQ(wifi.connectCountdown(), -1);
}

TEST_F(WifiTest, StationConfigurationAndHotspotConfiguration)
{
    fakes.clearCalls();
    // An empty key makes the network an open one: the stored key is deleted and the encryption
    // becomes "none", whatever was passed.
    wifi.addSsid(QStringLiteral("Open"), QString(), QStringLiteral("psk2"));
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/uci", "set", "wireless.sta.ssid=Open"},
                                    {"/sbin/uci", "delete", "wireless.sta.key"},
                                    {"/sbin/uci", "set", "wireless.sta.encryption=none"},
                                    {"/sbin/uci", "commit"}}));
    // A hotspot key shorter than eight characters, the least WPA allows, is left out: "1234567"
    // has seven, so only the name is written and the call still returns 1. "12345678" is the
    // shortest that is stored, together with its encryption.
    struct Case {
        std::string key;
        Calls want;
    } cases[] = {
        {"1234567", {{"/sbin/uci", "set", "wireless.ap.ssid=Printer \"A\""}, {"/sbin/uci", "commit"}}},
        {"", {{"/sbin/uci", "set", "wireless.ap.ssid=Printer \"A\""}, {"/sbin/uci", "commit"}}},
        {"12345678",
         {{"/sbin/uci", "set", "wireless.ap.ssid=Printer \"A\""},
          {"/sbin/uci", "set", "wireless.ap.key=12345678"},
          {"/sbin/uci", "set", "wireless.ap.encryption=psk2"},
          {"/sbin/uci", "commit"}}},
    };
    for (const Case &c : cases) {
        fakes.clearCalls();
        EXPECT_EQ(wifi.wifiApConfig("Printer \"A\"", c.key), 1);
        EXPECT_EQ(fakes.calls(), c.want) << c.key;
    }
    fakes.clearCalls();
    // Neither argument appears in the commands: the one stored station entry is deleted whatever
    // names are given.
    EXPECT_EQ(wifi.removeSsid(QStringLiteral("x"), QStringLiteral("y")), 0);
    EXPECT_EQ(fakes.calls(), (Calls{{"/sbin/uci", "delete", "wireless.sta.ssid"},
                                    {"/sbin/uci", "delete", "wireless.sta.key"},
                                    {"/sbin/uci", "commit"}}));
}

// Whatever a value's source (a scanned name, a stored hotspot value, a typed
// key), one with a control character never reaches uci, and a key never goes
// with an encryption the station cannot join with (WEP, or "none").
TEST_F(WifiTest, EveryValueThatReachesUciIsChecked)
{
    // The station has to run first, or wifiConnect would answer -1 before it looked at the values.
    ASSERT_EQ(wifi.wifiStaStart(), 1);
    // U+0085 takes two bytes in UTF-8, so a test for single bytes below 0x20 would miss it. The C1
    // controls end at U+009F, just before the no-break space that the last check of this test lets
    // pass.
    const struct {
        std::string ssid, key, encryption;
    } refused[] = {
        {"Evil\tTab", "", "none"},
        {"Esc\x1b[2Jape", "", "none"},
        {"Next\xc2\x85Line", "", "none"},  // U+0085, a C1 control
        {"Workshop", "printer\n2024", "psk2"},
        {"Legacy WEP", "abcdefghijklm", "wep"},
        {"Legacy WEP", "abcdefghijklm", "none"},
    };
    for (const auto &c : refused) {
        fakes.clearCalls();
        // -2 marks a refused value, apart from the -1 for a station that is not running.
        EXPECT_EQ(wifi.wifiConnect(c.ssid, c.key, c.encryption), -2) << c.ssid;
        EXPECT_TRUE(fakes.calls().empty()) << c.ssid;
    }
    fakes.clearCalls();
    // This key is long enough, so the line break alone is the reason for the refusal. Here 0 means
    // refused and 1 accepted.
    EXPECT_EQ(wifi.wifiApConfig("Printer", "stored\nkey-1234"), 0);
    EXPECT_EQ(wifi.wifiApConfig("Print\ter", "12345678"), 0);
    EXPECT_TRUE(fakes.calls().empty());
    // The check also sits in uciSet itself, so a caller that goes there directly is covered. The
    // program is not even started.
    EXPECT_FALSE(uciSet("wireless.sta.ssid", "a\rb").started);
    EXPECT_EQ(wifi.addSsid(QStringLiteral("Evil\tTab"), QStringLiteral("12345678"), QStringLiteral("psk2")), 0);
    EXPECT_TRUE(fakes.calls().empty());
    // Text beyond ASCII is no control character.
    EXPECT_FALSE(hasControlBytes("工作室 \xc2\xa0" "Caf\xc3\xa9"));
}

TEST_F(WifiTest, AStoppedWatchGoesOnAtTheNextStationStart)
{
    Reports reports(wifi);
    fakes.setNetworks("{}");  // nobody answers until the test says so
    ASSERT_EQ(wifi.wifiStaStart(), 1);
    ASSERT_EQ(wifi.wifiConnect("Workshop", "printer-2024", "psk2"), 0);
    EXPECT_EQ(wifi.wifiStaStop(), 1);
    // A stopped watch keeps its countdown. Had it been given up, the value would be -1.
    const int left = wifi.connectCountdown();
    EXPECT_GE(left, 0);
    // The address appears while no watch is running, so only the next start can notice it. That
    // start must still know which name it was waiting for.
    fakes.setNetif("apcli0 192.168.50.23 9C:65:F9:1A:2B:3C\n");
    ASSERT_EQ(wifi.wifiStaStart(), 1);
    ASSERT_TRUE(reports.waitFor(1));
    EXPECT_EQ(reports.seen().front(), QStringLiteral("ok:Workshop"));
}

TEST_F(WifiTest, ScanRunsTheToolAtItsFixedPath)
{
    std::list<wifi_ap_t> list;
    fakes.clearCalls();
    ASSERT_EQ(wifi.scan(list), 0);
    EXPECT_EQ(fakes.calls(), (Calls{{"/usr/bin/iwinfo", "apcli0", "scan"}}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().ssid, "Workshop");
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const wifi_ap_t &a) { return a.ssid == "工作室网络"; }));

    Wifi missing("/usr/bin/no-such-scan", "apcli0");
    // A record is put in so that the list is surely not empty, and the check below proves that a
    // failed scan clears old results.
    list.push_back(wifi_ap_t());
    EXPECT_EQ(missing.scan(list), -1);
    EXPECT_TRUE(list.empty());
}

TEST_F(WifiTest, NoKeyReachesTheLog)
{
    const QString dir = QString::fromStdString(root.path());
    Log log(dir.toLocal8Bit().constData(), "printpanel.log", kLogSizeLimit, kLogKeptFiles);
    ASSERT_EQ(log.openLog(), 0);
    // The log and the message handler are global to the program, so both are kept here and put
    // back before the local log is closed.
    Log *before = logFlag;
    logFlag = &log;
    Log::logType = 0;
    QtMessageHandler previous = qInstallMessageHandler(onShowMsg);

    const std::string key = "SecretKey-4711";
    ASSERT_EQ(wifi.wifiStaStart(), 1);
    ASSERT_EQ(wifi.wifiConnect("Workshop", key, "psk2"), 0);
    // Both keys have at least eight characters, so they are really passed to uci and had a chance
    // to be logged.
    wifi.wifiApConfig("Printer", "ApSecret-0815");
    wifi.wifiStaStop();

    qInstallMessageHandler(previous);
    logFlag = before;
    log.closeLog();
    QFile f(dir + "/printpanel.log");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Shows that the command did reach the log with its key masked. Without this, the two checks
    // below would pass on an empty file.
    EXPECT_TRUE(text.contains("wireless.sta.key=***")) << text.toStdString();
    EXPECT_FALSE(text.contains("SecretKey-4711"));
    EXPECT_FALSE(text.contains("ApSecret-0815"));
    // Masking goes by the setting's name, not by its value: what follows "key=" is hidden, and the
    // network name stays readable.
    EXPECT_EQ(describeForLog({"/sbin/uci", "set", "wireless.ap.key=abc", "wireless.ap.ssid=k"}),
              "/sbin/uci set wireless.ap.key=*** wireless.ap.ssid=k");
}
