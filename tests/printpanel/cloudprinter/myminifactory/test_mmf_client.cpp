// The MyMiniFactory client and its screens against mosquitto, the HTTPS web
// API and the simulated board: registration into "myminifactory-config",
// reports, a cloud job downloaded and printed, the commands' routing, a cancel
// during the download, and the settings screen with its QR code read back by
// zbarimg.
#include "mmfpeers.h"

#include "../printsteps.h"
#include "Dialog/onebuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/myminifactory/myminifactoryconfig.h"
#include "UI/myminifactory/showqrencode.h"
#include "boardchannel.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "cloudprinter/myminifactory/MyminifactoryPrintLink.h"
#include "fixturetool.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "queuedspy.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

using namespace mmftest;

namespace {

// The counterpart of waitUntil for code that needs Qt: it runs this thread's events between tests,
// so queued signals, timers and pages make progress. Deferred deletes are sent explicitly because
// processEvents leaves objects released by deleteLater alive when no event loop is running;
// without that line, waiting for a page to vanish would time out.
bool pump(const std::function<bool()> &done, int ms = 30000)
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

Json::Value parsed(const std::string &text)
{
    // The parser's verdict is dropped. Empty text gives a null value whose fields read as empty
    // strings, so a match on it fails without an exception.
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

using cloudtest::Steps;

// Move i goes to X i%50, Y i%40: move 45 is "G1 X45 Y5 F3000". Move 0 gives "G1 X0 Y0 F3000", the
// line the first test uses to slow the board, and it comes back at move 200. The head goes before
// everything else, where a time line can be placed.
std::string jobText(int moves, const std::string &head = std::string())
{
    std::string text = head + "; cloud job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000\n";
    return text;
}

void closeNotices()
{
    // The pointer is cleared before the delete, so the loop ends whatever the destructor does with
    // it, and a notice that has taken the place meanwhile is closed in the next pass.
    while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        delete d;
    }
}

std::string screenshotDir()
{
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    // Without the variable the pictures go to a folder below the working directory.
    const std::string d = dir != nullptr ? dir : "screenshots";
    std::filesystem::create_directories(d);
    return d;
}

// The peers are static and serve the whole suite, since starting a broker is slow, while the
// client, the recorded steps and the time scale are new for each test. What the peers and the
// configuration files keep from one test to the next has to be reset in SetUp.
class MmfClient : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testhttps::clearProxyEnvironment();
        api = new WebApi(freshDir("api"));
        broker = new Broker(freshDir("broker"));
        // Has to be in place before the first client is built, because a client takes its
        // addresses from this file.
        writeEnvironmentFile(*api, *broker);
        service = new ServiceSide(broker->url());
    }
    static void TearDownTestSuite()
    {
        // The service side goes first, so that its disconnect still finds a running broker.
        delete service;
        delete api;
        delete broker;
    }
    void SetUp() override
    {
        ASSERT_TRUE(api->ok()) << api->error();
        ASSERT_TRUE(broker->ok()) << broker->error();
        // Repeated for each test: it renews the subscription, or reconnects if an earlier test
        // restarted the broker.
        ASSERT_TRUE(service->connect());
        api->setMode("201");
        api->setFileMode("200");
        auto *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
        // The registration is stored in a file that outlives a test. It is emptied before the
        // client is built, so each test starts unregistered.
        config->setMyMiniFactoryRegCode("");
        config->setMyMiniFactoryToken("");
        config->setMyMiniFactoryQrencode("");
        config->setMyMiniFactorySwitch("OFF");
        g_board->setFilament(true);
        g_board->setCommandTimeUs(100);
        client = std::make_unique<MyminifactoryClient>();
        // The recorder is installed before the client is linked, because unlinking in TearDown is
        // expected to leave this same recorder in place.
        PrintJobReports::install(&steps);
        linkMyminifactoryClientToPrints(client.get());
        service->clear();
    }
    void TearDown() override
    {
        // A page that a failed test left open is closed, and its deletion awaited, while the
        // client and the recorder it reports to still exist.
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->close();
        pump([] { return BuildPrint::instBuildPrint == nullptr; }, 10000);
        closeNotices();
        unlinkMyminifactoryClientFromPrints(client.get());
        EXPECT_EQ(PrintJobReports::instance(), &steps);
        PrintJobReports::install(nullptr);
        client.reset();
        // A test may have set a lambda here that refers to its own local variables, which are gone
        // by now.
        PrintJobPages::instance().changeFilamentOpen = nullptr;
        g_channel->stopStelvoIIHeating();
    }
    // The spy exists before the call, so a quick answer is not missed. A failed ASSERT leaves just
    // this helper: the calling test goes on and fails at its next check.
    void registerNow()
    {
        testsupport::QueuedSpy done(client.get(), &MyminifactoryClient::sig_registerPrinterSuccessful);
        ASSERT_EQ(client->registerPrinter(), 0);
        ASSERT_TRUE(pump([&] { return done.count() == 1; }));
    }
    // Uses pump and not waitReport, because the client and the pages need this thread's events to
    // get as far as a report. It searches everything since the last clear(), so a state that has
    // already passed is still found; a test that wants a new report clears first.
    bool sawReport(const std::function<bool(const Json::Value &)> &match, int ms = 30000)
    {
        return pump([&] {
            for (const auto &r : service->reports())
                if (match(parsed(r)))
                    return true;
            return false;
        }, ms);
    }
    static bool status(const Json::Value &r, const char *word) { return r["status"].asString() == word; }

    static WebApi *api;
    static Broker *broker;
    static ServiceSide *service;
    Steps steps;
    std::unique_ptr<MyminifactoryClient> client;
    // As a member it is in force before SetUp builds the client and until the fixture is
    // destroyed. At a hundredth, a period of 5 s lasts 50 ms.
    tessaro::ScopedTimeScale fast{0.01};
};
WebApi *MmfClient::api = nullptr;
Broker *MmfClient::broker = nullptr;
ServiceSide *MmfClient::service = nullptr;

