// The cloud clients as start-up wires them to the main window: only the
// chosen cloud contacts its service once the internet is first reached; the
// selection's screens switch from one cloud to another; a cloud's job enters
// through the remote print entry and closes the pages of the other
// libraries; the factory reset's stop waits for Polar Cloud's unregistration
// at most its time; the clients end before the window. The services are local:
// the scripted Polar Cloud service, and listeners that record each connection
// for the others. The test runs in a network namespace of its own with an
// address on eth0, so the main window sees a network; elsewhere it skips.
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QPainter>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "Dialog/clouddownloadprogress.h"
#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/onebuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/mainwindowhost.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/cloud/cloudselect.h"
#include "UI/cloud/polarconfig.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/info/about.h"
#include "UI/kit/language.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "TestHttpsServer.h"
#include "UI/plimm/plimmconfig.h"
#include "boardchannel.h"
#include "cloudprinter/myminifactory/MyMiniFactory.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "cloudprinter/polar/polarclient.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "polarpeer.h"
#include "resources/resources.h"

namespace {

namespace fs = std::filesystem;

// A service that only records who connects: each connection is counted and
// closed at once, so a client's request fails fast and it retries.
class RecordingListener {
public:
    RecordingListener()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++m_connections;
                s->abort();
                s->deleteLater();
            }
        });
    }
    int connections() const { return m_connections; }
    // Counts the connections already made but not yet taken by the event loop:
    // a client deleted a moment ago may have left one in the queue.
    void drain()
    {
        bool timedOut = false;
        while (m_server.waitForNewConnection(0, &timedOut) && !timedOut) {
        }
    }
    std::string url(const char *scheme = "https") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_server.serverPort());
    }

private:
    QTcpServer m_server;
    std::atomic<int> m_connections{0};
};

bool waitFor(const std::function<bool()> &done, int ms = 30000) { return QTest::qWaitFor(done, ms); }

// The screen as the user sees it: the main window with a dialog over it.
void shootScreen(QWidget *window, QWidget *top, const QString &name)
{
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    QPixmap screen = window->grab();
    QPainter p(&screen);
    p.drawPixmap(top->size() == window->size() ? QPoint(0, 0) : top->pos(), top->grab());
    p.end();
    fs::create_directories(dir);
    screen.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

std::string workDir(const std::string &name)
{
    return fs::current_path().string() + "/cloudwiring-" + std::to_string(::getpid()) + "-" + name;
}

class CloudWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        polartest::testAuthority(workDir("ca"));
        const std::string keys = polartest::deviceKeyPair(tessaro::rootPath("/opt"));
        if (!keys.empty())
            ADD_FAILURE() << keys;
    }

    void SetUp() override
    {
        using namespace FILESNAMESPACE;
        CloudSwitchFile()->setCloudSwitch("OFF");
        PolarConfigSaveFile()->setPolarSwitch("OFF");
        PolarConfigSaveFile()->setPolarSerialNo("");
        MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch("OFF");
        MyMiniFactoryConfigSaveFile()->setMyMiniFactoryToken("");
        RegistrationCodeSaveFile()->removeRegistrationCode();
        // The network as the user set it: Ethernet.
        WIFISwitchFile()->setWIFISwitch("OFF");
        WIFISwitchFile()->setHotsPotSwitch("OFF");
        WIFISwitchFile()->setEthetnetSwitch("ON");
        ::setenv("TESSARO_PLIMM_URL", plimm.url().c_str(), 1);
        ::setenv(PolarClient::kUrlEnv, polar.url().c_str(), 1);
        ::setenv(PolarClient::kProtocolEnv, "4", 1);
        std::ofstream(tessaro::rootPath(myminifactory::kEnvironmentFile))
            << "service=" << mmfService.url() << "\nbroker=" << mmfBroker.url("tcp") << "\n";
    }

    void TearDown() override
    {
        if (window != nullptr)
            exitAsStartUpDoes();
    }

    // The main window and the wiring as start-up installs them.
    void makeWindow() { window = showWiredMainWindow(); }

    // An address on eth0 and the internet reached: the status tick starts the
    // first-online actions, and two seconds later the clouds. False where this
    // process has no eth0 with an address.
    bool goOnline()
    {
        window->networkMode = NETWORK_ETHERNET;
        window->setInternetReachable(true);
        QMetaObject::invokeMethod(window, "updateStatus");
        return window->getNetworkConnectedStatus();
    }

    // The end of printPanelMain: the other screens, the clients, the window.
    void exitAsStartUpDoes()
    {
        closeWiredMainWindow(window);
        window = nullptr;
        EXPECT_EQ(cloudClients().plimm, nullptr);
    }

    // A printer that Polar Cloud knows: its serial number stored and its key known to the service.
    void registeredAtPolar(polartest::PolarPeer &peer)
    {
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSerialNo("ZT000001");
        Json::Value keys;
        std::ifstream in(tessaro::rootPath("/opt/key.pub"));
        keys["keys"]["ZT000001"] = std::string(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(peer.config(Json::FastWriter().write(keys)));
        ::setenv(PolarClient::kUrlEnv, peer.url().c_str(), 1);
    }

    std::unique_ptr<polartest::PolarPeer> startPolarPeer(const std::string &name)
    {
        auto peer = std::make_unique<polartest::PolarPeer>(workDir(name), polartest::PolarPeer::Options());
        EXPECT_TRUE(peer->start()) << peer->error();
        return peer;
    }

public:
    tessaro::ScopedTimeScale fast{0.02};
    RecordingListener plimm, polar, mmfService, mmfBroker;
    MainWindow *window = nullptr;
};

