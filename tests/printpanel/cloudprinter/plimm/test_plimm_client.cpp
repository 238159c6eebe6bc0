// The maker's cloud against a local HTTPS service (plimm_service.py) and the
// simulated board: the service client's registration, reports and token rule,
// the printer's side with a cloud job downloaded and printed, the answers'
// commands, hostile job names, errors that must not leave the client stuck,
// the chain of report links, and the settings screen.
#include "../printsteps.h"
#include "Dialog/onebuttondialog.h"
#include "Files/settingsfiles.h"
#include "TestHttpsServer.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/plimm/plimmconfig.h"
#include "boardchannel.h"
#include "peerfiles.h"
#include "cloudprinter/makercloud/CloudClient.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "cloudprinter/myminifactory/MyminifactoryPrintLink.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "cloudprinter/plimm/PlimmPrintLink.h"
#include "cloudprinter/printlink/ChainedPrintReports.h"
#include "platform/rootpath.h"

#include <atomic>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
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
#include <fstream>
#include <optional>

namespace {

constexpr const char *kToken = "tok-maker-1";
constexpr const char *kName = "Bench Printer";
constexpr const char *kCode = "K7Q2ZP";
// Request time-outs run through the time scale: at the tests' scale this
// keeps them at the product's 10 s.
constexpr long kTestTimeout = 1000;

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
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

using cloudtest::Steps;

void writeFile(const std::string &path, const std::string &content)
{
    testsupport::replaceFile(path, content);  // the service reads its modes on every request
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string jobText(int moves)
{
    std::string text = "; cloud job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000\n";
    return text;
}

void closeNotices()
{
    while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        delete d;
    }
}

// The maker's cloud service: its settings are files in its served folder.
class MakerService {
public:
    explicit MakerService(const std::string &dir) : m_server(dir, PLIMM_SERVICE_SCRIPT)
    {
        setenv("TESSARO_CA_BUNDLE", m_server.caPath().c_str(), 1);
    }
    bool ok() const { return m_server.ok(); }
    const std::string &error() const { return m_server.error(); }
    std::string base() const { return m_server.url(""); }
    void set(const std::string &name, const std::string &value) { writeFile(m_server.filesDir() + "/" + name, value); }
    void putJob(const std::string &name, const std::string &content)
    {
        std::filesystem::create_directories(m_server.filesDir() + "/jobs");
        writeFile(m_server.filesDir() + "/jobs/" + name, content);
    }
    // Queues the answer to the next status report.
    void answer(const std::string &command, const std::string &data = "{}", int errorCode = 200)
    {
        Json::Value a;
        a["ErrorCode"] = errorCode;
        a["AuthToken"] = kToken;
        a["PrinterName"] = kName;
        a["Command"] = command;
        a["Data"] = parsed(data);
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        queueLine(Json::writeString(b, a));
    }
    // One file an answer, moved in whole and taken in name order: the service
    // takes them while the test adds more, and neither side may lose one.
    void queueLine(const std::string &line)
    {
        const std::string dir = m_server.filesDir() + "/answers";
        std::filesystem::create_directories(dir);
        char name[32];
        std::snprintf(name, sizeof name, "%08u", ++m_answerCount);
        writeFile(dir + "/" + name, line);  // written under a hidden name, which the service skips
    }
    bool answersTaken() const
    {
        const std::string dir = m_server.filesDir() + "/answers";
        if (!std::filesystem::exists(dir))
            return true;
        for (const auto &e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string()[0] != '.')
                return false;
        return true;
    }
    void reset()
    {
        std::filesystem::remove_all(m_server.filesDir() + "/answers");
        for (const char *f : {"regmode", "filemode", "token", "name"})
            std::filesystem::remove(m_server.filesDir() + "/" + f);
        m_server.clearRequests();
    }
    std::vector<testhttps::RecordedRequest> requests() const { return m_server.requests(); }
    std::vector<std::string> statusBodies() const
    {
        std::vector<std::string> out;
        for (const auto &r : m_server.requests())
            if (r.path == "/printer/status")
                out.push_back(r.body);
        return out;
    }
    // The (Status, JobStatus) pairs reported so far, repeats of the same pair folded.
    std::vector<std::string> states() const
    {
        std::vector<std::string> out;
        for (const auto &b : statusBodies()) {
            const Json::Value v = parsed(b);
            const std::string s = v["Status"].asString() + "/" + v["Detail"]["JobStatus"].asString();
            if (out.empty() || out.back() != s)
                out.push_back(s);
        }
        return out;
    }
    bool sawState(const std::string &state) const
    {
        const auto s = states();
        return std::find(s.begin(), s.end(), state) != s.end();
    }
    size_t downloads(const std::string &name) const
    {
        size_t n = 0;
        for (const auto &r : m_server.requests())
            if (r.method == "GET" && r.path == "/jobs/" + name)
                ++n;
        return n;
    }

private:
    testhttps::TestHttpsServer m_server;
    unsigned m_answerCount = 0;
};

// True when want appears in order inside got.
bool inOrder(const std::vector<std::string> &got, const std::vector<std::string> &want)
{
    size_t i = 0;
    for (const auto &g : got)
        if (i < want.size() && g == want[i])
            ++i;
    return i == want.size();
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const auto &x : v)
        s += x + " ";
    return s;
}

PrinterInfo identity()
{
    PrinterInfo info;
    info.Vid = "2b71";
    info.Pid = "0008";
    info.SN = "SN0001";
    info.PrinterType = "Tessaro 3";
    info.Measure = "150x150x150";
    info.ExtruderCount = 1;
    info.ExtruderSepCount = 1;
    info.Version = "1.3.7";
    return info;
}

