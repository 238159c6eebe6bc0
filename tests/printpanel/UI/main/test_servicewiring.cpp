// The services through the main window as start-up wires it, with stand-ins
// only at the outer edge (the fake camera driver, the scripted Polar Cloud
// service, the maker-cloud service, a key script): the camera opened from its
// screen reaches both clouds with a snapshot taken after it opened; a Polar
// resume while the filament change page is open is dropped; the factory
// reset shows a failure when its key script fails; a print page closed while
// the camera powers up in AUTO mode leaves it closed; a Polar print in AUTO
// mode leaves the camera setting alone; a replaced or cancelled Polar
// download stops and its dialog closes.
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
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

#include "Camera/CameraControl.h"
#include "Camera/FakeCameraDevice.h"
#include "Dialog/clouddownloadprogress.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/cameraswitchfile.h"
#include "Files/settingsfiles.h"
#include "TestHttpsServer.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/printing/printinghost.h"
#include "hotPlug/HotPlug.h"
#include "moniters/Monitor.h"
#include "UI/camera/camerastatus.h"
#include "UI/filament/unloadfilament.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/factorysetting.h"
#include "UI/kit/language.h"
#include "boardchannel.h"
#include "camera_test_support.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "cloudprinter/polar/polarclient.h"
#include "platform/rootpath.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"
#include "platform/vendor.h"
#include "polarpeer.h"

namespace {

namespace fs = std::filesystem;

bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    return QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done();
    }, ms);
}

std::string workDir(const std::string &name)
{
    return fs::current_path().string() + "/servicewiring-" + std::to_string(::getpid()) + "-" + name;
}

void press(QWidget *page, const char *name)
{
    (void)QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000);
    auto *b = page->findChild<QToolButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

std::string snapshotFile() { return tessaro::systemPath(tessaro::SystemPath::SnapshotFile); }

// A Polar "print" event for a job file the service serves.
std::string polarPrint(polartest::PolarPeer &peer, const std::string &jobId, const std::string &name)
{
    return R"({"serialNumber":"ZT000001","jobId":")" + jobId + R"(","jobName":")" + name + R"(","gcodeFile":")" +
           peer.url("/files/" + name) + "\"}";
}

// How often the service saw event for the job file name ("held", "abandoned").
int fileEvents(polartest::PolarPeer &peer, const char *event, const std::string &name)
{
    int n = 0;
    for (const Json::Value &e : peer.eventsNamed(event))
        n += e["data"]["name"].asString() == name;
    return n;
}

// The camera state announced by the service's last "hello": 0 open, 1 closed, -1 none yet.
int lastHelloCamOff(polartest::PolarPeer &peer)
{
    const auto hellos = peer.eventsNamed("hello");
    return hellos.empty() ? -1 : hellos.back()["data"]["camOff"].asInt();
}

// The print state of the service's last "status", -1 when none came yet.
int lastReportedState(polartest::PolarPeer &peer)
{
    const auto reports = peer.eventsNamed("status");
    return reports.empty() ? -1 : reports.back()["data"]["status"].asInt();
}

class ServiceWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        polartest::testAuthority(workDir("ca"));
        const std::string keys = polartest::deviceKeyPair(tessaro::rootPath("/opt"));
        if (!keys.empty())
            ADD_FAILURE() << keys;
        // The capture looks for a video node; the fake driver answers on it.
        fs::create_directories(*g_root / "/dev");
        std::ofstream(*g_root / "/dev/video0").flush();
        static FakeCameraDevice device(cameratest::testFrames(), 30);
        static FakeCameraDevice *camera = &device;
        MainWindow::cameraMaker = [] { return new CameraControl(*camera, 0); };
    }
    static void TearDownTestSuite() { MainWindow::cameraMaker = nullptr; }

    void SetUp() override
    {
        using namespace FILESNAMESPACE;
        CloudSwitchFile()->setCloudSwitch("OFF");
        PolarConfigSaveFile()->setPolarSwitch("OFF");
        MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch("OFF");
        WIFISwitchFile()->setWIFISwitch("OFF");
        WIFISwitchFile()->setHotsPotSwitch("OFF");
        WIFISwitchFile()->setEthetnetSwitch("ON");
        cameraSwitchFile()->setCameraMode("MANUAL");
        cameraSwitchFile()->setCameraSwitch("OFF");
        // The snapshot folder too: the product makes it.
        fs::remove_all(tessaro::systemPath(tessaro::SystemPath::SnapshotDir));
    }
    void TearDown() override
    {
        if (window != nullptr)
            exitAsStartUpDoes();
    }

    bool makeOnlineWindow()
    {
        window = showWiredMainWindow();
        window->networkMode = NETWORK_ETHERNET;
        window->setInternetReachable(true);
        QMetaObject::invokeMethod(window, "updateStatus");
        return window->getNetworkConnectedStatus();
    }
    void exitAsStartUpDoes()
    {
        closeWiredMainWindow(window);
        window = nullptr;
    }
    // The user opens the camera on its settings screen; a time before it opened
    // (the power-up wait lies between, longer than the file system's clock step).
    fs::file_time_type openCameraFromItsScreen()
    {
        auto *page = new CameraStatus();
        CameraStatus::instCameraStatus = page;
        page->show();
        const fs::file_time_type asked = fs::file_time_type::clock::now();
        press(page, "manualShowImageCamera");
        EXPECT_TRUE(waitFor([this] { return window->cameraControl->getCameraOpenStatus(); }));
        page->close();
        return asked;
    }
    // The window online with Polar Cloud on, the scripted service (polar)
    // knowing this printer, and its first report there. False where this
    // process has no network (or the service did not start: a failure then).
    bool onlineWithPolar(const std::string &name)
    {
        polar = std::make_unique<polartest::PolarPeer>(workDir(name), polartest::PolarPeer::Options());
        if (!polar->start()) {
            ADD_FAILURE() << polar->error();
            return false;
        }
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSerialNo("ZT000001");
        Json::Value keys;
        std::ifstream in(tessaro::rootPath("/opt/key.pub"));
        keys["keys"]["ZT000001"] = std::string(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(polar->config(Json::FastWriter().write(keys)));
        ::setenv(PolarClient::kUrlEnv, polar->url().c_str(), 1);
        ::setenv(PolarClient::kProtocolEnv, "4", 1);
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON");
        if (!makeOnlineWindow())
            return false;
        EXPECT_TRUE(waitFor([this] { return !polar->eventsNamed("status").empty(); }));
        return true;
    }
    static bool snapshotNewerThan(fs::file_time_type t)
    {
        std::error_code ec;
        const auto written = fs::last_write_time(snapshotFile(), ec);
        return !ec && written >= t;
    }

    // Opens the factory reset page and confirms its start; the key script is
    // body (none when null).
    QPointer<FactorySetting> startFactoryReset(const std::string &script, const char *body)
    {
        fs::remove(script);
        if (body != nullptr) {
            fs::create_directories(fs::path(script).parent_path());
            std::ofstream(script) << body;
            fs::permissions(script, fs::perms::owner_all);
        }
        QPointer<FactorySetting> page = new FactorySetting();
        FactorySetting::instFactorySetting = page;
        page->show();
        answerYes();
        press(page, "start_stop");
        return page;
    }

    // Presses "ok" on the next confirmation question that shows.
    void answerYes()
    {
        QObject::connect(&m_yes, &QTimer::timeout, [this] {
            TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog;
            if (d == nullptr || !d->isVisible() || OneTimesClicked()->isHasClicked())
                return;
            m_yes.stop();
            m_yes.disconnect();
            if (auto *b = d->findChild<QToolButton *>(QStringLiteral("ok"))) {
                QTest::mousePress(b, Qt::LeftButton);
                QTest::mouseRelease(b, Qt::LeftButton);
            }
        });
        m_yes.start(20);
    }

    tessaro::ScopedTimeScale fast{0.02};
    std::unique_ptr<polartest::PolarPeer> polar;
    MainWindow *window = nullptr;
    QTimer m_yes;
};

