// The Polar Cloud settings screen through QTest: opening, the keyboard, Save,
// Back, the switch with and without a network, switching the real client on
// and off (also while it reconnects), and pictures in English and Chinese.
#include "Dialog/onebuttondialog.h"
#include "Files/cloudswitchfile.h"
#include "Files/myminifactoryconfigsavefile.h"
#include "UI/cloud/polarconfig.h"
#include "UI/kit/keyboard.h"
#include "polarfixture.h"
#include "resources/resources.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace polartest;

namespace {

// Gives the folder for the pictures and creates it if needed. With TESSARO_BINARY_DIR set to
// /tmp/b the result is /tmp/b/screenshots/cloud; with it unset or empty the current directory
// takes its place.
QString outDir()
{
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/cloud");
    QDir().mkpath(dir);
    return dir;
}

// Runs the settings screen against replaceable services. The hooks read this fixture's members at
// each call, so a test can change the network or the client while a screen is open.
class PolarConfigScreen : public PolarFixture {
protected:
    void SetUp() override
    {
        auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
        cfg->setPolarSwitch(" ON ");
        cfg->setPolarAccount("old@example.com");
        cfg->setPolarPIN("1111");
        cfg->setPolarSerialNo("ZT000001");
        PolarConfig::services().polarClient = [this] { return client; };
        PolarConfig::services().networkConnected = [this] { return network; };
        PolarConfig::services().stopMakerCloud = [this] { ++makerStops; };
        PolarConfig::services().stopMyMiniFactory = nullptr;
    }
    void TearDown() override
    {
        // Tests may already have closed or deleted their screen, so this relies on the pointer
        // being null again once a screen is gone.
        if (PolarConfig::instPolarConfig)
            delete PolarConfig::instPolarConfig;
        delete Keyboard::instKeyboard;
        Keyboard::instKeyboard = nullptr;
        delete OneButtonDialog::instOneButtonDialog;
        // The hooks capture this fixture, so they must be replaced before it is destroyed, and
        // only after the screen that uses them is gone.
        PolarConfig::services() = PolarConfig::Services();
        PolarFixture::TearDown();
    }
    // The screen lives on the heap because Back and Save destroy it. Settings a test wants shown
    // are written to the file before this call.
    PolarConfig *open()
    {
        auto *screen = new PolarConfig;
        PolarConfig::instPolarConfig = screen;
        screen->show();
        return screen;
    }
    // The switch has no state to query here, so tests look for the image name in its style sheet.
    // "OFF.png" does not contain "ON.png", so the two checks cannot be confused.
    static QString picture(PolarConfig *s) { return s->findChild<QToolButton *>("polarSelectShowBtn")->styleSheet(); }
    static QString text(PolarConfig *s, const char *name) { return s->findChild<QLabel *>(name)->text(); }
    // With a double-click interval of 400 ms the wait is 420 ms. The event loop runs meanwhile, so
    // work queued by the previous step is handled before the touch.
    static void press(PolarConfig *s, const char *name)
    {
        auto *b = s->findChild<QToolButton *>(name);
        QTest::qWait(QApplication::doubleClickInterval() + 20);  // two touches, not a double click
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    bool network = true;
    int makerStops = 0;
};

TEST_F(PolarConfigScreen, EditsSavesAndGoesBack)
{
    PolarConfig *screen = open();
    EXPECT_TRUE(picture(screen).contains("ON.png"));  // " ON " counts as on
    EXPECT_EQ(text(screen, "polarAccountInput"), "old@example.com");
    EXPECT_EQ(text(screen, "polarPINInput"), "****");

    QTest::mouseClick(screen->findChild<QLabel *>("polarAccountInput"), Qt::LeftButton);
    ASSERT_NE(Keyboard::instKeyboard, nullptr);
    Keyboard *keyboard = Keyboard::instKeyboard;
    QTest::mouseClick(screen->findChild<QLabel *>("polarPINInput"), Qt::LeftButton);
    EXPECT_EQ(Keyboard::instKeyboard, keyboard);  // no second keyboard
    // The text before the colon selects the field, and the spaces around the value are dropped
    // before it is shown.
    emit keyboard->sendData("account:  maker@example.com  ");
    delete keyboard;
    Keyboard::instKeyboard = nullptr;
    EXPECT_EQ(text(screen, "polarAccountInput"), "maker@example.com");
    // A prefix that belongs to neither field must leave both as they are.
    screen->receiveData("name:Someone");
    screen->receiveData("PIN:98765");
    EXPECT_EQ(text(screen, "polarAccountInput"), "maker@example.com");
    EXPECT_EQ(text(screen, "polarPINInput"), "*****");

    // Back keeps the file as it was.
    QPointer<PolarConfig> alive(screen);
    // The screen is destroyed some time after the touch, so the test waits for the guarded pointer
    // to become null and must not use the raw one again.
    press(screen, "back");
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_EQ(FILESNAMESPACE::PolarConfigSaveFile()->getPolarPIN(), "1111");

    screen = open();
    screen->receiveData("account:maker@example.com");
    screen->receiveData("PIN:98765");
    alive = screen;
    press(screen, "save");
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    EXPECT_EQ(cfg->getPolarAccount(), "maker@example.com");
    EXPECT_EQ(cfg->getPolarPIN(), "98765");
    EXPECT_EQ(cfg->getPolarSwitch().trimmed(), "ON");  // Save leaves the switch alone
    EXPECT_EQ(PolarConfig::instPolarConfig, nullptr);
}

TEST_F(PolarConfigScreen, SwitchesTheServiceOnAndOff)
{
    startPeer();
    makeClient();
    Json::Value keys;
    keys["keys"]["ZT000001"] = readAll(tessaro::rootPath("/opt/key.pub"));
    ASSERT_TRUE(m_peer->config(Json::FastWriter().write(keys)));
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("OFF");
    // Starts on so the test can see that switching Polar on turns this one off and stops the other
    // service once.
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("ON");
    PolarConfig *screen = open();
    EXPECT_TRUE(picture(screen).contains("OFF.png"));

    // Without a network: the notice, nothing else.
    network = false;
    press(screen, "polarSwitch");
    ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog->findChild<QLabel *>("label")->text(),
              "Please connect to\nthe network");
    EXPECT_TRUE(picture(screen).contains("OFF.png"));
    delete OneButtonDialog::instOneButtonDialog;

