// The update screen and its confirmation through the main window as start-up wires it:
// every state of the screen (with PNG pictures in every language, none of its
// captions cut), Back where it may close the screen, and the whole road from
// the first connection to the launcher starting the new version.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "Execute/onetimesclicked.h"
#include "Dialog/onebuttondialog.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/update/update.h"
#include "UI/update/updatefirmwaredialog.h"
#include "UI/update/updatehost.h"
#include "UpdateManager/UpdateManager.h"
#include "boardchannel.h"
#include "labelfit.h"
#include "platform/rootpath.h"
#include "platform/vendor.h"
#include "resources/resources.h"
#include "testlimit.h"
#include "update_fixture.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace updatetest;

namespace {

// Past the button guard's window: waits for its timer to have run, however busy the machine.
bool waitGuardIdle() { return QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000); }

std::atomic<bool> g_networkUp{true};

QString outDir()
{
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/update");
    QDir().mkpath(dir);
    return dir;
}

// Checks that no caption is cut, then saves the picture.
void shoot(QWidget *w, const QString &name)
{
    QTest::qWait(30);
    EXPECT_EQ(labelfit::cutReport(w), "") << name.toStdString();
    EXPECT_TRUE(w->grab().save(outDir() + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

bool waitUntil(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Presses a button of the open confirmation as soon as one is open (the
// dialog runs its own event loop, so the press comes from a timer).
class DialogPresser : public QObject {
public:
    DialogPresser(const char *button, std::function<void(UpdateFirmwareDialog *)> look = {})
        : m_button(button), m_look(std::move(look))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            UpdateFirmwareDialog *d = UpdateFirmwareDialog::instUpdateFirmwareDialog;
            if (d == nullptr || !d->isVisible())
                return;
            if (m_look)
                m_look(d);
            ++presses;
            waitGuardIdle();  // past the button guard of an earlier press
            d->findChild<QToolButton *>(m_button)->click();
        });
        m_timer.start();
    }
    int presses = 0;

private:
    const char *m_button;
    std::function<void(UpdateFirmwareDialog *)> m_look;
    QTimer m_timer;
};

class UpdateScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No reachability probe leaves the machine, so the window comes online (and
        // starts its check thread) only when a test says so.
        MainWindow::probeTargets = {};
        // The main window with the hosts start-up installs.
        window = showWiredMainWindow();
        MainWindow::printPageOpen = [] { return false; };
        // Until the networking wiring reports reachability, the test says whether the network is up.
        UpdateHost::instance().networkConnected = [] { return g_networkUp.load(); };
    }
    static void TearDownTestSuite()
    {
        deleteCloudClients();
        PrintJobHost::install(nullptr);
        delete window;
        window = nullptr;
    }
    void SetUp() override
    {
        g_networkUp = true;
        Peers::get().reset();
    }
    void TearDown() override
    {
        if (Update::instUpdate != nullptr)
            Update::instUpdate->close();
        waitUntil([] { return Update::instUpdate == nullptr; });
    }

    static UpdateManager *manager() { return window->updateManager; }
    static void setState(update_firmware_process p) { manager()->setCurrentFirmwareUpdateProcess(p); }
    // Opens the screen as the settings menu will.
    static Update *open(bool installNow = false)
    {
        Update::instUpdate = new Update(installNow, nullptr);
        Update::instUpdate->show();
        return Update::instUpdate;
    }
    static bool showsMessage(Update *u, const QString &text)
    {
        return waitUntil([&] { return u->message() == text; }, 30000);
    }
    static MainWindow *window;
};
MainWindow *UpdateScreen::window = nullptr;

TEST_F(UpdateScreen, ShowsEachStateAndBackClosesWhereAllowed)
{
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        ASSERT_TRUE(scoped.loaded()) << language;
        const QString suffix = QLatin1Char('_') + QLatin1String(language);

        // Opened while up to date: a new check is asked for at once.
        setState(process_latest);
        manager()->setCheckUpdateStatus(false);
        QPointer<Update> u = open();
        EXPECT_TRUE(waitUntil([] {
            update_firmware_process now;
            manager()->getCurrentFirmwareUpdateProcess(now);
            return manager()->getCheckUpdateStatus() && now == process_checking;
        }));
        ASSERT_TRUE(showsMessage(u, Update::tr("Checking version \n information...")));
        manager()->setCheckUpdateStatus(false);
        shoot(u, "checking" + suffix);

        manager()->setCurrentPacketDownloadProgress(ztupserver::software, 42);
        setState(process_downloading);
        ASSERT_TRUE(showsMessage(u, Update::tr("software downloading...")));
        EXPECT_EQ(u->findChild<QLabel *>("progress")->text(), "42%");
        EXPECT_EQ(u->findChild<QProgressBar *>("progressBar")->value(), 42);
        EXPECT_TRUE(u->findChild<QProgressBar *>("progressBar")->isVisible());
        shoot(u, "downloading" + suffix);

        setState(process_error);
        ASSERT_TRUE(showsMessage(u, Update::tr("Update Error")));
        EXPECT_FALSE(u->findChild<QProgressBar *>("progressBar")->isVisible());
        shoot(u, "error" + suffix);
        u->findChild<QToolButton *>("back")->click();
        EXPECT_TRUE(waitUntil([&] { return u.isNull(); }));
        EXPECT_EQ(Update::instUpdate, nullptr);

        // Up to date (no check is asked for: the state is set once the poll has begun).
        setState(process_decompressing);
        u = open();
        ASSERT_TRUE(showsMessage(u, Update::tr("Installing...")));
        setState(process_latest);
        ASSERT_TRUE(showsMessage(u, Update::tr("It's the latest version.")));
        shoot(u, "latest" + suffix);
        u->close();
        waitUntil([&] { return u.isNull(); });

        // Installing and completed: Back does nothing.
        setState(process_decompressing);
        u = open();
        ASSERT_TRUE(showsMessage(u, Update::tr("Installing...")));
        waitGuardIdle();
        u->findChild<QToolButton *>("back")->click();
        QTest::qWait(50);
        EXPECT_FALSE(u.isNull());
        shoot(u, "installing" + suffix);
        setState(process_completed);
        ASSERT_TRUE(showsMessage(u, Update::tr("update completed")));
        shoot(u, "completed" + suffix);
        waitGuardIdle();
        u->findChild<QToolButton *>("back")->click();
        QTest::qWait(50);
        EXPECT_FALSE(u.isNull());
        EXPECT_EQ(u->message(), Update::tr("Please restart the printer\nto use the new version."));
        shoot(u, "completed_back" + suffix);
        u->close();
        waitUntil([&] { return u.isNull(); });

        // Network down: the notice each second, and Back closes.
        g_networkUp = false;
        setState(process_checking);
        u = open();
        ASSERT_TRUE(showsMessage(u, Update::tr("Poor network, please check\nthe network and try again !")));
        shoot(u, "network" + suffix);
        waitGuardIdle();
        u->findChild<QToolButton *>("back")->click();
        EXPECT_TRUE(waitUntil([&] { return u.isNull(); }));
        g_networkUp = true;

        // A found version: the confirmation opens once; "No" closes the screen.
        setState(process_checking);
        u = open();
        DialogPresser no("cancel", [&](UpdateFirmwareDialog *d) {
            EXPECT_EQ(d->findChild<QTextEdit *>("description")->toPlainText(),
                      QCoreApplication::translate("UpdateFirmwareDialog", "No update record found!"));
            EXPECT_EQ(u->message(), Update::tr("A new version is found."));
            shoot(d, "dialog_found" + suffix);
        });
        setState(process_new_version);
        EXPECT_TRUE(waitUntil([&] { return u.isNull(); }));
        EXPECT_EQ(no.presses, 1);
    }
}