TEST_F(ServiceWiringTest, MakerCloudReportsCarryASnapshotTakenAfterTheCameraOpened)
{
    testhttps::TestHttpsServer service(workDir("maker"), PLIMM_SERVICE_SCRIPT);
    ASSERT_TRUE(service.ok()) << service.error();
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
    if (!makeOnlineWindow()) {
        ::setenv("TESSARO_CA_BUNDLE", polarCa.c_str(), 1);
        GTEST_SKIP() << "no eth0 with an address here";
    }
    PlimmClient *client = cloudClients().plimm;
    ASSERT_TRUE(waitFor([&] { return client->isRunning(); }));
    auto snapshots = [&service] {
        std::vector<std::string> found;
        for (const testhttps::RecordedRequest &r : service.requests()) {
            Json::Value v;
            if (r.path == "/printer/status" && Json::Reader().parse(r.body, v))
                found.push_back(v["Snapshot"].asString());
        }
        return found;
    };
    ASSERT_TRUE(waitFor([&] { return !snapshots().empty(); }));
    EXPECT_EQ(snapshots().back(), "");  // the camera is closed
    for (const testhttps::RecordedRequest &r : service.requests()) {
        Json::Value v;
        if (r.path == "/printer/register" && Json::Reader().parse(r.body, v))
            EXPECT_EQ(v["Vid"].asString(), tessaro::vendorIdText());  // the one vendor id of the build
    }

    const fs::file_time_type opened = openCameraFromItsScreen();
    EXPECT_TRUE(PrintJobHost::instance()->getCameraOpenStatus());
    service.clearRequests();
    ASSERT_TRUE(waitFor([&] {
        const auto s = snapshots();
        return !s.empty() && !s.back().empty();
    }));
    EXPECT_TRUE(snapshotNewerThan(opened));

    // The service's "closecamera" closes it, and the reports carry no picture again.
    service.clearRequests();
    client->emitSigCloseCamera();
    ASSERT_TRUE(waitFor([this] { return !window->cameraControl->getCameraOpenStatus(); }));
    EXPECT_EQ(FILESNAMESPACE::cameraSwitchFile()->getCameraSwitch(), "OFF");
    ASSERT_TRUE(waitFor([&] {
        const auto s = snapshots();
        return !s.empty() && s.back().empty();
    }));
    exitAsStartUpDoes();
    ::setenv("TESSARO_CA_BUNDLE", polarCa.c_str(), 1);
}