TEST_F(CloudWiringTest, OnlyTheChosenCloudContactsItsServiceOnceOnline)
{
    struct Case {
        const char *name;
        std::function<void()> choose;
        CloudChoice choice;
        RecordingListener CloudWiringTest::*service;
    } cases[] = {
        {"maker", [] { FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("ON"); }, CloudChoice::Plimm,
         &CloudWiringTest::plimm},
        {"polar", [] { FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON"); }, CloudChoice::Polar,
         &CloudWiringTest::polar},
        {"myminifactory", [] { FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch("ON"); },
         CloudChoice::MyMiniFactory, &CloudWiringTest::mmfService},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.choose();
        EXPECT_EQ(chosenCloud(), c.choice);
        for (RecordingListener *l : {&plimm, &polar, &mmfService, &mmfBroker})
            l->drain();
        const int before[] = {plimm.connections(), polar.connections(), mmfService.connections(),
                              mmfBroker.connections()};
        makeWindow();
        ASSERT_NE(cloudClients().plimm, nullptr);
        if (!goOnline())
            GTEST_SKIP() << "no eth0 with an address here (the test runs in a namespace of its own under CTest)";
        RecordingListener &chosen = this->*c.service;
        const int chosenBefore = &chosen == &plimm ? before[0] : &chosen == &polar ? before[1] : before[2];
        // The chosen service hears from its client (the first-online thread started it).
        ASSERT_TRUE(waitFor([&] { return chosen.connections() > chosenBefore; })) << c.name;
        const int after[] = {plimm.connections(), polar.connections(), mmfService.connections(),
                             mmfBroker.connections()};
        const RecordingListener *all[] = {&plimm, &polar, &mmfService, &mmfBroker};
        for (int i = 0; i < 4; ++i)
            if (all[i] != &chosen)
                EXPECT_EQ(after[i], before[i]) << "service " << i << " was contacted";
        exitAsStartUpDoes();  // with the chosen client still trying
    }
    // Nothing chosen: the first-online actions start no cloud.
    SetUp();
    makeWindow();
    ASSERT_TRUE(goOnline());
    ASSERT_TRUE(waitFor([&] { return window->startCloudPrinter != nullptr; }));
    for (RecordingListener *l : {&plimm, &polar, &mmfService})
        l->drain();
    const int before = plimm.connections() + polar.connections() + mmfService.connections();
    std::thread firstOnline([this] { window->startCloudPrinter(); });
    firstOnline.join();
    QTest::qWait(50);
    EXPECT_EQ(plimm.connections() + polar.connections() + mmfService.connections(), before);
}

// The maker's cloud chosen, against its local service: it registers once
// online, runs (the cloud icon's state), reports, and hears the busy marks of
// the service pages.
TEST_F(CloudWiringTest, TheChosenMakerCloudRegistersRunsAndReports)
{
    testhttps::TestHttpsServer service(workDir("maker"), PLIMM_SERVICE_SCRIPT);
    ASSERT_TRUE(service.ok()) << service.error();
    // One bundle for both local authorities (Polar Cloud's and this service's).
    const std::string polarCa = std::getenv("TESSARO_CA_BUNDLE");
    const std::string bundle = workDir("bundle.pem");
    {
        std::ofstream out(bundle, std::ios::binary);
        for (const std::string &ca : {polarCa, service.caPath()})
            out << std::ifstream(ca, std::ios::binary).rdbuf();
    }
    ::setenv("TESSARO_CA_BUNDLE", bundle.c_str(), 1);
    ::setenv("TESSARO_PLIMM_URL", service.url("").c_str(), 1);
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("ON");
    makeWindow();
    if (!goOnline()) {
        ::setenv("TESSARO_CA_BUNDLE", polarCa.c_str(), 1);
        GTEST_SKIP() << "no eth0 with an address here";
    }
    PlimmClient *client = cloudClients().plimm;
    ASSERT_TRUE(waitFor([&] { return client->isRunning() && window->getCloudConnectState() == CLOUD_PLIMM; }));
    auto statusReports = [&service] {
        std::vector<std::string> bodies;
        for (const testhttps::RecordedRequest &r : service.requests())
            if (r.path == "/printer/status")
                bodies.push_back(r.body);
        return bodies;
    };
    ASSERT_TRUE(waitFor([&] { return !statusReports().empty(); }));
    EXPECT_FALSE(FILESNAMESPACE::RegistrationCodeSaveFile()->getRegistrationCode().trimmed().isEmpty());
    EXPECT_EQ(polar.connections() + mmfService.connections(), 0);

    // The settings menu's service pages: busy while one is open, ready after.
    ASSERT_EQ(client->statusCopy().Status, "ready");
    service.clearRequests();
    MenuHost::instance()->setPrinterBusy();
    ASSERT_TRUE(waitFor([&] {
        const auto bodies = statusReports();
        return std::any_of(bodies.begin(), bodies.end(),
                           [](const std::string &b) {
                               Json::Value v;
                               return Json::Reader().parse(b, v) && v["Status"].asString() == "busy";
                           });
    }));
    Home::printerReady();
    EXPECT_EQ(client->statusCopy().Status, "ready");
    exitAsStartUpDoes();  // with the client running
    ::setenv("TESSARO_CA_BUNDLE", polarCa.c_str(), 1);
}

TEST_F(CloudWiringTest, TheSelectionSwitchesFromOneCloudToAnother)
{
    auto peer = startPolarPeer("switch");
    ASSERT_TRUE(peer->ok());
    registeredAtPolar(*peer);
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON");
    makeWindow();
    if (!goOnline())
        GTEST_SKIP() << "no eth0 with an address here";
    PolarClient *polarClient = cloudClients().polar;
    ASSERT_TRUE(waitFor([&] { return !peer->eventsNamed("status").empty(); }));
    EXPECT_EQ(window->getCloudConnectState(), CLOUD_POLAR);
    EXPECT_EQ(plimm.connections(), 0);

    // The selection opens the maker's screen, which asks for its code; its
    // switch turns Polar Cloud off and the maker's cloud on.
    CloudSelect::openSelect();
    ASSERT_NE(CloudSelect::instCloudSelect, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(CloudSelect::instCloudSelect, "on_plimmCloud_pressed"));
    ASSERT_NE(PlimmConfig::instPlimmConfig, nullptr);
    QPointer<PlimmConfig> plimmScreen(PlimmConfig::instPlimmConfig);
    ASSERT_TRUE(QMetaObject::invokeMethod(CloudSelect::instCloudSelect, "on_plimmCloud_pressed"));
    EXPECT_EQ(PlimmConfig::instPlimmConfig, plimmScreen.data());  // no second screen
    ASSERT_TRUE(waitFor([&] { return plimm.connections() >= 1; }));  // the registration runs
    ASSERT_TRUE(QMetaObject::invokeMethod(PlimmConfig::instPlimmConfig, "on_switch_2_pressed"));
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "ON");
    EXPECT_EQ(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSwitch(), "OFF");
    EXPECT_EQ(chosenCloud(), CloudChoice::Plimm);
    ASSERT_TRUE(waitFor([&] { return !polarClient->m_socketOpen && peer->clients() == 0; }));
    PlimmConfig::instPlimmConfig->close();
    ASSERT_TRUE(waitFor([] { return PlimmConfig::instPlimmConfig == nullptr; }));

    // And back: Polar Cloud's screen switches it on again; the maker's cloud stops.
    peer->clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(CloudSelect::instCloudSelect, "on_polarCloud_pressed"));
    ASSERT_NE(PolarConfig::instPolarConfig, nullptr);
    PolarConfig::instPolarConfig->on_polarSwitch_released();
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "OFF");
    EXPECT_EQ(chosenCloud(), CloudChoice::Polar);
    ASSERT_TRUE(waitFor([&] { return !peer->eventsNamed("status").empty(); }));
    EXPECT_FALSE(cloudClients().plimm->isRunning());
}