TEST_F(UpdateScreen, ConfirmationDialogButtonsAndRecords)
{
    auto *plain = new UpdateFirmwareDialog("Confirm", "text", "", "");
    EXPECT_EQ(plain->findChild<QToolButton *>("ok")->text(), "OK");
    EXPECT_EQ(plain->findChild<QToolButton *>("cancel")->text(), "Back");
    EXPECT_EQ(plain->findChild<QLabel *>("title")->size(), QSize(0, 0));  // the title is not seen
    plain->close();
    QTest::qWait(20);

    struct Case {
        const char *button;
        int result;
    } cases[] = {{"ok", 1}, {"cancel", 0}};
    for (const Case &c : cases) {
        QStringList notes;
        for (int i = 0; i < 30; ++i)
            notes << QString("software 1.4.%1: fixes and improvements").arg(i);
        auto *d = new UpdateFirmwareDialog("Confirm", "A new version is found.\n Update firmware?", "Yes", "No");
        d->setDescription(notes.join('\n'));
        EXPECT_EQ(d->findChild<QToolButton *>("ok")->text(), "Yes");
        auto *box = d->findChild<QTextEdit *>("description");
        EXPECT_TRUE(box->isReadOnly());
        bool scrolls = false;
        DialogPresser press(c.button, [&](UpdateFirmwareDialog *) {
            scrolls = box->verticalScrollBar()->maximum() > 0;
            if (c.result == 1)
                shoot(d, "dialog_records");
        });
        EXPECT_EQ(d->exec(), c.result) << c.button;
        EXPECT_TRUE(scrolls);
        EXPECT_TRUE(waitUntil([] { return UpdateFirmwareDialog::instUpdateFirmwareDialog == nullptr; }));
    }
}