class Plimm : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testhttps::clearProxyEnvironment();
        const std::string dir = *g_root / "/service";
        std::filesystem::create_directories(dir);
        service = new MakerService(dir);
    }
    static void TearDownTestSuite() { delete service; }
    void SetUp() override
    {
        ASSERT_TRUE(service->ok()) << service->error();
        service->reset();
        std::filesystem::remove(PlimmClient::registrationCodePath());
        FILESNAMESPACE::CloudAccountSaveFile()->setCloudAccount("");
        g_board->setFilament(true);
        g_board->setCommandTimeUs(100);
        PrintJobReports::install(&steps);
    }
    void TearDown() override
    {
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->close();
        pump([] { return BuildPrint::instBuildPrint == nullptr; }, 10000);
        closeNotices();
        if (client) {
            unlinkPlimmClientFromPrints(client.get());
            client.reset();
        }
        EXPECT_EQ(PrintJobReports::instance(), &steps);
        PrintJobReports::install(nullptr);
        PrintJobHost::instance()->setMachineState(0, 0);
        g_channel->stopStelvoIIHeating();
    }
    // A registered, running client linked to the print job.
    void runClient()
    {
        client = std::make_unique<PlimmClient>(identity(), service->base());
        client->cloudClient()->setTimeout(kTestTimeout);
        linkPlimmClientToPrints(client.get());
        ASSERT_EQ(client->start(), 0);
        ASSERT_TRUE(pump([&] { return client->m_registered.load(); }));
        client->cloudRun();
        ASSERT_TRUE(pump([&] { return !service->statusBodies().empty(); }));
    }
    std::string newJob(const std::string &id, const std::string &file, const std::string &name)
    {
        return R"({"JobID":")" + id + R"(","GcodePath":"/jobs/)" + file + R"(","GcodeName":")" + name +
               R"(","TmpModel":"PLA","Support":"none","EstimateTime":42.5})";
    }

    static MakerService *service;
    Steps steps;
    std::unique_ptr<PlimmClient> client;
    tessaro::ScopedTimeScale fast{0.01};
};
MakerService *Plimm::service = nullptr;

TEST(CloudClientUrl, ServerPathsStayOnTheServiceAndOnHttps)
{
    const std::string base = "https://cloud.example:8443";
    struct Case {
        const char *base;
        const char *path;
        bool kept;
    } cases[] = {
        {"https://cloud.example:8443", "/printer/status", true},
        {"https://cloud.example:8443", "/jobs/a%20b.gcode", true},
        {"https://cloud.example:8443", "", true},
        {"https://cloud.example:8443", "@evil.example/x", false},
        {"https://cloud.example:8443", "//evil.example/x", false},
        {"https://cloud.example:8443", "/x@evil.example/", false},
        {"https://cloud.example:8443", ".evil.example/x", false},
        {"https://cloud.example:8443", "/a b", false},
        {"https://cloud.example:8443", "/a\nb", false},
        {"https://cloud.example", ":9999/x", false},
        {"http://cloud.example", "/printer/status", false},
        {"ftp://cloud.example", "/x", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.path);
        EXPECT_EQ(CloudClient::serviceUrl(c.base, c.path).empty(), !c.kept);
    }
}

TEST(CloudClientBase64, EncodesAndDecodesAsRfc4648)
{
    struct Case {
        const char *plain, *coded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"\xff\xfe\xfd", "//79"}};
    for (const Case &c : cases) {
        const std::string p = c.plain;
        EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char *>(p.data()), p.size()), c.coded);
        EXPECT_EQ(base64Decode(c.coded), p);
    }
    EXPECT_EQ(base64Decode("Zm9v!Zm9v"), "foo");
}

TEST_F(Plimm, RegistrationRefusalsAndTheStoredCode)
{
    CloudClient cloud(service->base(), 10, kTestTimeout);
    PrinterInfo incomplete = identity();
    incomplete.SN.clear();
    EXPECT_EQ(cloud.registerPrinter(incomplete), -1);
    incomplete = identity();
    incomplete.ExtruderSepCount = 2;
    EXPECT_EQ(cloud.registerPrinter(incomplete), -1);
    EXPECT_TRUE(service->requests().empty()) << "an incomplete record is never sent";

    struct Case {
        const char *mode;
        int result;
        const char *token;
    } cases[] = {{"refuse", -1, ""}, {"garbage", -1, ""}, {"drop", -1, ""}, {"notoken", 0, "old"}, {"ok", 0, kToken}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        service->set("regmode", c.mode);
        PrinterInfo info = identity();
        info.MAC.clear();
        info.AuthToken = "old";
        const int r = cloud.registerPrinter(info);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(info.AuthToken, r == 0 ? c.token : "old");
        EXPECT_EQ(info.RegistrationCode, r == 0 ? kCode : "");
    }
    const auto regs = service->requests();
    ASSERT_FALSE(regs.empty());
    EXPECT_EQ(regs.back().header("content-type"), "application/json");
    EXPECT_EQ(regs.back().body,
              R"({"AuthToken":"old","ExtruderCount":1,"ExtruderSepCount":1,"MAC":"","Measure":"150x150x150",)"
              R"("Pid":"0008","PrinterName":"","PrinterType":"Tessaro 3","RegistrationCode":"","SN":"SN0001",)"
              R"("Version":"1.3.7","Vid":"2b71"})"
              "\n");

    // The stored code counts only as exactly six bytes.
    const std::string file = PlimmClient::registrationCodePath();
    std::string code = "none";
    writeFile(file, "ABCDEF\n");
    EXPECT_EQ(cloud.readRegistrationCodeFromLocal(file, code), -1);
    EXPECT_EQ(cloud.saveRegistrationCodeToLocal(file, "ABCDEF"), 0);
    EXPECT_EQ(cloud.readRegistrationCodeFromLocal(file, code), 0);
    EXPECT_EQ(code, "ABCDEF");
}