    network = true;
    // The account is typed but not saved; the switch itself must write it to the file, as checked
    // below.
    screen->receiveData("account:maker@example.com");
    press(screen, "polarSwitch");
    EXPECT_TRUE(picture(screen).contains("ON.png"));
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    EXPECT_EQ(cfg->getPolarSwitch(), "ON");
    EXPECT_EQ(cfg->getPolarAccount(), "maker@example.com");
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "OFF");
    EXPECT_EQ(makerStops, 1);
    ASSERT_TRUE(waitFor([&] { return signals_.count("connected") == 1; }));

    // Off while the service reconnects (its socket not open) still stops it.
    m_peer->stop();
    ASSERT_TRUE(waitFor([&] { return !client->m_socketOpen; }));
    press(screen, "polarSwitch");
    EXPECT_TRUE(picture(screen).contains("OFF.png"));
    EXPECT_EQ(cfg->getPolarSwitch(), "OFF");
    EXPECT_EQ(cfg->getPolarSerialNo(), "ZT000001");
    EXPECT_EQ(cfg->getPolarAccount(), "maker@example.com");
    // The same port is used again, so a client that was still retrying would find the peer and
    // show up in the counts below.
    ASSERT_TRUE(m_peer->start(m_peer->port()));
    ASSERT_TRUE(m_peer->config(Json::FastWriter().write(keys)));
    // Nothing is expected to happen, so there is no condition to wait for, only a fixed time to
    // let pass.
    usleep(500 * 1000);  // several back-off periods at this time scale
    EXPECT_EQ(m_peer->clients(), 0);
    EXPECT_EQ(m_peer->eventsNamed("hello").size(), 0u);

    // The service refusing the printer turns the switch off on the screen.
    press(screen, "polarSwitch");
    EXPECT_TRUE(picture(screen).contains("ON.png"));
    ASSERT_TRUE(waitFor([&] { return signals_.count("connected") == 2; }));
    ASSERT_TRUE(m_peer->emitEvent("delete", R"({"serialNumber":"ZT000001"})"));
    ASSERT_TRUE(waitFor([&] { return picture(screen).contains("OFF.png"); }));
    EXPECT_EQ(cfg->getPolarSwitch(), "OFF");
    // A refusal also clears the serial number, whereas switching off by hand kept ZT000001.
    EXPECT_EQ(cfg->getPolarSerialNo(), "");
}

TEST_F(PolarConfigScreen, Pictures)
{
    ASSERT_TRUE(installPanelFont(QString::fromStdString(tessaro::rootPrefix())));
    ASSERT_FALSE(loadPanelFont().isEmpty());
    for (const char *key : {"english", "chinese-cn", "arabic"}) {
        QTranslator t;
        // English loads no file: the empty translator finds nothing, and the source texts are
        // shown.
        if (QString(key) != "english")
            ASSERT_TRUE(t.load(QStringLiteral(":/Resource/translations/firmware_") + key));
        QCoreApplication::installTranslator(&t);
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("OFF");
        // Created after the translator is installed, so the texts it looks up while being built
        // are already in this language.
        PolarConfig *screen = open();
        screen->receiveData("account:maker.name@example.com");
        QTest::qWait(30);
        ASSERT_TRUE(screen->grab().save(outDir() + "/polarconfig_" + key + ".png"));
        network = false;
        press(screen, "polarSwitch");  // the notice
        QTest::qWait(30);
        ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
        ASSERT_TRUE(OneButtonDialog::instOneButtonDialog->grab().save(outDir() + "/polarconfig_notice_" + key + ".png"));
        network = true;
        delete screen;
        // Removed at the end of each pass, so the next language does not fall back on this one.
        QCoreApplication::removeTranslator(&t);
    }
}

}  // namespace