// The launcher run against the root's package folders; its record file.
std::string launch(const std::string &work, const std::string &programRoot)
{
    writeFile(work + "/startup.ini", "[common]\nLogDir = " + work + "/log\nLogLevel = 0\n[startup]\nRootPath = " +
                                         programRoot + "\nAppName = software/%VERSION%/bin/printpanel\n"
                                         "RemoveFlag = false\nDuration = 30\n");
    fs::create_directories(work + "/log");
    tessaro::ProcessOptions o;
    o.captureOutput = true;
    o.extraEnv = {"TESSARO_TIME_SCALE=0.05", "RECORD=" + work + "/record"};
    const tessaro::ProcessResult r = tessaro::runProcess({ZTSTARTUP_PATH, "-f", work + "/startup.ini"}, 60000, o);
    EXPECT_TRUE(r.started && !r.timedOut) << r.output;
    return readFile(work + "/record");
}

TEST_F(UpdateScreen, FirstConnectionUpdateInstallsAndTheLauncherStartsTheNewVersion)
{
    const std::string work = freshDir("update-e2e");
    const std::string programRoot = tessaro::rootPath("/opt/PROGRAM");
    for (const char *p : {"kernel/1.0.0", "control/1.0.0", "library/1.9.0", "library/1.10.0"})
        fs::create_directories(programRoot + "/" + p);
    writeFile(programRoot + "/software/1.3.7/bin/printpanel", "#!/bin/sh\necho \"ran 1.3.7\" >> \"$RECORD\"\n", 0755);

    // The server offers software 1.4.0, whose printpanel is a stand-in that records itself.
    const Package p140 = makePackage(work, "software-1.4.0.tgz",
                                     {{"bin/printpanel", "#!/bin/sh\necho \"ran 1.4.0\" >> \"$RECORD\"\n"},
                                      {"share/data.bin", noise(400000)}},
                                     "echo installed > \"$(dirname \"$0\")/installed.txt\"");
    auto offerVersion = [&](const Package &p, const std::string &version) {
        Json::Value a(Json::objectValue);
        a["ErrorCode"] = 200;
        a["SessionID"] = "e2e";
        a["SoftwarePackage"] = offer(version, p.md5, Peers::serve(Peers::get().server(), p) + "?rate=4000000",
                                     "Software " + version + ": faster start");
        Peers::answer(Peers::get().server(), text(a));
        // The mirror answers too but offers nothing, so the server stays the chosen one.
        Peers::answer(Peers::get().mirror(), "{\"ErrorCode\":200,\"SessionID\":\"m\"}");
    };
    offerVersion(p140, "1.4.0");

    // The first connection starts the check; the main window asks, the user says yes.
    int percentSeen = -1;
    DialogPresser yes("ok", [&](UpdateFirmwareDialog *d) {
        const QString notes = d->findChild<QTextEdit *>("description")->toPlainText();
        EXPECT_TRUE(notes == "Software 1.4.0: faster start\n" || notes == "Software 1.5.0: faster start\n")
            << notes.toStdString();
    });
    QTimer progressWatch;
    QObject::connect(&progressWatch, &QTimer::timeout, [&] {
        ztupserver::PackageType t;
        int percent;
        manager()->getCurrentPacketDownloadProgress(t, percent);
        percentSeen = std::max(percentSeen, percent);
    });
    progressWatch.start(5);
    manager()->setCheckUpdateStatus(true);  // as constructed: earlier tests moved it
    emit window->sig_firstConnectedNetwork();
    ASSERT_TRUE(waitUntil([] { return Update::instUpdate != nullptr; }, 60000));
    QPointer<Update> screen = Update::instUpdate;
    ASSERT_TRUE(waitUntil([&] { return screen->message() == Update::tr("update completed"); }, 60000))
        << screen->message().toStdString() << " " << manager()->lastError().toStdString();
    shoot(screen, "e2e_completed");
    EXPECT_EQ(yes.presses, 1);
    EXPECT_EQ(percentSeen, 100);

    // What the server was told and what it served.
    const auto checks = Peers::requestsTo(Peers::get().server(), "/update");
    ASSERT_FALSE(checks.empty());
    Json::Value body;
    Json::Reader().parse(checks[0].body, body);
    EXPECT_EQ(body["LibraryVersion"]["Version"].asString(), "1.10.0");  // compared number by number
    EXPECT_EQ(body["SoftwareVersion"]["Version"].asString(), "1.3.7");
    EXPECT_EQ(body["VID"].asString(), tessaro::vendorIdText());  // the one vendor id of the build
    const auto feedback = Peers::requestsTo(Peers::get().server(), "/download/feedback");
    ASSERT_EQ(feedback.size(), 1u);
    Json::Value fb;
    Json::Reader().parse(feedback[0].body, fb);
    EXPECT_EQ(fb["Result"].asInt(), 0);
    EXPECT_EQ(fb["Version"].asString(), "1.4.0");

    // The new version folder and its install script's work; the board link was closed.
    EXPECT_EQ(readFile(programRoot + "/software/1.4.0/installed.txt"), "installed\n");
    EXPECT_EQ(readFile(programRoot + "/software/1.4.0/share/data.bin"), noise(400000));
    EXPECT_FALSE(fs::exists(programRoot + "/software/software-1.4.0.tgz"));
    EXPECT_FALSE(g_channel->port()->isOpen());

    // The next start runs the new version.
    EXPECT_EQ(launch(work, programRoot), "ran 1.4.0\n");

    // A later version that fails at start is left for the kept one.
    screen->close();
    waitUntil([&] { return screen.isNull(); });
    const Package p150 = makePackage(work, "software-1.5.0.tgz", {{"bin/printpanel", "#!/bin/sh\nexit 1\n"}});
    offerVersion(p150, "1.5.0");
    manager()->setCheckUpdateStatus(true);
    ASSERT_TRUE(waitUntil([] { return Update::instUpdate != nullptr; }, 60000));
    screen = Update::instUpdate;
    ASSERT_TRUE(waitUntil([&] { return screen->message() == Update::tr("update completed"); }, 60000));
    EXPECT_EQ(yes.presses, 2);
    fs::remove(work + "/record");
    EXPECT_EQ(launch(work, programRoot), "ran 1.4.0\n");
    const std::string log = readFile(work + "/log/ztstartup.log");
    EXPECT_NE(log.find("try secondary version"), std::string::npos) << log;

    // Back to the board for whatever runs after.
    g_channel->serialReopen();
    window->resumeUpdateStatus();
    fs::remove_all(work);
}

}  // namespace