// The status loop keeps the token over a lost first report and unreadable
// answers, takes a new one at once, and carries the snapshot.
TEST_F(Plimm, StatusLoopKeepsItsTokenUntilTheServiceReplacesIt)
{
    // Reports every second: a transfer's limit for no byte moving (6 s here)
    // leaves the local service the time a busy machine needs to answer, so the
    // only lost report is the one the service drops.
    tessaro::ScopedTimeScale patient{0.1};
    CloudClient cloud(service->base(), 10, kTestTimeout);
    std::mutex m;
    std::vector<StatusRsp> answers;
    std::pair<std::mutex *, std::vector<StatusRsp> *> sink(&m, &answers);
    cloud.setNotify([](void *user, StatusRsp *rsp) {
        auto *self = static_cast<std::pair<std::mutex *, std::vector<StatusRsp> *> *>(user);
        std::lock_guard<std::mutex> lock(*self->first);
        self->second->push_back(*rsp);
    }, &sink);
    const std::string picture = *g_root / "/data/snap.jpg";
    writeFile(picture, std::string("\xff\xd8\xff\xe0jpeg", 8));
    static std::string s_picture;
    s_picture = picture;
    cloud.setSnapshotGenerateCB([](void *, std::string &path) { path = s_picture; }, nullptr);

    PrinterStatus status;
    status.AuthToken = kToken;
    status.Status = "ready";
    status.Detail.PrinterName = kName;
    cloud.changeStatus(status);
    service->queueLine("drop");
    service->queueLine("garbage");
    service->queueLine(R"({"ErrorCode":200,"Command":"newjob"})");  // no token member: kept
    service->queueLine(R"({"ErrorCode":200,"AuthToken":"tok-maker-2","PrinterName":"Renamed"})");
    service->set("token", "tok-maker-2");  // and the answers after it
    service->set("name", "Renamed");
    ASSERT_EQ(cloud.run(), 0);
    ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= 7; }));
    cloud.stop();
    const auto bodies = service->statusBodies();
    std::vector<std::string> tokens;
    for (const auto &b : bodies)
        tokens.push_back(parsed(b)["AuthToken"].asString());
    // Lost, unreadable, tokenless: the token stays; then the new one goes out at once.
    EXPECT_EQ(std::vector<std::string>(tokens.begin(), tokens.begin() + 6),
              (std::vector<std::string>{kToken, kToken, kToken, kToken, "tok-maker-2", "tok-maker-2"}))
        << joined(tokens);
    EXPECT_EQ(parsed(bodies[4])["Detail"]["PrinterName"].asString(), "Renamed");
    PrinterInfo info;
    cloud.getPrinterInfo(info);
    EXPECT_EQ(info.PrinterName, "Renamed");
    EXPECT_EQ(parsed(bodies[0])["Snapshot"].asString(), base64Encode(reinterpret_cast<const unsigned char *>("\xff\xd8\xff\xe0jpeg"), 8));
    bool connected = false;
    cloud.getConnectionStatus(connected);
    EXPECT_TRUE(connected);
    {
        std::lock_guard<std::mutex> lock(m);
        ASSERT_GE(answers.size(), 3u);
        // The lost report's answer carries no command and the kept token.
        EXPECT_EQ(answers[0].ErrorCode, 0);
        EXPECT_EQ(answers[0].AuthToken, kToken);
        EXPECT_EQ(answers[1].AuthToken, kToken);
        EXPECT_EQ(answers[2].Command, "newjob");
        EXPECT_EQ(answers[2].AuthToken, kToken);
    }
    // The new token replaces the stored record's.
    PrinterStatus stored;
    cloud.getStatus(stored);
    EXPECT_EQ(stored.AuthToken, "tok-maker-2");

    // An explicit empty token is the service withdrawing it.
    service->queueLine(R"({"ErrorCode":401,"AuthToken":"","Message":"token revoked"})");
    ASSERT_EQ(cloud.run(), 0);
    ASSERT_TRUE(pump([&] {
        PrinterStatus now;
        cloud.getStatus(now);
        return now.AuthToken.empty();
    }));
    cloud.stop();
    cloud.setNotify(nullptr, nullptr);
}