TEST_F(MmfClient, RegistersReportsAndPrintsACloudJobWithItsCommands)
{
    // Refusals are retried every 5 s (scaled) until the service accepts.
    api->setMode("403");
    api->clearRequests();
    testsupport::QueuedSpy registered(client.get(), &MyminifactoryClient::sig_registerPrinterSuccessful);
    ASSERT_EQ(client->registerPrinter(), 0);
    EXPECT_EQ(client->registerPrinter(), 0);  // the running registration is not doubled
    // A second request proves that the refusal did not end the registration.
    ASSERT_TRUE(pump([] { return api->requests().size() >= 2; }));
    api->setMode("500");
    const size_t seen = api->requests().size();
    // Two more, because the first of them may have been on its way when the mode changed and still
    // have been answered with 403.
    ASSERT_TRUE(pump([&] { return api->requests().size() >= seen + 2; }));
    EXPECT_EQ(registered.count(), 0);
    EXPECT_FALSE(client->getRegisterPrinterStatus());
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryToken(), "");
    api->setMode("201");
    ASSERT_TRUE(pump([&] { return registered.count() == 1; }));
    auto *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
    EXPECT_EQ(config->getMyMiniFactoryRegCode(), "R2D2C3");
    EXPECT_EQ(config->getMyMiniFactoryToken(), kToken);
    EXPECT_EQ(config->getMyMiniFactoryQrencode(), kPairing);
    const std::string file = tessaro::rootPath("/opt/quibb_vesk/myminifactory-config");
    // Read from the disk and not through the config object, so the order of the entries and their
    // CRLF line ends are checked as well.
    EXPECT_NE(readFile(file).find("REGCODE:R2D2C3\r\nTOKEN:tok-123\r\n"), std::string::npos);
    struct stat st{};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The mask picks the bits of group and others: 0600 & 077 is 0, while 0644 & 077 would be 044.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the token's file is the owner's alone";
    EXPECT_TRUE(client->getRegisterPrinterStatus());
    EXPECT_EQ(client->registerPrinter(), 1);  // stored: no second registration

    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    EXPECT_TRUE(client->isRunning());
    EXPECT_EQ(client->cloudConnectState(), 3);
    ASSERT_TRUE(sawReport([](const Json::Value &r) {
        // Four fields are compared by value. The count of 14 makes the test fail when a field is
        // added or lost.
        return r["status"] == "free" && r["model"] == "vantrel-tessaro-3" && r["firmware_version"] == "1.3.7" &&
               r["printer_token"] == kToken && r.getMemberNames().size() == 14;
    }));
    ASSERT_TRUE(pump([] { return service->reports().size() >= 3; }));  // one every 5 s (scaled)

    // A print command: "prepare" at once, the file in /data under its plain
    // name, then the printing page on the board.
    // The print on the board runs at a tenth: the print job's verdict on a
    // board that answers nothing (0.6 s at a hundredth) then leaves a busy
    // machine's simulated board the time it needs; reports come each 0.5 s.
    std::optional<tessaro::ScopedTimeScale> printing(std::in_place, 0.1);
    // The time line at the head is the source of the 5230 expected below, both from the client and
    // as total_time in the reports.
    api->putJob("42", jobText(1500, ";TIME:5230\n"));
    testsupport::QueuedSpy shown(client.get(), &MyminifactoryClient::sig_cloudDownloadProgressShow);
    // The board turns slow at the file's first move: the print still streams
    // when pause, resume and cancel arrive below.
    g_board->setCommandTimeAt("G1 X0 Y0 F3000", 20000);
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"42","object_name":"../../etc/cube"})"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    // The pointer turns null when the page is deleted, which is how the test sees the end of the
    // print.
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    // Of "../../etc/cube" just the last part names the file, so it lands in /data. The progress
    // signal below still carries the name as the service sent it.
    const std::string path = *g_root / "/data/cube.gcode";
    EXPECT_EQ(page->filePathName.toStdString(), path);
    EXPECT_EQ(readFile(path), jobText(1500, ";TIME:5230\n"));
    ASSERT_TRUE(pump([&] { return shown.count() == 1; }));
    EXPECT_EQ(shown.at(0).at(0).toString(), "../../etc/cube");
    EXPECT_TRUE(client->isCloudJobPrinting());
    EXPECT_EQ(client->getPrintUsedTimeValue(), 5230);
    // "prepare" is over by now; it is found because nothing was cleared since the command.
    EXPECT_TRUE(sawReport([](const Json::Value &r) { return status(r, "prepare") && r["current_task_id"] == "42"; }));
    EXPECT_TRUE(sawReport([](const Json::Value &r) { return status(r, "printing") && r["total_time"] == 5230; }));

    // Pause, resume and cancel reach the page while it streams.
    ASSERT_TRUE(pump([&] { return page && page->isStreamStarted() && g_channel->printingPersent() > 0.0f; }));
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"102","task_id":"42"})"));
    ASSERT_TRUE(pump([&] { return page && page->printStatus() == BuildPrint::Paused; }));
    ASSERT_TRUE(pump([&] { return steps.has("paused"); }));
    // Taken once the pause has been recorded, so a higher value after the resume shows that the
    // stream moves again, not just that the page changed its state.
    const float pausedAt = g_channel->printingPersent();
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"104","task_id":"42"})"));
    ASSERT_TRUE(pump([&] { return page && page->printStatus() == BuildPrint::Printing; }));
    ASSERT_TRUE(pump([&] { return steps.has("resumed") && g_channel->printingPersent() > pausedAt; }));
    // Cleared before the cancel, so the "free" expected below cannot be one from before the print.
    service->clear();
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"103","task_id":"42"})"));
    ASSERT_TRUE(pump([&] { return page.isNull(); }));
    EXPECT_TRUE(steps.has("resumed"));
    // The cancel must be the last step recorded, with nothing reported after it.
    EXPECT_EQ(steps.steps.back(), "cancelled");
    EXPECT_FALSE(client->isCloudJobPrinting());
    EXPECT_TRUE(sawReport([](const Json::Value &r) { return status(r, "free"); }));

    // Undoes the slowing set for job 42, or the next job would be printed at that pace too.
    g_board->setCommandTimeUs(100);

    // A job printed to its end reports "done", then "free", and never "printing" again.
    api->putJob("43", jobText(5));
    service->clear();
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"43","object_name":"short"})"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    page = BuildPrint::instBuildPrint;
    // Nobody cancels this one: the page has to close by itself, so the limit covers a whole print.
    ASSERT_TRUE(pump([&] { return page.isNull(); }, 60000));
    ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "done"); }));
    // Once "free" has come, every report after it says so: none is older.
    ASSERT_TRUE(pump([] {
        // One copy serves both tests, so the list cannot change between the check for empty and
        // the look at its last entry.
        const auto reports = service->reports();
        return !reports.empty() && parsed(reports.back())["status"].asString() == "free";
    }));
    closeNotices();
    // The list starts empty again, and three new reports must all say "free".
    service->clear();
    ASSERT_TRUE(pump([] { return service->reports().size() >= 3; }));
    for (const auto &r : service->reports())
        EXPECT_EQ(parsed(r)["status"].asString(), "free");

    printing.reset();

    client->stopRunMyminifactoryClient();
    // Checked without pumping: the link has to be down when the stop returns.
    EXPECT_FALSE(client->isRunning());
    EXPECT_EQ(client->cloudConnectState(), 0);
}