TEST_F(CloudWiringTest, ACloudJobClosesThePagesOfTheOtherLibraries)
{
    makeWindow();
    const std::string job = tessaro::rootPath("/data/cloudjob.gcode");
    {
        std::ofstream g(job);
        g << "M104 S200\nM140 S60\nG28\n";
        for (int i = 0; i < 20000; ++i)
            g << "G1 X" << (i % 50) << " Y" << (i % 40) << " F3000\n";
    }
    // Pages of five libraries, and a message.
    MainWindow::openFilamentMenu();
    openPageOnce(About::instAbout);
    CloudSelect::openSelect();
    ASSERT_TRUE(QMetaObject::invokeMethod(CloudSelect::instCloudSelect, "on_plimmCloud_pressed"));
    window->dialogOneButtonShow(QString(), QStringLiteral("A message"));
    QPointer<QWidget> pages[] = {Filament::instFilament, About::instAbout, CloudSelect::instCloudSelect,
                                 PlimmConfig::instPlimmConfig, OneButtonDialog::instOneButtonDialog};
    for (const QPointer<QWidget> &p : pages)
        ASSERT_FALSE(p.isNull());

    // A path outside the storage changes nothing.
    emit cloudClients().plimm->sig_cloudstartprint(QStringLiteral("/etc/passwd"));
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_NE(Filament::instFilament, nullptr);

    // The maker cloud's downloaded job: the print page opens over no other page.
    emit cloudClients().plimm->sig_cloudstartprint(QString::fromStdString(job));
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(Filament::instFilament, nullptr);
    EXPECT_EQ(About::instAbout, nullptr);
    EXPECT_EQ(CloudSelect::instCloudSelect, nullptr);
    EXPECT_EQ(PlimmConfig::instPlimmConfig, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(std::begin(pages), std::end(pages), [](const QPointer<QWidget> &p) { return p.isNull(); });
    }));

    // A second job while this one prints is not taken.
    QPointer<BuildPrint> page(BuildPrint::instBuildPrint);
    emit cloudClients().polar->sig_cloudstartprint(QString::fromStdString(job));
    QTest::qWait(20);
    EXPECT_EQ(BuildPrint::instBuildPrint, page.data());
    page->close();
    ASSERT_TRUE(waitFor([&] { return page.isNull() && window->machineStatus == 0; }));

    // MyMiniFactory's job takes the same road.
    openPageOnce(About::instAbout);
    QPointer<QWidget> about(About::instAbout);
    emit cloudClients().myminifactory->sig_cloudstartprint(QString::fromStdString(job));
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(About::instAbout, nullptr);
    ASSERT_TRUE(waitFor([&] { return about.isNull(); }));
    page = BuildPrint::instBuildPrint;
    page->close();
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }));
}