// The main road: register, report, take a job, download it into /data with
// progress, print it on the board with pause, resume and cancel from the
// service, refuse a second job meanwhile, then print one to its end.
TEST_F(Plimm, RegistersReportsAndPrintsACloudJob)
{
    service->set("regmode", "refuse");
    client = std::make_unique<PlimmClient>(identity(), service->base());
        client->cloudClient()->setTimeout(kTestTimeout);
    linkPlimmClientToPrints(client.get());
    int registered = 0, shown = 0, closed = 0;
    QObject::connect(client.get(), &PlimmClient::sig_cloudregister_success, client.get(), [&] { ++registered; });
    QObject::connect(client.get(), &PlimmClient::sig_cloudDownloadProgressShow, client.get(),
                     [&](QString title, QString label) {
                         ++shown;
                         if (shown == 1)
                             EXPECT_EQ(title, "models/cube.gcode");
                         EXPECT_EQ(label, "Cloud tasks downloading...");
                     });
    QObject::connect(client.get(), &PlimmClient::sig_cloudDownloadProgressClose, client.get(), [&] { ++closed; });
    ASSERT_EQ(client->start(), 0);
    ASSERT_TRUE(pump([] { return service->requests().size() >= 2; }));  // retried every 5 s (scaled)
    EXPECT_FALSE(client->m_registered);
    service->set("regmode", "ok");
    ASSERT_TRUE(pump([&] { return registered == 1; }));
    EXPECT_TRUE(client->m_registered);
    EXPECT_EQ(readFile(PlimmClient::registrationCodePath()), kCode);
    EXPECT_EQ(FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount(), kName);

    service->reset();
    client->cloudRun();
    client->cloudRun();  // a second run changes nothing
    ASSERT_TRUE(pump([] { return service->statusBodies().size() >= 3; }));  // every 10 s (scaled)
    // The first report, byte for byte.
    EXPECT_EQ(service->statusBodies().front(),
              R"({"AuthToken":"tok-maker-1","Detail":{"CumulativeFilament":0.0,"CurTemps":[0,0],"Door":0,)"
              R"("DownloadProgress":0.0,"Duration":0,"EstimateLengthLeft":0.0,"EstimateLengthRight":0.0,)"
              R"("EstimateTime":0.0,"Filament":0,"FirmwareVersion":"1.3.7","GcodeName":"","GcodePath":"",)"
              R"("IPAddress":"","JobErrorCode":0,"JobID":"","JobStatus":"","Measure":"150x150x150",)"
              R"("PlatformCurTemp":0,"PlatformTargetTemp":0,"PrintProgress":0.0,"PrinterName":"Bench Printer",)"
              R"("PrinterType":"Tessaro 3","RegistrationCode":"K7Q2ZP","Support":"","TargetTemps":[0,0],)"
              R"("TmpModel":""},"ErrorCode":0,"MAC":"","Message":"","RegistrationCode":"K7Q2ZP","SN":"SN0001",)"
              R"("Snapshot":"","Status":"ready"})"
              "\n");
    for (const auto &r : service->requests())
        if (r.path == "/printer/status")
            EXPECT_EQ(r.header("content-type"), "application/json");

    // The job: a plain name in /data, the download's progress, then the page.
    // The print on the board runs at a tenth: the channel's reply time-out
    // (100 ms) and its limit for a board that takes no line (6 s) then leave a
    // busy machine's simulated board the time it needs; reports come each second.
    std::optional<tessaro::ScopedTimeScale> printing(std::in_place, 0.1);
    const std::string content = jobText(1500);
    service->putJob("cube.gcode", content);
    service->set("filemode", "cut");  // the first request stops half way: resumed
    // The board turns slow at the file's first move, so the print still runs
    // through the refused job, the pause, the resume and the cancel below.
    g_board->setCommandTimeAt("G1 X0 Y0 F3000", 20000);
    int percent = -1;
    service->answer("newjob", newJob("J-1", "cube.gcode", "models/cube.gcode"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    const std::string path = *g_root / "/data/cube.gcode";
    EXPECT_EQ(QFileInfo(page->filePathName).canonicalFilePath().toStdString(), path);
    EXPECT_EQ(readFile(path), content);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_EQ(service->downloads("cube.gcode"), 2u);
    bool resumed = false;
    for (const auto &r : service->requests())
        if (r.method == "GET" && !r.header("range").empty())
            resumed = r.header("range") == "bytes=" + std::to_string(content.size() / 2) + "-";
    EXPECT_TRUE(resumed);
    client->getCurrentDownloadProgress(percent);
    EXPECT_GT(percent, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(pump([&] { return closed == 1; }));
    ASSERT_TRUE(pump([] { return service->sawState("busy/printing"); }));
    EXPECT_TRUE(inOrder(service->states(), {"ready/", "busy/received", "busy/downloading", "busy/printing"}))
        << joined(service->states());
    for (const auto &b : service->statusBodies()) {
        const Json::Value v = parsed(b);
        if (v["Detail"]["JobStatus"] == "received") {
            EXPECT_EQ(v["Detail"]["JobID"], "J-1");
            EXPECT_EQ(v["Detail"]["GcodePath"], "/jobs/cube.gcode");
            EXPECT_EQ(v["Detail"]["TmpModel"], "PLA");
            EXPECT_EQ(v["Detail"]["EstimateTime"].asFloat(), 42.5f);
        }
    }

    // A second job while printing is refused: nothing reported, nothing fetched.
    service->putJob("other.gcode", jobText(5));
    service->answer("newjob", newJob("J-busy", "other.gcode", "other.gcode"));
    ASSERT_TRUE(pump([] { return service->answersTaken(); }));
    const size_t seen = service->statusBodies().size();
    ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= seen + 2; }));
    EXPECT_EQ(service->downloads("other.gcode"), 0u);
    for (const auto &b : service->statusBodies())
        EXPECT_NE(parsed(b)["Detail"]["JobID"], "J-busy");

    // Pause, resume and cancel from the service reach the page while it streams.
    ASSERT_TRUE(pump([&] { return page && page->isStreamStarted() && g_channel->printingPersent() > 0.0f; }));
    service->answer("pause");
    ASSERT_TRUE(pump([&] { return page && page->printStatus() == BuildPrint::Paused && steps.has("paused"); }));
    ASSERT_TRUE(pump([] { return service->sawState("busy/paused"); }));
    service->answer("resume");
    ASSERT_TRUE(pump([&] { return page && page->printStatus() == BuildPrint::Printing && steps.has("resumed"); }));
    const float resumedAt = g_channel->printingPersent();
    ASSERT_TRUE(pump([&] { return g_channel->printingPersent() > resumedAt; }));
    service->answer("cancel");
    ASSERT_TRUE(pump([&] { return page.isNull(); }));
    EXPECT_EQ(steps.steps.back(), "cancelled");
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(inOrder(service->states(), {"busy/printing", "busy/paused", "busy/printing", "busy/canceled", "ready/"}))
        << joined(service->states());
    g_board->setCommandTimeUs(100);
    closeNotices();

    // A job printed to its end: "completed", then "ready".
    service->reset();
    service->putJob("short.gcode", jobText(5));
    service->answer("newjob", newJob("J-2", "short.gcode", "short.gcode"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(pump([&] { return page.isNull(); }, 60000));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(inOrder(service->states(), {"busy/received", "busy/downloading", "busy/printing", "busy/completed", "ready/"}))
        << joined(service->states());
    closeNotices();
    // Back at the reports' 100 ms: the second report from here comes at that pace.
    printing.reset();
    const size_t reported = service->statusBodies().size();
    ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= reported + 2; }));

    // Stopped: no reports any more. The one report whose transfer the stop cut
    // off may still reach the service's log after the reset; a client still
    // reporting would send one every 100 ms.
    client->clouldStop();
    EXPECT_FALSE(client->isRunning());
    service->reset();
    pump([] { return false; }, 1000);
    EXPECT_LE(service->statusBodies().size(), 1u);
}