TEST_F(ServiceWiringTest, PolarSeesTheOpenCameraAndDropsAResumeWhileTheChangePageIsOpen)
{
    if (!onlineWithPolar("polar"))
        GTEST_SKIP() << "no eth0 with an address here";
    polartest::PolarPeer &peer = *polar;
    PolarClient *client = cloudClients().polar;
    ASSERT_FALSE(peer.eventsNamed("hello").empty());
    EXPECT_EQ(peer.eventsNamed("hello").back()["data"]["camOff"].asInt(), 1);

    // The camera opened: a new hello names its stream, and a fresh picture is posted.
    peer.clear();
    const fs::file_time_type opened = openCameraFromItsScreen();
    ASSERT_TRUE(waitFor([&] { return !peer.eventsNamed("hello").empty(); }));
    const Json::Value hello = peer.eventsNamed("hello").back()["data"];
    EXPECT_EQ(hello["camOff"].asInt(), 0);
    EXPECT_NE(hello["camUrl"].asString(), "");
    ASSERT_TRUE(waitFor([&] { return !peer.eventsNamed("getUrl").empty() && !peer.uploads().empty(); }));
    EXPECT_NE(peer.uploads()[0]["body"].asString().find("image/jpeg"), std::string::npos);
    EXPECT_TRUE(snapshotNewerThan(opened));

    // A resume while the change page feeds is dropped; with the page gone it passes.
    std::atomic<int> resumes{0};
    QObject::connect(client, &PolarClient::sig_cloudprintresume, window, [&resumes] { ++resumes; },
                     Qt::DirectConnection);
    QPointer<UnloadFilament> change = new UnloadFilament();
    change->show();
    peer.clear();
    ASSERT_TRUE(peer.emitEvent("resume", R"({"serialNumber":"ZT000001"})"));
    // The service's events are handled in order: once its "closeCamera" has
    // closed the camera, the resume before it has been handled too.
    ASSERT_TRUE(peer.emitEvent("customCommand", R"({"serialNumber":"ZT000001","command":"closeCamera"})"));
    ASSERT_TRUE(waitFor([this] { return !window->cameraControl->getCameraOpenStatus(); }));
    EXPECT_EQ(FILESNAMESPACE::cameraSwitchFile()->getCameraSwitch(), "OFF");
    EXPECT_EQ(resumes.load(), 0);
    // The closed camera is announced with a new hello; the next event goes to that connection.
    ASSERT_TRUE(waitFor([&] {
        const auto hellos = peer.eventsNamed("hello");
        return !hellos.empty() && hellos.back()["data"]["camOff"].asInt() == 1 && client->m_socketOpen;
    }));
    peer.clear();
    ASSERT_TRUE(waitFor([&] { return !peer.eventsNamed("status").empty(); }));
    delete change.data();
    ASSERT_TRUE(peer.emitEvent("resume", R"({"serialNumber":"ZT000001"})"));
    EXPECT_TRUE(waitFor([&] { return resumes.load() == 1; }));
    exitAsStartUpDoes();
}

TEST_F(ServiceWiringTest, FactoryResetShowsAFailureWhenTheKeyScriptFails)
{
    makeOnlineWindow();
    const std::string script = tessaro::systemPath(tessaro::SystemPath::KeyScript);
    const std::string made = tessaro::rootPath("/opt/made-by-key-script");
    struct Case {
        const char *name;
        const char *body;  // null: no script at all
        const char *title;
    } cases[] = {
        {"missing", nullptr, "Failed"},
        {"failing", "#!/bin/sh\nexit 3\n", "Failed"},
        {"working", "#!/bin/sh\necho \"$1\" > \"$1/made-by-key-script\"\n", "Completed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(made);
        QPointer<FactorySetting> page = startFactoryReset(script, c.body);
        ASSERT_TRUE(waitFor([&] {
            return !page.isNull() && page->findChild<QLabel *>("title")->text() != FactorySetting::tr(" Factory Setting");
        }));
        EXPECT_EQ(page->findChild<QLabel *>("title")->text(), FactorySetting::tr(c.title));
        EXPECT_EQ(fs::exists(made), std::string(c.title) == "Completed");
        if (std::string(c.name) == "missing" && std::getenv("TESSARO_SCREENSHOT_DIR") != nullptr) {
            fs::create_directories(std::getenv("TESSARO_SCREENSHOT_DIR"));
            page->grab().save(QString::fromLocal8Bit(std::getenv("TESSARO_SCREENSHOT_DIR")) +
                              "/factory-reset-key-failed.png");
        }
        delete page.data();
    }
    fs::remove(script);
}

// The page may go while the key script runs: the reset still ends, and the home
// screen takes the language it leaves (English).
TEST_F(ServiceWiringTest, AFactoryResetWhosePageWentStillRetranslatesTheHomeScreen)
{
    makeOnlineWindow();
    if (Language::translator == nullptr)
        Language::translator = new QTranslator();  // start-up's one translator
    ASSERT_TRUE(Language::translator->load(Language::catalogueName("russian")));
    QCoreApplication::installTranslator(Language::translator);
    window->initView();
    auto *build = window->findChild<QToolButton *>("showBuild");
    ASSERT_NE(build->text(), "Build");

    const std::string script = tessaro::systemPath(tessaro::SystemPath::KeyScript);
    const std::string started = tessaro::rootPath("/opt/key-script-started");
    const std::string go = tessaro::rootPath("/opt/key-script-go");
    fs::remove(started);
    fs::remove(go);
    const std::string body =
        "#!/bin/sh\ntouch \"" + started + "\"\nwhile [ ! -e \"" + go + "\" ]; do sleep 0.05; done\n";
    QPointer<FactorySetting> page = startFactoryReset(script, body.c_str());
    ASSERT_TRUE(waitFor([&] { return fs::exists(started); }));
    page->close();  // the user leaves while the key pair is made
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }));
    std::ofstream(go).flush();
    EXPECT_TRUE(waitFor([&] { return build->text() == "Build"; })) << build->text().toStdString();
    EXPECT_EQ(FILESNAMESPACE::LangConfFile()->getLangConf(), "english");
    fs::remove(script);
}