namespace {

// Holds a failing installation on the GUI thread where it publishes its error,
// until the screen's poll has read that state: the order a busy machine can
// give them. The installation logs the failure just before it sets the state,
// so the hold sets the same state itself and waits for the poll's log line.
class HoldInstallFailure {
public:
    explicit HoldInstallFailure(UpdateManager *m)
    {
        s_manager = m;
        s_armed = true;
        s_pollSawError = false;
        s_held = false;
        s_previous = qInstallMessageHandler(&HoldInstallFailure::onMessage);
    }
    ~HoldInstallFailure() { qInstallMessageHandler(s_previous); }
    // True once the installation was held until the poll had read the error.
    static bool held() { return s_held; }

private:
    static void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_previous != nullptr)
            s_previous(type, context, text);
        const bool onGui = QThread::currentThread() == qApp->thread();
        if (onGui && s_armed && text.startsWith(QLatin1String("UpdateManager/UpdateManager fail"))) {
            s_armed = false;
            std::unique_lock<std::mutex> l(s_mutex);
            s_manager->setCurrentFirmwareUpdateProcess(process_error);
            const int left = testsupport::msLeftInTestOrADay();
            s_held = s_cond.wait_for(l, std::chrono::milliseconds(left), [] { return s_pollSawError; });
        } else if (!onGui && text == QLatin1String("UI/update/update updateProcess 4")) {
            std::lock_guard<std::mutex> l(s_mutex);
            s_pollSawError = true;
            s_cond.notify_all();
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline UpdateManager *s_manager = nullptr;
    static inline std::atomic<bool> s_armed{false};
    static inline bool s_pollSawError = false;
    static inline bool s_held = false;
    static inline std::mutex s_mutex;
    static inline std::condition_variable s_cond;
};

// Runs after the road above, whose first connection started the check thread.
TEST_F(UpdateScreen, FailedInstallationReopensTheBoardLinkAndThePoll)
{
    const std::string work = freshDir("update-fail");
    const std::string programRoot = tessaro::rootPath("/opt/PROGRAM");
    const std::string before = readFile(programRoot + "/software/1.4.0/bin/printpanel");
    // A package whose md5sum.list does not match what it holds.
    Package bad = makePackage(work, "software-1.6.0.tgz", {{"bin/printpanel", "#!/bin/sh\nexit 0\n"}}, "exit 0");
    writeFile(work + "/staging-software-1.6.0.tgz/bin/printpanel", "tampered");
    tool({"tar", "-czf", bad.path, "-C", work + "/staging-software-1.6.0.tgz", "."});
    bad.md5 = md5Of(bad.path);
    Json::Value a(Json::objectValue);
    a["ErrorCode"] = 200;
    a["SessionID"] = "bad";
    a["SoftwarePackage"] = offer("1.6.0", bad.md5, Peers::serve(Peers::get().server(), bad));
    Peers::answer(Peers::get().server(), text(a));
    Peers::answer(Peers::get().mirror(), "{\"ErrorCode\":200,\"SessionID\":\"m\"}");

    DialogPresser yes("ok");
    HoldInstallFailure hold(manager());
    manager()->setCheckUpdateStatus(true);
    ASSERT_TRUE(waitUntil([] { return Update::instUpdate != nullptr; }, 60000));
    QPointer<Update> screen = Update::instUpdate;
    ASSERT_TRUE(waitUntil([&] {
        return screen->message() == Update::tr("Installation failed.\nNothing was changed.");
    }, 60000)) << screen->message().toStdString();
    // The poll's word on the error, sent during the hold, does not replace it.
    EXPECT_TRUE(HoldInstallFailure::held());
    QCoreApplication::sendPostedEvents(screen);
    EXPECT_EQ(screen->message(), Update::tr("Installation failed.\nNothing was changed."));
    shoot(screen, "install_failed");
    EXPECT_FALSE(fs::exists(programRoot + "/software/1.6.0"));
    EXPECT_EQ(readFile(programRoot + "/software/1.4.0/bin/printpanel"), before);

    // The board is polled again over the reopened link.
    EXPECT_TRUE(g_channel->port()->isOpen());
    g_board->clearTrace();
    EXPECT_TRUE(waitUntil([] {
        for (const std::string &code : g_board->receivedCodes())
            if (code == "M105")
                return true;
        return false;
    }, 10000));

    // The error state lets Back close the screen, and the next check can run.
    waitGuardIdle();
    screen->findChild<QToolButton *>("back")->click();
    EXPECT_TRUE(waitUntil([&] { return screen.isNull(); }));
    update_firmware_process now;
    manager()->getCurrentFirmwareUpdateProcess(now);
    EXPECT_EQ(now, process_error);
    fs::remove_all(work);
}

}  // namespace