// What each answer of the service does to the record and the print signals.
TEST_F(Plimm, AnswersAreCarriedOutOnlyAsTheyMay)
{
    runClient();
    int pauses = 0, resumes = 0, cancels = 0, opens = 0, renames = 0;
    QObject::connect(client.get(), &PlimmClient::sig_cloudprintpause, client.get(), [&] { ++pauses; });
    QObject::connect(client.get(), &PlimmClient::sig_cloudprintresume, client.get(), [&] { ++resumes; });
    QObject::connect(client.get(), &PlimmClient::sig_cloudprintcancel, client.get(), [&] { ++cancels; });
    QObject::connect(client.get(), &PlimmClient::sig_actionOpenCamera, client.get(), [&] { ++opens; });
    QObject::connect(client.get(), &PlimmClient::sig_printernameorauthtokenchange, client.get(), [&] { ++renames; });
    std::atomic<bool> unloadOpen{false};  // asked on the client's status thread
    PlimmClient::unloadFilamentOpen = [&] { return unloadOpen.load(); };
    struct Case {
        const char *command;
        int errorCode;
        bool unload;
        int pauses, resumes, cancels, opens;
    } cases[] = {
        {"pause", 200, false, 1, 0, 0, 0},
        {"resume", 200, false, 1, 1, 0, 0},
        {"cancel", 200, false, 1, 1, 1, 0},
        {"pause", 500, false, 1, 1, 1, 0},    // not accepted: nothing carried out
        {"PAUSE", 200, false, 1, 1, 1, 0},    // words compare exactly
        {"", 200, false, 1, 1, 1, 0},
        {"resume", 200, true, 1, 1, 1, 0},    // the unload page holds the board
        {"cancel", 200, true, 1, 1, 1, 0},
        {"pause", 200, true, 2, 1, 1, 0},     // a pause is never refused
        {"opencamera", 200, false, 2, 1, 1, 1},
        {"closecamera", 200, false, 2, 1, 1, 1},  // the camera is not open
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n++);
        unloadOpen = c.unload;
        service->answer(c.command, "{}", c.errorCode);
        ASSERT_TRUE(pump([] { return service->answersTaken(); }));
        const size_t seen = service->statusBodies().size();
        // Two reports later the answer has been dealt with; its signals are queued.
        ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= seen + 2; }));
        pump([&] {
            return pauses == c.pauses && resumes == c.resumes && cancels == c.cancels && opens == c.opens;
        }, 30000);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(resumes, c.resumes);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(opens, c.opens);
    }
    PlimmClient::unloadFilamentOpen = nullptr;
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(client->statusCopy().Status, "ready") << "commands leave the record to the printing page";

    // A newjob with the load page open is refused without a word.
    bool loadOpen = true;
    PlimmClient::loadFilamentOpen = [&] { return loadOpen; };
    StatusRsp job;
    job.ErrorCode = 200;
    job.Command = "newjob";
    job.Data.GcodeName = "x.gcode";
    EXPECT_EQ(client->doDownloadFile(&job), -1);
    PlimmClient::loadFilamentOpen = nullptr;
    EXPECT_EQ(client->statusCopy().Status, "ready");

    // A state change never waits for the service, however slow it answers.
    service->queueLine("slow");
    service->queueLine("slow");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(client->setPrinterBusy(), 0);
    EXPECT_EQ(client->setPrinterReady(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_TRUE(client->waitReportsSent(30000));

    // The printer's own busy pages: busy and back.
    EXPECT_EQ(client->setPrinterBusy(), 0);
    EXPECT_EQ(client->setPrinterBusy(), 0);
    EXPECT_EQ(client->statusCopy().Status, "busy");
    EXPECT_EQ(client->doDownloadFile(&job), -1) << "a busy printer takes no job";
    EXPECT_EQ(client->setPrinterReady(), 0);
    EXPECT_EQ(client->statusCopy().Status, "ready");

    // A renamed printer: the record, the account file and the screen's signal.
    // (An answer made before the change may still come in after it: the
    // record follows the newest answer.)
    service->set("name", "Attic Printer");
    ASSERT_TRUE(pump([&] { return renames >= 1; }));
    const size_t after = service->statusBodies().size();
    ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= after + 2; }));
    ASSERT_TRUE(pump([&] { return client->statusCopy().Detail.PrinterName == "Attic Printer"; }));
    EXPECT_EQ(FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount(), "Attic Printer");
    // A lost report renames nothing and carries no command.
    service->queueLine("drop");
    ASSERT_TRUE(pump([] { return service->answersTaken(); }));
    pump([] { return false; }, 300);
    EXPECT_EQ(client->statusCopy().AuthToken, kToken);
    EXPECT_EQ(client->statusCopy().Detail.PrinterName, "Attic Printer");

    // A report made before the rename and lost on its way hands back the old
    // name and token: the record and the account file keep the new ones.
    client->cloudClient()->stop();  // this report is the only one in flight
    const int renamesBefore = renames;
    PrinterStatus stale = client->statusCopy();
    stale.Detail.PrinterName = kName;
    stale.AuthToken = "tok-old";
    service->queueLine("drop");
    client->cloudClient()->setStatus(stale);
    EXPECT_TRUE(service->answersTaken());
    EXPECT_EQ(client->statusCopy().Detail.PrinterName, "Attic Printer");
    EXPECT_EQ(client->statusCopy().AuthToken, kToken);
    EXPECT_EQ(FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount(), "Attic Printer");
    EXPECT_EQ(renames, renamesBefore);
}