// The mount layer at the edge: mount(2) and umount(2) as a flag.
struct FlagMounter : UsbMounter {
    std::atomic<bool> mounted{false};
    int mountVfat(const std::string &, const std::string &) override
    {
        mounted = true;
        return 0;
    }
    int unmount(const std::string &) override
    {
        mounted = false;
        return 0;
    }
    std::string listDisks() override { return std::string(); }
    bool isMounted(const std::string &) override { return mounted; }
};

TEST_F(ServiceWiringTest, AStickPulledOrPutInDuringAPrintIsRightAfterIt)
{
    FlagMounter mounter;
    HotPlug::setMounter(&mounter);
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode("AUTO");
    makeOnlineWindow();
    HotPlug *hotPlug = Monitor::instMonitor->hotPlug;
    const std::string path = tessaro::rootPath("/data/usbwhileprinting.gcode");
    {
        // Heating that never ends on this board keeps the print running.
        std::ofstream g(path);
        g << "M104 S200\nM109 S200\nG28\nG1 X10 Y10 F3000\n";
    }
    const char *add = "add@/devices/x/block/sda/sda1";
    const char *remove = "remove@/devices/x/block/sda/sda1";
    auto usbInserted = [] { return PrintingHost::instance()->isUsbInserted(); };
    hotPlug->handleUevent(add);
    ASSERT_TRUE(waitFor([&] { return window->usbInserted.load() && usbInserted(); }));

    struct Case {
        const char *what;
        const char *event;
        bool after;
    } cases[] = {{"pulled", remove, false}, {"put in", add, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<BuildPrint> page = BuildPrint::open(QString::fromStdString(path));
        ASSERT_FALSE(page.isNull());
        hotPlug->handleUevent(c.event);
        EXPECT_EQ(mounter.mounted.load(), c.after);
        // Nothing copies into a "/media" that holds no disk, even before the screens are told.
        QTest::qWait(100);
        EXPECT_EQ(usbInserted(), c.after && window->usbInserted.load());
        page->close();
        ASSERT_TRUE(waitFor([&] { return page.isNull(); }));
        EXPECT_TRUE(waitFor([&] { return window->usbInserted.load() == c.after && usbInserted() == c.after; }));
    }
    exitAsStartUpDoes();
    HotPlug::setMounter(nullptr);
}

// A Polar print with the camera in AUTO mode, ended by the board or by the
// service. The camera follows the page, and its close makes the client
// reconnect: the answer watch of the form asked at the print's end ends with
// that connection, so no time-out is reported, the camera setting stays AUTO
// and the next print's hello announces the camera again.
TEST_F(ServiceWiringTest, APolarPrintInAutoCameraModeLeavesTheCameraSettingAlone)
{
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode("AUTO");
    if (!onlineWithPolar("polar-auto"))
        GTEST_SKIP() << "no eth0 with an address here";
    polartest::PolarPeer &peer = *polar;
    g_board->setFilament(true);
    // The print holds in its heat-up until the test lets the board reach the target.
    std::ofstream(peer.filesDir() + "/auto.gcode") << "M104 S200\nM109 S200\nG1 X10 Y10 F3000\nG1 X20 Y20\n";
    const struct {
        const char *what;
        bool cancelled;
    } cases[] = {{"printed to its end", false}, {"cancelled by the service", true}, {"printed again", false}};
    int job = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_board->setTemperatures(20, 20);
        peer.clear();
        ASSERT_TRUE(peer.emitEvent("print", polarPrint(peer, "job-" + std::to_string(++job), "auto.gcode")));
        ASSERT_TRUE(waitFor([] { return BuildPrint::instBuildPrint != nullptr; }));
        QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
        // The page opened the camera and the service heard of it; the form for
        // the print's snapshots was asked for and came (its validity counts down).
        ASSERT_TRUE(waitFor([&] { return window->cameraControl->getCameraOpenStatus() && lastHelloCamOff(peer) == 0; }));
        ASSERT_TRUE(waitFor([&] {
            for (const Json::Value &e : peer.eventsNamed("getUrl"))
                if (e["data"]["type"].asString() == "printing")
                    return cloudClients().polar->urlExpires() >= 1000;
            return false;
        }));

        if (c.cancelled)
            ASSERT_TRUE(peer.emitEvent("cancel", R"({"serialNumber":"ZT000001"})"));
        else
            g_board->setTemperatures(200, 60);
        ASSERT_TRUE(waitFor([&] { return page.isNull(); }, 60000));
        // The user dismisses the page's "Build completed!" notice.
        if (QPointer<OneButtonDialog> done = OneButtonDialog::instOneButtonDialog) {
            EXPECT_FALSE(c.cancelled);
            done->close();
            ASSERT_TRUE(waitFor([&] { return done.isNull(); }));
        }
        ASSERT_TRUE(waitFor([&] { return !window->cameraControl->getCameraOpenStatus() && lastHelloCamOff(peer) == 1; }));
        // Reports of the new connection, for longer than any answer watch begun before it.
        peer.clear();
        ASSERT_TRUE(waitFor([&] { return peer.eventsNamed("status").size() >= 3; }));
        EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
        EXPECT_EQ(FILESNAMESPACE::cameraSwitchFile()->getCameraMode(), "AUTO");
        EXPECT_EQ(FILESNAMESPACE::cameraSwitchFile()->getCameraSwitch(), "OFF");
        EXPECT_TRUE(waitFor([&] { return lastReportedState(peer) == 0; }));
    }
    exitAsStartUpDoes();
    for (const auto &e : fs::directory_iterator(tessaro::rootPath("/data")))
        if (e.path().filename().string().rfind("auto", 0) == 0)
            fs::remove(e.path());
}