namespace {

// Runs after the failed installation above: the error state lets the next check run.
TEST_F(UpdateScreen, TwoPackagesWithTheSecondFailingSayWhatWasInstalled)
{
    const std::string work = freshDir("update-two");
    const std::string programRoot = tessaro::rootPath("/opt/PROGRAM");
    const std::string before = readFile(programRoot + "/software/1.4.0/bin/printpanel");
    const Package library = makePackage(work, "library-1.11.0.tgz", {{"lib/libx.so", "x"}}, "exit 0");
    const Package software = makePackage(work, "software-1.7.0.tgz", {{"bin/printpanel", "#!/bin/sh\nexit 0\n"}},
                                         "exit 4");
    Json::Value a(Json::objectValue);
    a["ErrorCode"] = 200;
    a["SessionID"] = "two";
    a["LibraryPackage"] = offer("1.11.0", library.md5, Peers::serve(Peers::get().server(), library));
    a["SoftwarePackage"] = offer("1.7.0", software.md5, Peers::serve(Peers::get().server(), software));
    Peers::answer(Peers::get().server(), text(a));
    Peers::answer(Peers::get().mirror(), "{\"ErrorCode\":200,\"SessionID\":\"m\"}");

    DialogPresser yes("ok");
    HoldInstallFailure hold(manager());
    manager()->setCheckUpdateStatus(true);
    ASSERT_TRUE(waitUntil([] { return Update::instUpdate != nullptr; }, 60000));
    QPointer<Update> screen = Update::instUpdate;
    const QString honest = Update::tr("Installation failed.\nInstalled: %1\nNot installed: %2")
                               .arg(QStringLiteral("library 1.11.0"), QStringLiteral("software 1.7.0"));
    ASSERT_TRUE(waitUntil([&] { return screen->message() == honest; }, 60000)) << screen->message().toStdString();
    EXPECT_TRUE(HoldInstallFailure::held());
    QCoreApplication::sendPostedEvents(screen);
    EXPECT_EQ(screen->message(), honest);
    shoot(screen, "install_partly");
    // What the screen says is what is on disk, and the kept software still starts.
    EXPECT_TRUE(fs::exists(programRoot + "/library/1.11.0/lib/libx.so"));
    EXPECT_FALSE(fs::exists(programRoot + "/software/1.7.0"));
    EXPECT_EQ(readFile(programRoot + "/software/1.4.0/bin/printpanel"), before);
    EXPECT_EQ(launch(work, programRoot), "ran 1.4.0\n");
    EXPECT_TRUE(g_channel->port()->isOpen());
    waitGuardIdle();
    screen->findChild<QToolButton *>("back")->click();
    EXPECT_TRUE(waitUntil([&] { return screen.isNull(); }));
    fs::remove_all(work);
}

TEST_F(UpdateScreen, FoundVersionDuringAPrintIsOnlyANotice)
{
    MainWindow::printPageOpen = [] { return true; };
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "findTheLatestFirmware"));
    ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog->findChild<QLabel *>("label")->text(),
              Update::tr("A new version is found."));
    EXPECT_EQ(UpdateFirmwareDialog::instUpdateFirmwareDialog, nullptr);
    EXPECT_EQ(Update::instUpdate, nullptr);
    OneButtonDialog::instOneButtonDialog->close();
    MainWindow::printPageOpen = [] { return false; };
    EXPECT_TRUE(waitUntil([] { return OneButtonDialog::instOneButtonDialog == nullptr; }));
}

}  // namespace