TEST_F(CloudWiringTest, TheResetStopWaitsForPolarCloudAtMostItsTime)
{
    auto peer = startPolarPeer("reset");
    ASSERT_TRUE(peer->ok());
    registeredAtPolar(*peer);
    struct Case {
        const char *name;
        const char *config;
        bool answered;
    } cases[] = {
        {"prompt", R"({"delays":{}})", true},
        {"missing", R"({"delays":{"unregisterResponse":-1}})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registeredAtPolar(*peer);
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON");
        ASSERT_TRUE(peer->config(c.config));
        peer->clear();
        makeWindow();
        if (!goOnline())
            GTEST_SKIP() << "no eth0 with an address here";
        PolarClient *polarClient = cloudClients().polar;
        ASSERT_TRUE(waitFor([&] { return !peer->eventsNamed("status").empty() && polarClient->m_socketOpen; }));

        // A prompt answer gets the real ten seconds a loaded machine may need
        // (the wait ends with the answer); the missing one is waited out quickly.
        tessaro::ScopedTimeScale steps(c.answered ? 1.0 : 0.2);
        const auto start = std::chrono::steady_clock::now();
        MenuHost::instance()->stopClouds(10);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(peer->eventsNamed("unregister").size(), 1u);
        const auto tenSteps = std::chrono::milliseconds(tessaro::scaledMs(10 * 1000));
        if (c.answered) {
            EXPECT_LT(waited, tenSteps);
            EXPECT_FALSE(polarClient->m_unregisterPending);
            EXPECT_EQ(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSerialNo(), "");
        } else {
            EXPECT_GE(waited, tenSteps);
            EXPECT_TRUE(polarClient->m_unregisterPending);
        }
        // Either way the client lets go of the service.
        ASSERT_TRUE(waitFor([&] { return peer->clients() == 0; }));
        exitAsStartUpDoes();
    }
}

TEST_F(CloudWiringTest, ServicePagesMarkTheMakerCloudBusyOnlyWhenTheyMarkedIt)
{
    makeWindow();
    PlimmClient *client = cloudClients().plimm;
    auto status = [client] { return client->statusCopy().Status; };
    // Not running: the marks do nothing.
    MenuHost::instance()->setPrinterBusy();
    Home::printerReady();
    EXPECT_EQ(status(), "");

    // Running and idle: a service page marks it busy, its end ready again.
    client->cloudRun();
    ASSERT_EQ(status(), "ready");
    MenuHost::instance()->setPrinterBusy();
    EXPECT_EQ(status(), "busy");
    Home::printerReady();
    EXPECT_EQ(status(), "ready");
    // A page that marked nothing (its opener did not) leaves the status alone.
    Home::printerReady();
    EXPECT_EQ(status(), "ready");

    // A print reports "busy": a service page's end never reports it ready.
    {
        auto lock = client->statusLock();
        client->getStatus().Status = "busy";
    }
    MenuHost::instance()->setPrinterBusy();
    Home::printerReady();
    EXPECT_EQ(status(), "busy");
}

// A Polar Cloud registration that does not come through never holds the
// screen: its wait has a button that gives it up, and a service that hands out
// no usable serial number is given up by itself after a few spaced attempts.
TEST_F(CloudWiringTest, APolarRegistrationWaitAlwaysHasAWayOut)
{
    // The registration's own bound (a minute on the silence scale) outlasts a
    // busy machine's way to the waiting dialog; the attempts' spacing takes a fifth.
    tessaro::ScopedTimeScale patient{0.2};
    auto peer = startPolarPeer("register");
    ASSERT_TRUE(peer->ok());
    ::setenv(PolarClient::kUrlEnv, peer->url().c_str(), 1);
    ASSERT_TRUE(peer->config(R"({"delays":{"registerResponse":-1}})"));
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    cfg->setPolarAccount("maker@example.com");
    cfg->setPolarPIN("4321");
    cfg->setPolarSwitch("ON");
    makeWindow();
    PolarClient *polarClient = cloudClients().polar;
    QMetaObject::invokeMethod(polarClient, "polarCloudStart", Qt::QueuedConnection);

    // A silent service: the wait, and the user's way out of it.
    ASSERT_TRUE(waitFor([&] { return peer->eventsNamed("register").size() == 1; }));
    // (Start-up's own "Loading..." wait may be the one that shows it.)
    ASSERT_TRUE(waitFor([] {
        DynamicWaitingDialog *d = DynamicWaitingDialog::instDynamicWaitingDialog;
        return d != nullptr && d->findChild<QToolButton *>(QStringLiteral("cancel")) != nullptr;
    }));
    QPointer<DynamicWaitingDialog> waiting = DynamicWaitingDialog::instDynamicWaitingDialog;
    auto *cancel = waiting->findChild<QToolButton *>(QStringLiteral("cancel"));
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text(), "Cancel");
    shootScreen(window, waiting, QStringLiteral("polar-registration-wait"));
    QTest::mousePress(cancel, Qt::LeftButton);
    QTest::mouseRelease(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return waiting.isNull(); }));
    EXPECT_EQ(DynamicWaitingDialog::instDynamicWaitingDialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return cfg->getPolarSwitch() == "OFF"; }));
    ASSERT_TRUE(waitFor([&] { return peer->clients() == 0; }));
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);  // the user's own choice needs no notice
    EXPECT_EQ(cfg->getPolarSerialNo(), "");

    // No usable serial number, again and again: the wait ends by itself with the notice.
    ASSERT_TRUE(peer->config(
        R"({"register":{"status":"SUCCESS","serialNumber":"ZTEVIL"},"delays":{"registerResponse":0}})"));
    peer->clear();
    cfg->setPolarSwitch("ON");
    QMetaObject::invokeMethod(polarClient, "polarCloudStart", Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    ASSERT_TRUE(waitFor([] { return DynamicWaitingDialog::instDynamicWaitingDialog == nullptr; }));
    EXPECT_GE(peer->eventsNamed("register").size(), 2u);
    EXPECT_LE(peer->eventsNamed("register").size(), size_t(PolarClient::kRegisterAttempts));
    // The client's thread writes the switch after it has sent the notice.
    ASSERT_TRUE(waitFor([&] { return cfg->getPolarSwitch() == "OFF"; }));
    ASSERT_TRUE(waitFor([&] { return peer->clients() == 0; }));
    delete OneButtonDialog::instOneButtonDialog;
}