// Calls actionCB directly, so neither a registration nor a running link is needed and the signals
// can be counted right after each call.
TEST_F(MmfClient, CommandsAreRoutedOrRefusedAsThePagesAllow)
{
    QSignalSpy pause(client.get(), &MyminifactoryClient::sig_cloudprintpause);
    QSignalSpy resume(client.get(), &MyminifactoryClient::sig_cloudprintresume);
    QSignalSpy cancel(client.get(), &MyminifactoryClient::sig_cloudprintcancel);
    QSignalSpy show(client.get(), &MyminifactoryClient::sig_cloudDownloadProgressShow);
    bool changeOpen = false;
    PrintJobPages::instance().changeFilamentOpen = [&] { return changeOpen; };
    struct Case {
        int action;
        bool changePage;
        int status;  // -1: unchanged
        // Running totals, not counts for the row: the pause in the eighth row raises pauses from 1
        // to 2, and the other columns keep their values. The rows depend on their order for that
        // reason.
        int pauses, resumes, cancels, downloads;
    } cases[] = {
        {myminifactory::ActionPrepare, false, 1, 0, 0, 0, 0},
        {myminifactory::ActionPause, false, 2, 1, 0, 0, 0},
        {myminifactory::ActionResume, false, 2, 1, 1, 0, 0},
        {myminifactory::ActionCancel, false, 0, 1, 1, 1, 0},
        {myminifactory::ActionPrint, true, -1, 1, 1, 1, 0},   // filament being changed: no download
        {myminifactory::ActionCancel, true, -1, 1, 1, 1, 0},  // ignored meanwhile
        {myminifactory::ActionResume, true, -1, 1, 1, 1, 0},  // ignored meanwhile
        {myminifactory::ActionPause, true, 2, 2, 1, 1, 0},    // a pause is never refused
        {9, false, 0, 2, 1, 1, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        changeOpen = c.changePage;
        // For rows with -1, the status must equal the one left by the row before.
        const int before = client->getPrinterStatus().status;
        myminifactory::ActionParam p;
        p.action = c.action;
        // The rows use the ids 100 to 108. The id is expected in the printer's status even when
        // the action itself is ignored.
        p.task_id = std::to_string(100 + n++);
        client->actionCB(p);
        EXPECT_EQ(client->getPrinterStatus().status, c.status < 0 ? before : c.status);
        EXPECT_EQ(client->getPrinterStatus().current_task_id, p.task_id);
        EXPECT_EQ(pause.count(), c.pauses);
        EXPECT_EQ(resume.count(), c.resumes);
        EXPECT_EQ(cancel.count(), c.cancels);
        EXPECT_EQ(show.count(), c.downloads);
    }
    // Names from the service stay plain names inside /data.
    const std::string data = tessaro::rootPath("/data") + "/";
    // The last part of the name counts: "a/b/../../x" gives x.gcode. When no usable part is left,
    // as with ".." or "/", a fixed name takes its place.
    EXPECT_EQ(MyminifactoryClient::jobFilePath("cube"), data + "cube.gcode");
    EXPECT_EQ(MyminifactoryClient::jobFilePath("a/b/../../x"), data + "x.gcode");
    EXPECT_EQ(MyminifactoryClient::jobFilePath(".."), data + "cloud-job.gcode");
    EXPECT_EQ(MyminifactoryClient::jobFilePath("/"), data + "cloud-job.gcode");
    // The length 5 keeps the zero byte inside the string; without it the name would end at b. The
    // line break and the zero are dropped, which leaves abc.
    EXPECT_EQ(MyminifactoryClient::jobFilePath(std::string("a\nb\0c", 5)), data + "abc.gcode");
}

TEST_F(MmfClient, CancelDuringTheDownloadStopsItAndStartsNothing)
{
    registerNow();
    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    api->putJob("44", jobText(200));
    // Keeps the transfer going long enough for the cancel to arrive in the middle of it.
    api->setFileMode("slow");
    // The job below uses the same name, so its target already exists. The old content must survive
    // until a download is complete.
    writeFile(*g_root / "/data/keep.gcode", "the user's own file");
    // The client signals from its own threads: the counts are kept on this one.
    int closed = 0, started = 0;
    std::vector<QString> failed;
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudDownloadProgressClose, client.get(),
                     [&] { ++closed; }, Qt::QueuedConnection);
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudDownloadErrorDialogShow, client.get(),
                     [&](QString, QString text) { failed.push_back(text); }, Qt::QueuedConnection);
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudstartprint, client.get(), [&] { ++started; },
                     Qt::QueuedConnection);
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"44","object_name":"keep"})"));
    // The client has taken the job before the cancel is sent, so the two cannot overtake each
    // other.
    ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "prepare"); }));
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"103","task_id":"44"})"));
    ASSERT_TRUE(pump([&] { return closed == 1; }));
    // A cancel by the service is not a failure: the progress closes, and no error dialog is asked
    // for.
    EXPECT_EQ(failed.size(), 0u);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(readFile(*g_root / "/data/keep.gcode"), "the user's own file");
    // The partly loaded file next to the target is removed as well.
    EXPECT_FALSE(std::filesystem::exists(*g_root / "/data/keep.gcode.part"));
    EXPECT_TRUE(sawReport([](const Json::Value &r) { return status(r, "free"); }));

    // A refused download: the failure dialog, no print, the user's file untouched.
    api->setFileMode("404");
    // The same task id is accepted again after its cancel.
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"44","object_name":"keep"})"));
    // Its close comes after any dialog the cancel would wrongly have left.
    ASSERT_TRUE(pump([&] { return closed == 2 && !failed.empty(); }));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.at(0), "Fail to download model");
    EXPECT_EQ(started, 0);
    EXPECT_EQ(readFile(*g_root / "/data/keep.gcode"), "the user's own file");
}

