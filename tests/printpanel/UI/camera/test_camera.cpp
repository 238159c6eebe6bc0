// The camera settings screen and the main window's camera through the main
// window as start-up wires it, on the simulated board, with the fake camera driver: GPIO 14,
// the stream, "camera-switch", AUTO mode over one short print, the order of
// an open followed at once by a close, and the USB port rule.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "Camera/CameraControl.h"
#include "Camera/FakeCameraDevice.h"
#include "Dialog/onebuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/cameraswitchfile.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/camera/camerastatus.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "camera_test_support.h"
#include "hotPlug/HotPlug.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "testlimit.h"

namespace {

FakeCameraDevice *g_device = nullptr;
MainWindow *g_window = nullptr;

std::string gpio14()
{
    const int v = g_board->gpio().value(14);
    return v < 0 ? std::string() : std::to_string(v);
}

bool cameraOpen() { return g_window->cameraControl->getCameraOpenStatus(); }

// The camera worker's last word on each request, counted as it speaks (a
// direct connection: the worker's thread counts). Each is its request's last step
// but the power off after a close's pause.
std::atomic<int> g_noCameraNotices{0};
std::atomic<int> g_closeNotices{0};

bool wait(const std::function<bool()> &done, int ms = 15000)
{
    return QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done();
    }, ms);
}

// The stream's head and first frame (what came within the test's own limit),
// or empty when nothing listens.
std::string streamAnswer(unsigned short port)
{
    cameratest::StreamClient viewer(port);
    return viewer.readAtLeast(2048, testsupport::msLeftInTestOrADay());
}

void press(QWidget *page, const char *name)
{
    QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000);
    auto *b = page->findChild<QToolButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mousePress(b, Qt::LeftButton);
}

void screenshot(QWidget *page, const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("TESSARO_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    page->grab().save(dir + "/" + name + ".png");
}

class CameraTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The capture looks for a video node; the fake driver answers on it.
        std::filesystem::create_directories(*g_root / "/dev");
        std::ofstream(*g_root / "/dev/video0").flush();
        static FakeCameraDevice device(cameratest::testFrames(), 30);
        g_device = &device;
        MainWindow::cameraMaker = [] { return new CameraControl(*g_device, 0); };
        // The main window with the hosts start-up installs: the printing
        // page's AUTO mode reaches the camera through them.
        g_window = showWiredMainWindow();
        QObject::connect(g_window, &MainWindow::sig_noticeNoFindCamera, [] { ++g_noCameraNotices; });
        QObject::connect(g_window, &MainWindow::sig_noticeCloseCameraSuccessful, [] { ++g_closeNotices; });
    }
    static void TearDownTestSuite()
    {
        deleteCloudClients();
        PrintJobHost::install(nullptr);
        delete g_window;
        g_window = nullptr;
        MainWindow::cameraMaker = nullptr;
    }
    void SetUp() override
    {
        scale = std::make_unique<tessaro::ScopedTimeScale>(0.05);
        g_device->clearFaults();
        // Whatever an earlier case asked of the camera worker has been done: it
        // takes requests in turn, so a close asked for now comes after them.
        const int closes = g_closeNotices;
        g_window->closeCamera();
        ASSERT_TRUE(wait([&] { return g_closeNotices > closes && !cameraOpen() && gpio14() == "1"; },
                         testsupport::msLeftInTestOrADay()));
        QCoreApplication::sendPostedEvents(g_window, QEvent::MetaCall);  // the notices the worker sent
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<OneButtonDialog *>(w) != nullptr)
                delete w;
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<CameraStatus *>(w) != nullptr || qobject_cast<OneButtonDialog *>(w) != nullptr)
                delete w;
        OneButtonDialog::instOneButtonDialog = nullptr;
        scale.reset();
    }
    static CameraStatus *open()
    {
        auto *page = new CameraStatus();
        CameraStatus::instCameraStatus = page;
        page->show();
        return page;
    }
    std::unique_ptr<tessaro::ScopedTimeScale> scale;
};

TEST_F(CameraTest, ManualModeSwitchesTheCameraAndThePort)
{
    auto *file = FILESNAMESPACE::cameraSwitchFile();
    file->setCameraMode("MANUAL");
    file->setCameraSwitch("OFF");
    QPointer<CameraStatus> page = open();
    EXPECT_EQ(page->manualChoice, 2);
    screenshot(page, "camera-manual-usb");

    press(page, "manualShowImageCamera");
    EXPECT_EQ(file->getCameraSwitch(), "ON");  // written before the camera is asked for
    ASSERT_TRUE(wait([] { return cameraOpen(); }));
    EXPECT_EQ(gpio14(), "0");
    unsigned short port = 0;
    ASSERT_TRUE(wait([] { return g_window->cameraControl->streamPort() != 0; }));
    port = g_window->cameraControl->streamPort();
    const std::string answer = streamAnswer(port);
    EXPECT_NE(answer.find("image/jpeg"), std::string::npos) << port << " answered " << answer.size() << ": " << answer.substr(0, 200);
    EXPECT_FALSE(HotPlug::checkUseUsb());
    screenshot(page, "camera-manual-camera");

    // A second press right after a switch waits 3 s (scaled) for the last choice.
    press(page, "manualShowImageUpan");
    EXPECT_TRUE(page->fastSwitchFlag);
    EXPECT_TRUE(cameraOpen());
    ASSERT_TRUE(wait([] { return !cameraOpen() && gpio14() == "1"; }));
    EXPECT_EQ(file->getCameraSwitch(), "OFF");
    EXPECT_EQ(g_window->cameraControl->streamPort(), 0);
    EXPECT_TRUE(HotPlug::checkUseUsb());
    page->close();
}