// A registration wait that takes over start-up's "Loading..." dialog keeps it
// (and its way out) past the moment start-up closes "Loading...".
TEST_F(CloudWiringTest, StartUpsLoadingCloseLeavesARegistrationWaitOpen)
{
    // "Loading..." closes after its full 6 s here: time enough for a busy
    // machine to show it and hand it to the registration before then.
    tessaro::ScopedTimeScale productTime{1.0};
    makeWindow();
    // Counted from after the window's own close was scheduled, with room for a coarse timer's slack.
    bool loadingCloseDue = false;
    QTimer::singleShot(int(tessaro::scaledMs(MainWindow::kLoadingDialogMs) * 11 / 10), Qt::PreciseTimer, window,
                       [&] { loadingCloseDue = true; });
    ASSERT_TRUE(waitFor([] { return DynamicWaitingDialog::instDynamicWaitingDialog != nullptr; }));
    QPointer<DynamicWaitingDialog> waiting = DynamicWaitingDialog::instDynamicWaitingDialog;
    ASSERT_FALSE(loadingCloseDue);
    // The Polar client asks for its wait, as on a "welcome" without a serial number.
    emit cloudClients().polar->sig_start_Register(QStringLiteral("Waiting for connection"));
    ASSERT_TRUE(waitFor([&] { return loadingCloseDue; }));
    ASSERT_FALSE(waiting.isNull());
    EXPECT_EQ(DynamicWaitingDialog::instDynamicWaitingDialog, waiting.data());
    EXPECT_EQ(waiting->findChild<QLabel *>(QStringLiteral("showMessage"))->text(), "Waiting for connection");
    auto *cancel = waiting->findChild<QToolButton *>(QStringLiteral("cancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    QTest::mousePress(cancel, Qt::LeftButton);
    QTest::mouseRelease(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return waiting.isNull() || !waiting->isVisible(); }));
    EXPECT_EQ(DynamicWaitingDialog::instDynamicWaitingDialog, nullptr);
}