TEST_F(Plimm, HostileJobNamesNeverLeaveData)
{
    const std::string data = tessaro::rootPath("/data") + "/";
    struct Case {
        std::string name;
        std::string path;  // empty: refused
    } cases[] = {
        {"cube.gcode", data + "cube.gcode"},
        {"a/b/../../cube.gcode", data + "cube.gcode"},
        {"/etc/passwd", data + "passwd"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"dir/..", ""},
        {"dir/", ""},
        {"a\nb.gcode", ""},
        {std::string("a\0b", 3), ""},
        {std::string(250, 'x'), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlimmClient::jobFilePath(c.name), c.path);
    }
    // A link inside /data that leads out is not followed.
    std::filesystem::create_symlink("/tmp", data + "escape");
    EXPECT_EQ(PlimmClient::jobFilePath("escape"), "");
    std::filesystem::remove(data + "escape");

    runClient();
    int errors = 0;
    QObject::connect(client.get(), &PlimmClient::sig_cloudDownloadErrorDialogShow, client.get(),
                     [&](QString, QString text) {
                         ++errors;
                         EXPECT_EQ(text, "Fail to download model");
                     });
    service->putJob("evil.gcode", "G28\n");
    service->answer("newjob", newJob("J-evil", "evil.gcode", ".."));
    ASSERT_TRUE(pump([&] { return errors == 1; }));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_EQ(service->downloads("evil.gcode"), 0u);
    EXPECT_TRUE(inOrder(service->states(), {"busy/received", "busy/downloading", "busy/error", "ready/"}))
        << joined(service->states());
    for (const auto &b : service->statusBodies()) {
        const Json::Value v = parsed(b);
        if (v["Detail"]["JobStatus"] == "error") {
            EXPECT_EQ(v["Detail"]["JobErrorCode"], 1);
            EXPECT_EQ(v["Message"], "download model failure");
        }
    }

    // A failed download never deletes the user's own file of that name, and
    // another job's partial file is not taken for this one's.
    writeFile(data + "mine.gcode", "the user's own file");
    writeFile(data + "mine.gcode.part", "left by another job");
    service->set("filemode", "404");
    service->answer("newjob", newJob("J-mine", "mine.gcode", "mine.gcode"));
    ASSERT_TRUE(pump([&] { return errors == 2; }, 60000));
    EXPECT_EQ(readFile(data + "mine.gcode"), "the user's own file");
    for (const auto &r : service->requests())
        if (r.path == "/jobs/mine.gcode")
            EXPECT_EQ(r.header("range"), "") << "nothing of another job is resumed";
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_EQ(client->statusCopy().Status, "ready");
}

// An empty token beside success is no token: the one in hand stays, and a
// name with a line break from the service is kept on one line.
TEST_F(Plimm, AnEmptyTokenAndABrokenNameFromTheServiceChangeNothingUnsafe)
{
    runClient();
    // The service's own name first, so that the one rename counted is the broken name's.
    ASSERT_TRUE(pump([&] { return client->statusCopy().Detail.PrinterName == kName; }));
    // The report thread signals: the count is kept on this one.
    int renamed = 0;
    QObject::connect(client.get(), &PlimmClient::sig_printernameorauthtokenchange, client.get(), [&] { ++renamed; },
                     Qt::QueuedConnection);
    service->queueLine(R"({"ErrorCode":200,"AuthToken":"","PrinterName":"Bench Printer","Command":""})");
    service->set("name", "Evil\r\nSECOND=1");  // every answer after it
    ASSERT_TRUE(pump([] { return service->answersTaken(); }));
    const size_t seen = service->statusBodies().size();
    ASSERT_TRUE(pump([&] { return service->statusBodies().size() >= seen + 2; }));
    for (const auto &b : service->statusBodies())
        EXPECT_EQ(parsed(b)["AuthToken"].asString(), kToken);
    EXPECT_EQ(client->statusCopy().AuthToken, kToken);
    ASSERT_TRUE(pump([&] { return client->statusCopy().Detail.PrinterName == "EvilSECOND=1"; }));
    EXPECT_EQ(FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount(), "EvilSECOND=1");
    // The one-line file holds the one line.
    const std::string stored = readFile((TOP_DIR + "/cloud-account").toStdString());
    EXPECT_EQ(stored, "EvilSECOND=1");
    ASSERT_TRUE(pump([&] { return renamed >= 1; }));
    EXPECT_EQ(renamed, 1);
}