// A cancel right behind the job's command, which reaches the client before its
// download thread has begun the transfer, still stops the transfer.
TEST_F(MmfClient, ACancelBeforeTheTransferBeginsStillStopsIt)
{
    registerNow();
    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    api->putJob("45", jobText(200));
    api->setFileMode("slow");  // the whole file would take minutes
    int closed = 0, started = 0, failed = 0;
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudDownloadProgressClose, client.get(),
                     [&] { ++closed; }, Qt::QueuedConnection);
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudDownloadErrorDialogShow, client.get(),
                     [&] { ++failed; }, Qt::QueuedConnection);
    QObject::connect(client.get(), &MyminifactoryClient::sig_cloudstartprint, client.get(), [&] { ++started; },
                     Qt::QueuedConnection);
    myminifactory::ActionParam job;
    job.action = myminifactory::ActionPrint;
    job.task_id = "45";
    job.object_name = "early";
    myminifactory::ActionParam cancel;
    cancel.action = myminifactory::ActionCancel;
    cancel.task_id = "45";
    // Both calls are made back to back on this thread, past the broker, which leaves the download
    // thread hardly any time to begin.
    client->actionCB(job);
    client->actionCB(cancel);
    // Closing within pump's 30 s is the proof: left alone, the slow transfer would last longer
    // than that.
    ASSERT_TRUE(pump([&] { return closed == 1; }));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(std::filesystem::exists(*g_root / "/data/early.gcode"));
    EXPECT_FALSE(std::filesystem::exists(*g_root / "/data/early.gcode.part"));
}