// Text from outside is drawn as text: a refusal reason in HTML and a job name
// in HTML appear as the characters they are.
TEST_F(CloudWiringTest, OutsideTextIsDrawnAsText)
{
    const QString reason = QStringLiteral("<h1 style=\"color:red\">HTML?</h1><a href=\"x\">link</a>");
    auto peer = startPolarPeer("html");
    ASSERT_TRUE(peer->ok());
    ::setenv(PolarClient::kUrlEnv, peer->url().c_str(), 1);
    Json::Value refusal;
    refusal["register"]["status"] = "FAILED";
    refusal["register"]["reason"] = reason.toStdString();
    ASSERT_TRUE(peer->config(Json::FastWriter().write(refusal)));
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON");
    makeWindow();
    QMetaObject::invokeMethod(cloudClients().polar, "polarCloudStart", Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    QPointer<OneButtonDialog> notice = OneButtonDialog::instOneButtonDialog;
    ASSERT_TRUE(waitFor([&] { return notice->findChild<QLabel *>(QStringLiteral("label"))->text() == reason; }));
    for (QLabel *label : notice->findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    QTest::qWait(10);
    shootScreen(window, notice, QStringLiteral("polar-html-reason"));
    delete notice.data();

    window->setCloudConnectState(CLOUD_POLAR);
    const QString jobName = QStringLiteral("<h2 style=\"color:red\">BIG</h2>.gcode");
    emit cloudClients().polar->sig_cloudDownloadProgressShow(
        jobName, QCoreApplication::translate("QObject", "Cloud tasks downloading..."));
    ASSERT_TRUE(waitFor([] { return CloudDownLoadProgress::instCloudDownLoadProgress != nullptr; }));
    CloudDownLoadProgress *progress = CloudDownLoadProgress::instCloudDownLoadProgress;
    EXPECT_TRUE(jobName.startsWith(progress->shownTitle().left(10)));
    for (QLabel *label : progress->findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    QTest::qWait(10);
    shootScreen(window, progress, QStringLiteral("clouddownload-html-name"));
    emit cloudClients().polar->sig_cloudDownloadProgressClose();
    ASSERT_TRUE(waitFor([] { return CloudDownLoadProgress::instCloudDownLoadProgress == nullptr; }));
    window->setCloudConnectState(CLOUD_NONE);
}

// The selection and the download dialog as the main window shows them, in
// English and Chinese.
TEST_F(CloudWiringTest, Screenshots)
{
    makeWindow();
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    for (const QString &language : {QStringLiteral("english"), QStringLiteral("chinese-cn")}) {
        QTranslator translator;
        translator.load(Language::catalogueName(language));
        QCoreApplication::installTranslator(&translator);
        applyLanguageFont(language);
        window->initView();
        auto shoot = [&](const QString &name, QWidget *top) {
            QPixmap screen = window->grab();
            QPainter p(&screen);
            // A screen-sized dialog covers the screen; the others sit where they were moved.
            p.drawPixmap(top->size() == window->size() ? QPoint(0, 0) : top->pos(), top->grab());
            p.end();
            if (dir != nullptr) {
                fs::create_directories(dir);
                screen.save(QString::fromLocal8Bit(dir) + "/" + name + "-" + language + ".png");
            }
        };
        CloudSelect::openSelect();
        ASSERT_NE(CloudSelect::instCloudSelect, nullptr);
        CloudSelect::instCloudSelect->retranslate();
        QTest::qWait(10);
        shoot(QStringLiteral("cloudselect"), CloudSelect::instCloudSelect);
        CloudSelect::instCloudSelect->close();

        // A Polar Cloud job's download as the client announces it.
        window->setCloudConnectState(CLOUD_POLAR);
        emit cloudClients().polar->sig_cloudDownloadProgressShow(
            QStringLiteral("benchy_0.2mm_PLA_a_rather_long_job_name.gcode"),
            QCoreApplication::translate("QObject", "Cloud tasks downloading..."));
        ASSERT_TRUE(waitFor([] { return CloudDownLoadProgress::instCloudDownLoadProgress != nullptr; }));
        window->polarDownloadProgress = [] { return 42; };
        window->showCloudDownloadProgress();
        EXPECT_EQ(CloudDownLoadProgress::instCloudDownLoadProgress->value(), 42);
        shoot(QStringLiteral("clouddownload"), CloudDownLoadProgress::instCloudDownLoadProgress);
        emit cloudClients().polar->sig_cloudDownloadProgressClose();
        ASSERT_TRUE(waitFor([] { return CloudDownLoadProgress::instCloudDownLoadProgress == nullptr; }));
        window->setCloudConnectState(CLOUD_NONE);
        QCoreApplication::removeTranslator(&translator);
        QTest::qWait(10);
    }
    applyLanguageFont(QStringLiteral("english"));
    window->initView();
}

}  // namespace