// A job file answered 200 with an HTML error page is never a job: nothing is
// heated or printed, the service hears "gcode invalid", and the file is gone.
// While every attempt gets a 404, the download shows no progress.
TEST_F(Plimm, ErrorPagesAreNeitherJobsNorProgress)
{
    runClient();
    int errors = 0, maxPercent = 0;
    QObject::connect(client.get(), &PlimmClient::sig_cloudDownloadErrorDialogShow, client.get(),
                     [&](QString, QString text) {
                         ++errors;
                         EXPECT_EQ(text, "Fail to download model");
                     });
    const std::string data = tessaro::rootPath("/data") + "/";
    service->putJob("page.gcode", jobText(5));
    service->set("filemode", "html");
    service->answer("newjob", newJob("J-html", "page.gcode", "page.gcode"));
    ASSERT_TRUE(pump([&] { return errors == 1; }));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_FALSE(steps.has("started"));
    EXPECT_FALSE(std::filesystem::exists(data + "page.gcode"));
    EXPECT_TRUE(inOrder(service->states(), {"busy/downloading", "busy/error", "ready/"})) << joined(service->states());
    bool invalid = false;
    for (const auto &b : service->statusBodies())
        invalid = invalid || parsed(b)["Message"] == "gcode invalid";
    EXPECT_TRUE(invalid);

    service->set("filemode", "404");
    const size_t before = service->downloads("page.gcode");
    service->answer("newjob", newJob("J-404", "page.gcode", "page.gcode"));
    ASSERT_TRUE(pump([&] {
        // From the first refused attempt on (the job before it left its own figure).
        if (service->downloads("page.gcode") > before) {
            int percent = 0;
            client->getCurrentDownloadProgress(percent);
            maxPercent = std::max(maxPercent, percent);
        }
        return errors == 2;
    }, 60000));
    EXPECT_GE(service->downloads("page.gcode"), before + 2);
    EXPECT_EQ(maxPercent, 0);
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_EQ(client->statusCopy().Status, "ready");
}

// Every error ends where the next job and command are served.
TEST_F(Plimm, ErrorsNeverLeaveTheClientStuck)
{
    runClient();
    // A file the printing page refuses (larger than the build volume): error 3, then ready.
    service->putJob("dual.gcode", "M104 S200\nM140 S60\nM118 X500 Y10 Z10\nG1 X1\n");
    service->answer("newjob", newJob("J-3", "dual.gcode", "dual.gcode"));
    ASSERT_TRUE(pump([&] { return steps.has("refused"); }));
    closeNotices();
    ASSERT_TRUE(client->waitReportsSent(20000));
    ASSERT_TRUE(pump([] { return service->sawState("busy/error"); }));
    EXPECT_TRUE(inOrder(service->states(), {"busy/printing", "busy/error", "ready/"})) << joined(service->states());
    bool sawCode3 = false;
    for (const auto &b : service->statusBodies())
        sawCode3 = sawCode3 || (parsed(b)["Detail"]["JobErrorCode"] == 3 && parsed(b)["Message"] == "model is too large");
    EXPECT_TRUE(sawCode3);

    // Answers are still carried out afterwards.
    int pauses = 0;
    QObject::connect(client.get(), &PlimmClient::sig_cloudprintpause, client.get(), [&] { ++pauses; });
    service->answer("pause");
    ASSERT_TRUE(pump([&] { return pauses == 1; }));

    // A job that arrives while the machine is busy with another page is not
    // started: error 5, then ready, never "printing" for ever.
    service->reset();
    PrintJobHost::instance()->setMachineState(1, 1);
    service->putJob("later.gcode", jobText(5));
    service->answer("newjob", newJob("J-5", "later.gcode", "later.gcode"));
    ASSERT_TRUE(pump([] { return service->sawState("busy/error"); }));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(inOrder(service->states(), {"busy/printing", "busy/error", "ready/"})) << joined(service->states());
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    PrintJobHost::instance()->setMachineState(0, 0);

    // A print that ends on an error is reported as one.
    service->reset();
    client->startPrint(QString::fromStdString(*g_root / "/data/later.gcode"));
    PrintJobReports::instance()->failed("the board took no lines");
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(inOrder(service->states(), {"busy/printing", "busy/error", "ready/"})) << joined(service->states());
    EXPECT_TRUE(steps.has("failed"));

    // And the next job is taken and printed.
    service->reset();
    service->answer("newjob", newJob("J-6", "later.gcode", "later.gcode"));
    ASSERT_TRUE(pump([] { return BuildPrint::instBuildPrint != nullptr; }));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(pump([&] { return page.isNull(); }, 60000));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(service->sawState("busy/completed")) << joined(service->states());
}