// A second print command while a print runs is refused and changes nothing:
// the service keeps hearing "printing", and the second file is never fetched.
TEST_F(MmfClient, ASecondPrintDuringAPrintKeepsThePrintReported)
{
    registerNow();
    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    api->putJob("60", jobText(1500));
    api->putJob("61", jobText(5));
    // At 5 ms a command the 1500 moves take about 7.5 s, far longer than the few reports awaited
    // below.
    g_board->setCommandTimeUs(5000);  // before the print starts: it must still run below
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"60","object_name":"long"})"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "printing"); }));
    // Both lists are cleared once "printing" has been seen, so requests and reports found later
    // belong to the time of the second command.
    api->clearRequests();
    service->clear();
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"101","task_id":"61","object_name":"other"})"));
    // The first of these may have left before the command arrived. At 50 ms apart, four of them
    // reach past that moment.
    ASSERT_TRUE(pump([] { return service->reports().size() >= 4; }));
    ASSERT_FALSE(page.isNull()) << "the print ended before the reports were seen";
    for (const auto &r : service->reports())
        EXPECT_EQ(parsed(r)["status"].asString(), "printing") << r;
    EXPECT_TRUE(api->requests().empty());
    // Still the same page: the refused job has neither replaced nor reopened it.
    EXPECT_EQ(BuildPrint::instBuildPrint, page.data());
    ASSERT_TRUE(service->sendCommand(R"({"action_code":"103","task_id":"60"})"));
    ASSERT_TRUE(pump([&] { return page.isNull(); }));
    g_board->setCommandTimeUs(100);
}