TEST_F(CameraTest, AutoModeClosesTheCameraAndShowsItsLayout)
{
    auto *file = FILESNAMESPACE::cameraSwitchFile();
    file->setCameraMode("MANUAL");
    file->setCameraSwitch("ON");
    QPointer<CameraStatus> page = open();  // opens the camera at once
    ASSERT_TRUE(wait([] { return cameraOpen(); }));
    press(page, "autoButton");
    EXPECT_EQ(file->getCameraMode(), "AUTO");
    ASSERT_TRUE(wait([] { return !cameraOpen() && gpio14() == "1"; }));
    EXPECT_TRUE(page->findChild<QWidget *>("autoShowWidget")->isVisible());
    EXPECT_FALSE(page->findChild<QWidget *>("manualShowWidget")->isVisible());
    screenshot(page, "camera-auto");
    QTranslator translator;
    translator.load(TRANSLATION_PATH + "firmware_chinese-cn");
    QCoreApplication::installTranslator(&translator);
    QPointer<CameraStatus> zh = new CameraStatus();
    zh->show();
    screenshot(zh, "camera-auto-zh");
    delete zh.data();
    QCoreApplication::removeTranslator(&translator);
    page->close();
}

TEST_F(CameraTest, AnOpenFollowedAtOnceByACloseEndsClosed)
{
    const int closes = g_closeNotices;
    g_window->openCamera();
    g_window->closeCamera();
    // The close's notice comes after the opening is over, however it ended.
    EXPECT_TRUE(wait([&] { return g_closeNotices > closes && !cameraOpen() && gpio14() == "1"; },
                     testsupport::msLeftInTestOrADay()));
    EXPECT_EQ(g_window->usbCameraIconState.load(), 2);
}

TEST_F(CameraTest, ACameraThatIsNotFoundGivesOneNoticeAndThePort)
{
    auto *file = FILESNAMESPACE::cameraSwitchFile();
    file->setCameraMode("AUTO");
    g_device->failOpen(ENODEV);
    const int before = g_noCameraNotices;
    g_window->openCamera();
    g_window->openCamera();
    // Both openings fail; each powers the camera off before its notice.
    ASSERT_TRUE(wait([&] { return g_noCameraNotices == before + 2; }, testsupport::msLeftInTestOrADay()))
        << g_noCameraNotices - before;
    // The window's own (queued) handling of both notices.
    QCoreApplication::sendPostedEvents(g_window, QEvent::MetaCall);
    EXPECT_EQ(file->getCameraMode(), "MANUAL");
    EXPECT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    int notices = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        notices += qobject_cast<OneButtonDialog *>(w) != nullptr && w->isVisible() ? 1 : 0;
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(file->getCameraSwitch(), "OFF");
    EXPECT_EQ(gpio14(), "1");
    EXPECT_TRUE(HotPlug::checkUseUsb());
}

TEST_F(CameraTest, AutoModeFollowsAShortPrint)
{
    // The network counts as up: an address on eth0 (this test's own network
    // namespace) and the internet reached.
    g_window->networkMode = NETWORK_ETHERNET;
    g_window->setInternetReachable(true);
    QMetaObject::invokeMethod(g_window, "updateStatus");
    if (!g_window->getNetworkConnectedStatus())
        GTEST_SKIP() << "no eth0 with an address here (the test runs in a namespace of its own under CTest)";
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode("AUTO");
    const std::string path = *g_root / "/data/short.gcode";
    std::filesystem::create_directories(*g_root / "/data");
    {
        std::ofstream g(path);
        g << "M104 S200\nM140 S60\nM109 S200\nM190 S60\nG28\n";
        for (int i = 0; i < 20000; ++i)
            g << "G1 X" << (i % 50) << " Y" << (i % 40) << " F3000\n";
    }
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
    EXPECT_FALSE(HotPlug::portServesDisk("AUTO", "OFF", true));
    QPointer<BuildPrint> page = BuildPrint::open(QString::fromStdString(path));
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(HotPlug::checkUseUsb());  // the port serves the camera while the page is open
    ASSERT_TRUE(wait([] { return cameraOpen(); }, 30000));
    EXPECT_EQ(gpio14(), "0");
    if (!page.isNull())  // a print that ended on its own may have closed it already
        page->close();
    ASSERT_TRUE(wait([&] { return page.isNull(); }, 30000));
    ASSERT_TRUE(wait([] { return !cameraOpen() && gpio14() == "1"; }));
    EXPECT_TRUE(HotPlug::checkUseUsb());
    g_window->networkMode = NETWORK_NONE;
}

TEST(CameraPort, TheDiskIsServedOnlyWhileThePortIsFree)
{
    const struct {
        const char *mode, *camera;
        bool printing, delivered;
    } cases[] = {
        {"AUTO", "ON", false, true},   {"AUTO", "OFF", false, true}, {"AUTO", "OFF", true, false},
        {"AUTO", "ON", true, false},   {"MANUAL", "OFF", false, true}, {"MANUAL", "OFF", true, true},
        {"MANUAL", "ON", false, false}, {"MANUAL", "ON", true, false}, {"", "OFF", false, true},
        {"", "", false, true}, {"", "ON", true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HotPlug::portServesDisk(c.mode, c.camera, c.printing), c.delivered)
            << c.mode << " " << c.camera << " " << c.printing;
}

}  // namespace