// Links of several clients each hear every step, and leave in any order.
TEST_F(Plimm, ReportLinksChainAndLeaveInAnyOrder)
{
    struct Link : ChainedPrintReports {
        std::vector<std::string> *log = nullptr;
        std::string tag;
        void completed() override
        {
            log->push_back(tag);
            ChainedPrintReports::completed();
        }
    };
    std::vector<std::string> log;
    Link a, b, c;
    a.log = b.log = c.log = &log;
    a.tag = "a";
    b.tag = "b";
    c.tag = "c";
    a.linkIn();
    b.linkIn();
    c.linkIn();
    PrintJobReports::instance()->completed();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(steps.has("completed"));
    b.linkOut();  // from the middle
    log.clear();
    PrintJobReports::instance()->completed();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
    c.linkOut();
    a.linkOut();
    EXPECT_EQ(PrintJobReports::instance(), &steps);

    // The two clients' own links: the one beneath leaves first, and the
    // maker cloud's link and the reports below still hear every step.
    runClient();
    auto mmf = std::make_unique<MyminifactoryClient>();
    unlinkPlimmClientFromPrints(client.get());
    linkMyminifactoryClientToPrints(mmf.get());
    linkPlimmClientToPrints(client.get());
    steps.steps.clear();
    PrintJobReports::instance()->started(QString::fromStdString(*g_root / "/data/x.gcode"));
    unlinkMyminifactoryClientFromPrints(mmf.get());
    mmf.reset();
    PrintJobReports::instance()->completed();
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"started", "completed"}));
    ASSERT_TRUE(client->waitReportsSent(20000));
    EXPECT_TRUE(inOrder(service->states(), {"busy/printing", "busy/completed", "ready/"})) << joined(service->states());
}

// The settings screen: its labels, the notice without a network, and the
// switch turning the service on (the others off) and off.
TEST_F(Plimm, SettingsScreenSwitchesTheService)
{
    client = std::make_unique<PlimmClient>(identity(), service->base());
        client->cloudClient()->setTimeout(kTestTimeout);
    linkPlimmClientToPrints(client.get());
    PlimmClient *c = client.get();
    bool network = false;
    int othersStopped = 0;
    PlimmConfigHost &host = PlimmConfigHost::instance();
    host.client = [c] { return c; };
    host.networkConnected = [&] { return network; };
    host.stopOtherClouds = [&] { ++othersStopped; };
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("OFF");
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("ON");
    FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch("ON");

    auto *screen = new PlimmConfig();
    screen->show();
    QPointer<PlimmConfig> alive(screen);
    EXPECT_EQ(PlimmConfig::instPlimmConfig, screen);
    EXPECT_EQ(screen->switchOff(), 1);
    EXPECT_EQ(screen->findChild<QLabel *>("password")->text(), "") << "no code yet";

    // Without a network: the notice, reused by a second tap.
    QTest::mousePress(screen->findChild<QToolButton *>("button"), Qt::LeftButton);
    ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog;
    QTest::mousePress(screen->findChild<QToolButton *>("button"), Qt::LeftButton);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, notice);
    EXPECT_EQ(screen->switchOff(), 1);
    closeNotices();

    // On before the registration: "ON" is written, nothing reports yet.
    network = true;
    QTest::mousePress(screen->findChild<QToolButton *>("button"), Qt::LeftButton);
    EXPECT_EQ(screen->switchOff(), 0);
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "ON");
    EXPECT_EQ(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSwitch(), "OFF");
    EXPECT_EQ(FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch(), "OFF");
    EXPECT_EQ(othersStopped, 1);
    EXPECT_FALSE(c->isRunning());

    // The registration fills the labels through the client's signal.
    ASSERT_EQ(c->start(), 0);
    ASSERT_TRUE(pump([&] { return c->m_registered.load(); }));
    emit c->sig_printernameorauthtokenchange();
    ASSERT_TRUE(pump([&] { return screen->findChild<QLabel *>("password")->text() == kCode; }));
    EXPECT_EQ(screen->findChild<QLabel *>("name")->text(), kName);

    // Off, and on again now that the client is registered: it reports.
    QTest::mousePress(screen->findChild<QToolButton *>("switch_2"), Qt::LeftButton);
    EXPECT_EQ(screen->switchOff(), 1);
    EXPECT_EQ(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch(), "OFF");
    service->reset();
    QTest::mousePress(screen->findChild<QToolButton *>("switch_2"), Qt::LeftButton);
    EXPECT_TRUE(c->isRunning());
    ASSERT_TRUE(pump([] { return !service->statusBodies().empty(); }));

    const char *dirEnv = std::getenv("TESSARO_SCREENSHOT_DIR");
    const std::string dir = dirEnv != nullptr ? dirEnv : "screenshots";
    std::filesystem::create_directories(dir);
    QTranslator translator;
    for (const char *language : {"english", "chinese-cn", "arabic"}) {
        if (std::string(language) != "english" &&
            translator.load(QStringLiteral(":/Resource/translations/firmware_%1.qm").arg(language))) {
            QCoreApplication::installTranslator(&translator);
            delete screen;
            screen = new PlimmConfig();
            screen->show();
            alive = screen;
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen->grab().save(QString::fromStdString(dir + "/plimmconfig-" + language + ".png")));
    }
    QCoreApplication::removeTranslator(&translator);

    // Off stops the reports at once.
    QTest::mousePress(screen->findChild<QToolButton *>("switch_2"), Qt::LeftButton);
    EXPECT_FALSE(c->isRunning());
    QTest::mousePress(screen->findChild<QToolButton *>("back"), Qt::LeftButton);
    ASSERT_TRUE(pump([&] { return alive.isNull(); }));
    EXPECT_EQ(PlimmConfig::instPlimmConfig, nullptr);
    host = PlimmConfigHost();
}

}  // namespace