// Each stop ends the broker connection: starting and stopping three times
// leaves the process with the descriptors it had.
TEST_F(MmfClient, StopsLeaveNoConnectionBehind)
{
    // The iterator's own descriptor is counted too, but equally in both counts, so the comparison
    // holds.
    auto descriptors = [] {
        size_t n = 0;
        for (const auto &e : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)e;
            ++n;
        }
        return n;
    };
    registerNow();
    // A first run makes what the library keeps for the process.
    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    client->stopRunMyminifactoryClient();
    const size_t before = descriptors();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
        // Waits for a report, which shows that the connection was really in use before it is
        // stopped. The clear after it makes the next round wait for a report of its own.
        ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "free"); }));
        service->clear();
        client->stopRunMyminifactoryClient();
    }
    // Sockets may be closed shortly after the stop returns, hence the wait. Fewer descriptors than
    // before are fine.
    EXPECT_TRUE(pump([&] { return descriptors() <= before; }, 5000)) << descriptors() << " > " << before;
}

// A service that takes the registration and never answers holds up neither
// the registration's end nor the client's.
TEST_F(MmfClient, ASilentServiceNeverHoldsUpTheEnd)
{
    api->setMode("stall");
    api->clearRequests();
    auto silent = std::make_unique<MyminifactoryClient>();
    ASSERT_EQ(silent->registerPrinter(), 0);
    // The request has reached the server, so the client is destroyed while it waits for an answer.
    ASSERT_TRUE(pump([] { return !api->requests().empty(); }));
    QElapsedTimer timer;
    timer.start();
    silent.reset();
    // Real time: QElapsedTimer knows nothing of the time scale.
    EXPECT_LT(timer.elapsed(), 10000);
    api->setMode("201");
}

TEST_F(MmfClient, ReportsResumeAfterTheBrokerRestarts)
{
    registerNow();
    ASSERT_EQ(client->startRunMyminifactoryClient(), 0);
    ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "free"); }));
    // The broker comes back on the same port but without its sessions, so the client has to both
    // reconnect and subscribe again.
    broker->stop();
    ASSERT_TRUE(broker->start()) << broker->error();
    ServiceSide again(broker->url());
    ASSERT_TRUE(again.connect());
    // Reports are awaited before a command is sent: a command published before the client is back
    // would be lost.
    EXPECT_TRUE(pump([&] { return !again.reports().empty(); }, 60000));
    // Commands arrive again on the renewed subscription.
    testsupport::QueuedSpy pause(client.get(), &MyminifactoryClient::sig_cloudprintpause);
    ASSERT_TRUE(again.sendCommand(R"({"action_code":"102","task_id":"50"})"));
    EXPECT_TRUE(pump([&] { return pause.count() == 1; }));
    EXPECT_TRUE(client->isRunning());
    EXPECT_EQ(client->cloudConnectState(), 3);
    client->stopRunMyminifactoryClient();
    // Both service sides use the same MQTT client id, so with this connect the broker drops the
    // connection of "again", which is no longer needed.
    ASSERT_TRUE(service->connect());  // the suite's service side, for the tests after this one
}