// AUTO mode: a print page that closes while the camera is still powering up
// leaves it closed; the close wins over the opening under way.
TEST_F(ServiceWiringTest, APrintPageClosedWhileTheCameraPowersUpLeavesItClosed)
{
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode("AUTO");
    if (!makeOnlineWindow())
        GTEST_SKIP() << "no eth0 with an address here";
    std::atomic<int> closeNotices{0};
    QObject::connect(window, &MainWindow::sig_noticeCloseCameraSuccessful, window, [&closeNotices] { ++closeNotices; },
                     Qt::DirectConnection);
    const std::string path = tessaro::rootPath("/data/autoclose.gcode");
    std::ofstream(path) << "M104 S200\nM109 S200\nG1 X10 Y10 F3000\n";
    g_board->setTemperatures(20, 20);
    // The power-on wait as long as the printer's, so the page closes within it.
    tessaro::ScopedTimeScale real{1.0};
    QPointer<BuildPrint> page = BuildPrint::open(QString::fromStdString(path));
    ASSERT_FALSE(page.isNull());
    ASSERT_TRUE(waitFor([this] { return window->cameraOpenOrOpening(); }));
    page->close();
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }));
    ASSERT_TRUE(waitFor([&] { return closeNotices.load() == 1; }));
    EXPECT_FALSE(window->cameraControl->getCameraOpenStatus());
    EXPECT_FALSE(window->cameraOpenOrOpening());
    EXPECT_EQ(FILESNAMESPACE::cameraSwitchFile()->getCameraMode(), "AUTO");
    exitAsStartUpDoes();
    fs::remove(path);
}