TEST_F(MmfClient, AFailedStartIsShownNotConnected)
{
    EXPECT_EQ(client->startRunMyminifactoryClient(), -1);  // no token yet
    EXPECT_FALSE(client->isRunning());
    EXPECT_EQ(client->cloudConnectState(), 0);

    // Names a port on which nobody listens, so the connection is refused at once.
    writeFile(tessaro::rootPath(myminifactory::kEnvironmentFile),
              "service=" + api->origin() + "\nbroker=tcp://127.0.0.1:" + std::to_string(freePort()) +
                  "\nuser=vantrel_id\napikey=" + kApiKey + "\n");
    // Built while the file names the dead port, and keeps that address: the file is put right
    // before the start below, which must still fail.
    auto offline = std::make_unique<MyminifactoryClient>();
    writeEnvironmentFile(*api, *broker);
    // With a token stored, the start cannot fail for want of one as it did above, so the -1 comes
    // from the connection.
    FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->setMyMiniFactoryToken(kToken);
    EXPECT_EQ(offline->startRunMyminifactoryClient(), -1);
    EXPECT_FALSE(offline->isRunning());
    EXPECT_EQ(offline->cloudConnectState(), 0);
}

// The settings screen through its host: switching on in the background, the
// small and the large QR code, and the code read back from a screenshot.
TEST_F(MmfClient, SettingsScreenSwitchesTheServiceAndShowsThePairingCode)
{
    MyminifactoryClient *c = client.get();
    bool network = false;
    int othersStopped = 0;
    MyminiFactoryConfigHost &host = MyminiFactoryConfigHost::instance();
    // These functions refer to local variables of the test, and the host outlives them; the last
    // line of the test replaces the host's contents for that reason.
    host.client = [c] { return c; };
    host.networkConnected = [&] { return network; };
    host.stopOtherClouds = [&] { ++othersStopped; };

    auto *screen = new MyminiFactoryConfig();
    screen->show();
    QPointer<MyminiFactoryConfig> alive(screen);
    auto *qrButton = screen->findChild<QToolButton *>("showQrencode");
    auto *state = screen->findChild<QLabel *>("labelState");
    EXPECT_TRUE(qrButton->isHidden());
    QTest::mouseClick(screen->findChild<QToolButton *>("myminifactorySwitch"), Qt::LeftButton);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);  // not registered: no notice, only the line
    EXPECT_EQ(state->text(), "Not registered yet");

    registerNow();
    // The screen was already open and hears of the registration by itself, without being touched.
    ASSERT_TRUE(pump([&] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    closeNotices();
    EXPECT_FALSE(qrButton->isHidden());
    EXPECT_EQ(qrButton->iconSize(), QSize(60, 60));
    EXPECT_EQ(screen->findChild<QLabel *>("labelRegCode")->text(), "Code: R2D2C3");

    // Registered now, but the network is still reported as missing: the click gives a notice and
    // starts nothing.
    QTest::mouseClick(screen->findChild<QToolButton *>("myminifactorySwitch"), Qt::LeftButton);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog != nullptr, true);  // no network
    closeNotices();
    network = true;
    // Set to ON beforehand, so the OFF found below shows that switching this service on changed
    // it.
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("ON");
    QTest::mouseClick(screen->findChild<QToolButton *>("myminifactorySwitch"), Qt::LeftButton);
    // Checked right after the click: the start runs in the background and the screen shows it as
    // pending.
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(state->text(), "Connecting...");
    ASSERT_TRUE(pump([&] { return !screen->isBusy(); }));
    EXPECT_EQ(state->text(), "Connected");
    EXPECT_TRUE(c->isRunning());
    // One call in all, so the two earlier clicks, which started nothing, did not stop the other
    // services either.
    EXPECT_EQ(othersStopped, 1);
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "OFF");
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch(), "ON");
    ASSERT_TRUE(sawReport([](const Json::Value &r) { return status(r, "free"); }));

    const std::string dir = screenshotDir();
    QTranslator zh;
    for (const char *language : {"english", "chinese-cn", "arabic"}) {
        // When a translation does not load, the screen stays as it is and the picture is saved all
        // the same.
        if (std::string(language) != "english" &&
            zh.load(QStringLiteral(":/Resource/translations/firmware_%1.qm").arg(language))) {
            QCoreApplication::installTranslator(&zh);
            // The screen is built anew under the translator. Deleting the old one sets "alive" to
            // null, so it is pointed at the new screen.
            delete screen;
            screen = new MyminiFactoryConfig();
            screen->show();
            alive = screen;
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen->grab().save(QString::fromStdString(dir + "/myminifactoryconfig-" + language + ".png")));
    }
    // The code label checked at the end is compared with English text.
    QCoreApplication::removeTranslator(&zh);
    // The earlier pointers belong to a screen that the loop may have deleted, so the widgets are
    // looked up again.
    qrButton = screen->findChild<QToolButton *>("showQrencode");
    state = screen->findChild<QLabel *>("labelState");

    // The large code, decoded from the page's own pixels.
    QTest::mousePress(screen->findChild<QToolButton *>("showQrencode"), Qt::LeftButton);
    ASSERT_NE(ShowQrenCode::instShowQrenCode, nullptr);
    // A second press while the page is open. The page used from here on is the one that exists
    // after it.
    QTest::mousePress(screen->findChild<QToolButton *>("showQrencode"), Qt::LeftButton);
    QPointer<ShowQrenCode> page = ShowQrenCode::instShowQrenCode;
    QCoreApplication::processEvents();
    const std::string png = dir + "/showqrencode.png";
    ASSERT_TRUE(page->grab().save(QString::fromStdString(png)));
    // With --raw the tool prints the bare content without the code's type in front, so the line
    // can be compared with the pairing address directly.
    const testsupport::ToolRun zbarimg = testsupport::runTool({"zbarimg", "--raw", "-q", png});
    ASSERT_TRUE(zbarimg.ok()) << zbarimg.failure;
    const tessaro::ProcessResult &decoded = zbarimg.result;
    // The last line is the code; zbarimg may say more about its session bus before it.
    EXPECT_EQ(QString::fromStdString(decoded.output).trimmed().split('\n').last().toStdString(), kPairing);
    QTest::mousePress(page->findChild<QToolButton *>("cancel"), Qt::LeftButton);
    ASSERT_TRUE(pump([&] { return page.isNull(); }));

    // Off again: the link stops in the background.
    QTest::mouseClick(screen->findChild<QToolButton *>("myminifactorySwitch"), Qt::LeftButton);
    ASSERT_TRUE(pump([&] { return !screen->isBusy(); }));
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch(), "OFF");

    // Refresh: the stored registration is emptied and a new one fills it again.
    api->setMode("201");
    // Created before the press, so that the new registration's signal cannot be missed.
    testsupport::QueuedSpy again(c, &MyminifactoryClient::sig_registerPrinterSuccessful);
    QTest::mousePress(screen->findChild<QToolButton *>("refresh"), Qt::LeftButton);
    // Disabled at once: while the stored registration is empty there is no code to show.
    EXPECT_FALSE(qrButton->isEnabled());
    ASSERT_TRUE(pump([&] { return again.count() == 1 && !screen->isBusy(); }));
    ASSERT_TRUE(pump([&] { return qrButton->isEnabled(); }));
    // The service hands out the same token each time, so finding it here means that the emptied
    // entry was filled again.
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryToken(), kToken);
    // Refreshing the registration does not switch the service back on.
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch(), "OFF");
    EXPECT_EQ(screen->findChild<QLabel *>("labelRegCode")->text(), "Code: R2D2C3");
    closeNotices();
    screen->close();
    // Closing the screen must also delete it.
    ASSERT_TRUE(pump([&] { return alive.isNull(); }));
    // Replaces the functions by empty defaults before the local variables they refer to go out of
    // scope.
    host = MyminiFactoryConfigHost();
}

}  // namespace