// A Polar job's download replaced by another job, and that one cancelled: each
// transfer stops when its job goes, the dialog shows the job that replaced the
// first and closes with the cancel; nothing is printed or kept.
TEST_F(ServiceWiringTest, APolarDownloadReplacedOrCancelledStopsWithItsDialog)
{
    if (!onlineWithPolar("polar-download"))
        GTEST_SKIP() << "no eth0 with an address here";
    polartest::PolarPeer &peer = *polar;
    for (const char *name : {"first.gcode", "second.gcode"})
        std::ofstream(peer.filesDir() + "/" + name) << "G1 X1 Y1 F3000\n";
    // The service holds the files: only the printer ends a transfer, long
    // before the transfer's own time-out.
    ASSERT_TRUE(peer.config(R"({"holdFiles":true})"));
    tessaro::ScopedTimeScale real{1.0};
    auto shownTitle = [] {
        CloudDownLoadProgress *d = CloudDownLoadProgress::instCloudDownLoadProgress;
        return d == nullptr ? QString() : d->shownTitle();
    };

    ASSERT_TRUE(peer.emitEvent("print", polarPrint(peer, "job-1", "first.gcode")));
    ASSERT_TRUE(waitFor([&] { return fileEvents(peer, "held", "first.gcode") >= 1 && shownTitle() == "first.gcode"; }));
    ASSERT_TRUE(peer.emitEvent("print", polarPrint(peer, "job-2", "second.gcode")));
    ASSERT_TRUE(waitFor([&] { return fileEvents(peer, "abandoned", "first.gcode") >= 1; }));
    ASSERT_TRUE(waitFor([&] { return fileEvents(peer, "held", "second.gcode") >= 1 && shownTitle() == "second.gcode"; }));
    const QPointer<CloudDownLoadProgress> dialog = CloudDownLoadProgress::instCloudDownLoadProgress;
    ASSERT_TRUE(peer.emitEvent("cancel", R"({"serialNumber":"ZT000001"})"));
    ASSERT_TRUE(waitFor([&] { return dialog.isNull() && CloudDownLoadProgress::instCloudDownLoadProgress == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return fileEvents(peer, "abandoned", "second.gcode") >= 1; }));
    // Stopped, not timed out and tried again.
    EXPECT_EQ(fileEvents(peer, "held", "first.gcode"), 1);
    EXPECT_EQ(fileEvents(peer, "held", "second.gcode"), 1);

    // What is left: the service heard Idle; no page, no dialog, no file.
    EXPECT_TRUE(waitFor([&] { return lastReportedState(peer) == 0; }));
    ASSERT_TRUE(peer.release());
    EXPECT_EQ(cloudClients().polar->cloudPrintState(), 0);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(CloudDownLoadProgress::instCloudDownLoadProgress, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    for (const char *name : {"first.gcode", "second.gcode"})
        EXPECT_FALSE(fs::exists(tessaro::rootPath(std::string("/data/") + name))) << name;
    exitAsStartUpDoes();
}

}  // namespace
