// The MyMiniFactory library against real peers: the command reader and the
// report, registration and print-file download against the HTTPS web API, and
// the MQTT link on mosquitto (refusals, commands, reports, a broker restart).
#include "mmfpeers.h"

#include "cloudprinter/myminifactory/MyMiniFactory.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace myminifactory;
using namespace mmftest;

namespace {

// The parser's result is dropped, so text that is not JSON shows up as failed member checks in the
// caller, not here.
Json::Value parsed(const std::string &text)
{
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

// Feeds a table of commands through one shared record. An object is accepted even when its action
// is unknown, while text that does not parse, an array or a bare string is refused.
TEST(MmfCommands, ReadsEachMemberAsText)
{
    struct Case {
        const char *json;
        bool ok;
        int action;
        const char *taskId;
        const char *object;
    } cases[] = {
        {R"({"action_code":"101","task_id":"7","object_name":"cube"})", true, ActionPrint, "7", "cube"},
        {R"({"action_code":101,"task_id":7,"object_name":"cube"})", true, ActionPrint, "7", "cube"},
        {R"({"action_code":"100"})", true, ActionPrepare, "", ""},
        {R"({"action_code":"102"})", true, ActionPause, "", ""},
        {R"({"action_code":"103"})", true, ActionCancel, "", ""},
        {R"({"action_code":"104"})", true, ActionResume, "", ""},
        {R"({"action_code":"105","task_id":"9"})", true, ActionResume, "9", ""},  // keeps the last action
        {R"({"action_code":true,"task_id":{"a":1},"object_name":[1,2]})", true, ActionResume, "", ""},
        {R"(not json)", false, ActionResume, "", ""},
        {R"([1,2,3])", false, ActionResume, "", ""},
        {R"("101")", false, ActionResume, "", ""},
    };
    // Declared outside the loop on purpose: each row starts from what the row before it left. The
    // rows for code 105, for the boolean code and for the refused texts expect ActionResume only
    // because the 104 row ran before them, so reordering rows changes the expected values. A
    // missing or non-text member does not linger: task "7" is back to empty at the "100" row, and
    // "9" at the row whose task_id is an object.
    ActionParam record;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readCommand(c.json, record), c.ok);
        EXPECT_EQ(record.action, c.action);
        EXPECT_EQ(record.task_id, c.taskId);
        EXPECT_EQ(record.object_name, c.object);
        // No row supplies this member, so it has to stay empty throughout.
        EXPECT_EQ(record.thumbnail_url_small_bmp, "");
    }
}

TEST(MmfCommands, ReportHasTheFourteenMembersCompactAndSorted)
{
    // Filled by position: manufacturer, model, firmware version, serial number, MAC address,
    // token.
    PrinterInfo info{"vantrel", "vantrel-tessaro-3", "1.3.7", "SN1", "AA:BB", "tok"};
    PrinterStatus status;
    // 7 lies outside the states 1 to 3 that have words of their own, so the report must say
    // "free".
    status.status = 7;
    status.current_task_id = "42";
    status.temperature = 201;
    const std::string text = statusReport(status, info);
    ASSERT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find(' '), std::string::npos);
    // Position 0 pins the start of the text: members in alphabetical order, no spaces, and the
    // action code written as a number although commands may carry theirs as text.
    EXPECT_EQ(text.find("{\"action_code\":300,\"bed_temperature\":0,\"current_task_id\":\"42\""), 0u) << text;
    const Json::Value v = parsed(text);
    // The exact count catches a member added by accident. The MAC address is set in the record
    // above but must not go out with a report.
    EXPECT_EQ(v.getMemberNames().size(), 14u);
    EXPECT_EQ(v["status"].asString(), "free");
    EXPECT_FALSE(v.isMember("mac_address"));
    for (int s : {0, 1, 2, 3, 7})
        EXPECT_STREQ(statusWord(s), s == 1 ? "prepare" : s == 2 ? "printing" : s == 3 ? "done" : "free");
    // Each byte outside the plain set is escaped by itself, so the two UTF-8 bytes of the accented
    // letter give %C3%A9. A space becomes %20, not a plus sign.
    EXPECT_EQ(urlEncode("7&printer_token=x y/é"), "7%26printer_token%3Dx%20y%2F%C3%A9");
    EXPECT_EQ(connectErrorString(4), "Connection refused: Bad user name or password");
    EXPECT_EQ(connectErrorString(9), "Reserved for future use");
}

// One web service and one broker serve the whole suite. The web service's modes and request log
// are reset before each test, but the broker is only checked, so a test that stops it has to start
// it again.
class MmfPeers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testhttps::clearProxyEnvironment();
        api = new WebApi(freshDir("api"));
        broker = new Broker(freshDir("broker"));
    }
    static void TearDownTestSuite()
    {
        delete api;
        delete broker;
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a peer that did not start is
        // reported with its own error instead of as a string of failed requests.
        ASSERT_TRUE(api->ok()) << api->error();
        ASSERT_TRUE(broker->ok()) << broker->error();
        // Tests leave the service in modes such as "stall" or "slow". Clearing the log as well is
        // what lets a test expect an exact number of requests.
        api->setMode("201");
        api->setFileMode("200");
        api->clearRequests();
    }
    // The token is left empty; tests that connect with one set it on their copy.
    PrinterInfo info() const { return PrinterInfo{"vantrel", "vantrel-tessaro-3", "1.3.7", "SN1", "AA:BB:CC:DD:EE:FF", ""}; }
    static WebApi *api;
    static Broker *broker;
};
WebApi *MmfPeers::api = nullptr;
Broker *MmfPeers::broker = nullptr;

TEST_F(MmfPeers, RegistrationAnswers)
{
    MyMiniFactory library("SN1", environment(*api, *broker));
    RegisterResponse out;
    ASSERT_EQ(library.registerPrinter(info(), out), 0) << out.error;
    EXPECT_EQ(out.code, "R2D2C3");
    EXPECT_EQ(out.printer_token, kToken);
    EXPECT_EQ(out.qr_url, kPairing);
    EXPECT_EQ(out.qr_image_url_bmp, "");
    const auto requests = api->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/v2/printer");
    EXPECT_EQ(requests[0].header("x-api-key"), kApiKey);
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    // Compared byte for byte: five sorted members, then a line break. The printer token is not
    // among them.
    EXPECT_EQ(requests[0].body,
              "{\"firmware_version\":\"1.3.7\",\"mac_address\":\"AA:BB:CC:DD:EE:FF\",\"manufacturer\":\"vantrel\","
              "\"model\":\"vantrel-tessaro-3\",\"serial_number\":\"SN1\"}\n");

    api->setMode("403");
    // The same response object is passed again, so the checks below can tell what a failure
    // overwrites (the error) from what it leaves (the code).
    EXPECT_EQ(library.registerPrinter(info(), out), 403);
    EXPECT_EQ(out.error, "{\"error\":\"Invalid API key\"}");
    EXPECT_EQ(library.errorMessage(), out.error);
    EXPECT_EQ(out.code, "R2D2C3");  // what the last success left

    api->setMode("500");
    // Unlike the 403, this status is not handed back: the result is -1 with the parser's message,
    // so a caller cannot count on getting the HTTP status for each refusal.
    EXPECT_EQ(library.registerPrinter(info(), out), -1);
    EXPECT_EQ(out.error, "json paser error");

    // A service that never answers: the transfer's limits end the wait (scaled
    // down here; the answers above keep the product's own limits, which a busy
    // machine meets).
    tessaro::ScopedTimeScale fast(0.01);
    api->setMode("stall");
    EXPECT_EQ(library.registerPrinter(info(), out), -1);
    EXPECT_EQ(out.error, "post date error");
}

TEST_F(MmfPeers, PrintFileDownload)
{
    MyMiniFactory library("SN1", environment(*api, *broker));
    RegisterResponse reg;
    ASSERT_EQ(library.registerPrinter(info(), reg), 0);
    PrinterInfo withToken = info();
    // The characters & and = would start a second parameter if sent raw. Encoded, the value reads
    // t%26k%3D1 in the request checked below, which also shows that this token replaced the one
    // from the registration.
    withToken.printer_token = "t&k=1";
    library.connectServer(withToken, nullptr, nullptr);  // stores the token (the connect is refused by the ACL)
    api->putJob("42", std::string(5000, 'G'));
    const std::string dir = freshDir("dl");

    // The completion callback and this thread share the list, hence the lock in both lambdas.
    // Elements are read without it only after count() has seen them arrive and no download is left
    // to add another. The lambdas hold references to these locals, so each download must be waited
    // for before the test ends.
    std::mutex m;
    std::vector<std::pair<int, std::string>> results;
    auto done = [&](int r, const std::string &msg) {
        std::lock_guard<std::mutex> lock(m);
        results.emplace_back(r, msg);
    };
    auto count = [&] {
        std::lock_guard<std::mutex> lock(m);
        return results.size();
    };
    std::atomic<double> lastTotal{0};
    // 0 means only that the download was started; its outcome arrives through the callback.
    ASSERT_EQ(library.downloadGcode("42", dir + "/cube.gcode", [&](double t, double) { lastTotal = t; }, done, 50), 0);
    ASSERT_TRUE(waitUntil([&] { return count() == 1; }));
    EXPECT_EQ(results[0], std::make_pair(0, std::string("success")));
    EXPECT_EQ(readFile(dir + "/cube.gcode"), std::string(5000, 'G'));
    EXPECT_EQ(lastTotal.load(), 5000.0);
    auto requests = api->requests();
    ASSERT_FALSE(requests.empty());
    // Both values are encoded: the token cannot add a parameter.
    EXPECT_EQ(requests.back().path, "/api/v2/print-file?task_id=42&printer_token=t%26k%3D1");
    EXPECT_EQ(requests.back().header("x-api-key"), kApiKey);

    // A refusal: its status and first word; the file already there stays.
    api->setFileMode("404");
    // The file stands at the very path the download targets, so its survival shows that the
    // refusal's body was not written there.
    writeFile(dir + "/mine.gcode", "user's own file");
    ASSERT_EQ(library.downloadGcode("42", dir + "/mine.gcode", nullptr, done, 3), 0);
    ASSERT_TRUE(waitUntil([&] { return count() == 2; }));
    EXPECT_EQ(results[1], std::make_pair(404, std::string("Task")));
    EXPECT_EQ(readFile(dir + "/mine.gcode"), "user's own file");

    // Stopped: no file, no partial file; a second download meanwhile is refused.
    api->setFileMode("slow");
    ASSERT_EQ(library.downloadGcode("42", dir + "/slow.gcode", nullptr, done, 50), 0);
    // Refused by the return value alone. The callback is not called for it, which is why the next
    // result, the third, belongs to the stopped download.
    EXPECT_EQ(library.downloadGcode("42", dir + "/other.gcode", nullptr, done, 50), -1);
    // Lets the slow transfer get under way, so that the stop lands in the middle of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    library.stopDownloadGcode();
    ASSERT_TRUE(waitUntil([&] { return count() == 3; }));
    EXPECT_EQ(results[2], std::make_pair(1, std::string("download stopped")));
    EXPECT_FALSE(std::filesystem::exists(dir + "/slow.gcode"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/slow.gcode.part"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/other.gcode"));
}

TEST_F(MmfPeers, ConnectRefusalsAndTheTruthOfTheLink)
{
    {
        MyMiniFactory wrongKey("SN-bad", environment(*api, *broker, "not-the-key"));
        PrinterInfo i = info();
        i.printer_token = kToken;
        // Mosquitto answers a wrong password with "not authorized" (5).
        const int r = wrongKey.connectServer(i, nullptr, nullptr);
        EXPECT_TRUE(r == 4 || r == 5) << r;
        EXPECT_EQ(wrongKey.errorMessage(), connectErrorString(r));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(wrongKey.errorMessage().rfind("Connection refused: ", 0), 0u);
        EXPECT_FALSE(wrongKey.isServerConnected());
    }
    {
        Environment env = environment(*api, *broker);
        env.brokerUrl = "tcp://127.0.0.1:" + std::to_string(freePort());
        MyMiniFactory nobody("SN-none", env);
        const int r = nobody.connectServer(info(), nullptr, nullptr);
        // Negative means no broker answered, as opposed to the positive refusal codes above and 0
        // for success.
        EXPECT_LT(r, 0);
        EXPECT_FALSE(nobody.errorMessage().empty());
        EXPECT_FALSE(nobody.isServerConnected());
    }
    MyMiniFactory library("SN1", environment(*api, *broker));
    PrinterInfo i = info();
    i.printer_token = kToken;
    EXPECT_FALSE(library.isServerConnected());
    ASSERT_EQ(library.connectServer(i, nullptr, nullptr), 0) << library.errorMessage();
    EXPECT_TRUE(library.isServerConnected());
    library.disconnectServer();
    EXPECT_FALSE(library.isServerConnected());
}

TEST_F(MmfPeers, CommandsReportsAndReconnection)
{
    tessaro::ScopedTimeScale fast(0.01);  // report intervals of seconds take milliseconds
    ServiceSide service(broker->url());
    ASSERT_TRUE(service.connect());
    // These are declared before the library, so they are destroyed after it and its callbacks
    // cannot reach dead objects.
    std::mutex m;
    std::vector<ActionParam> commands;
    std::atomic<int> lost{0};
    MyMiniFactory library("SN1", environment(*api, *broker));
    PrinterInfo i = info();
    i.printer_token = kToken;
    ASSERT_EQ(library.connectServer(i,
                                    [&](const ActionParam &p) {
                                        std::lock_guard<std::mutex> lock(m);
                                        commands.push_back(p);
                                    },
                                    [&](const std::string &) { ++lost; }),
              0);
    PrinterStatus status;
    status.status = 2;
    status.current_task_id = "42";
    // Handed over before the loop starts, so even the first report, read below with front(),
    // carries task 42.
    library.reportStatus(status, false);
    ASSERT_EQ(library.startReportStatus(5), 0);  // 50 ms at this scale
    ASSERT_TRUE(service.waitReport([](const std::string &r) { return r.find("\"printing\"") != std::string::npos; }));
    ASSERT_TRUE(waitUntil([&] { return service.reports().size() >= 3; }));
    const Json::Value report = parsed(service.reports().front());
    EXPECT_EQ(report["printer_token"].asString(), kToken);
    EXPECT_EQ(report["current_task_id"].asString(), "42");
    EXPECT_EQ(report["action_code"].asInt(), 300);

    ASSERT_TRUE(service.sendCommand(R"({"action_code":"102","task_id":"42"})"));
    // Sits between two good commands: exactly two arrivals, pause then resume, show that it was
    // dropped without a callback and that the link went on listening.
    ASSERT_TRUE(service.sendCommand("not json"));
    ASSERT_TRUE(service.sendCommand(R"({"action_code":104,"task_id":"42"})"));
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return commands.size() == 2;
    }));
    EXPECT_EQ(commands[0].action, ActionPause);
    EXPECT_EQ(commands[1].action, ActionResume);

    // "now" publishes at once, whatever the interval.
    library.startReportStatus(3600);
    service.clear();
    status.status = 3;
    EXPECT_EQ(library.reportStatus(status, true), 0);
    EXPECT_TRUE(service.waitReport([](const std::string &r) { return r.find("\"done\"") != std::string::npos; }));

    // The broker goes and comes back: the report loop reconnects and reports again.
    library.startReportStatus(5);
    broker->stop();
    ASSERT_TRUE(waitUntil([&] { return !library.isServerConnected(); }));
    EXPECT_TRUE(waitUntil([&] { return lost.load() >= 1; }));
    ASSERT_TRUE(broker->start()) << broker->error();
    ASSERT_TRUE(waitUntil([&] { return library.isServerConnected(); }, 30000));
    // A fresh service client, since the first one's connection ended with the broker. The "done"
    // it waits for was set before the break and is not set again, so the library must have kept
    // it.
    ServiceSide again(broker->url());
    ASSERT_TRUE(again.connect());
    EXPECT_TRUE(again.waitReport([](const std::string &r) { return r.find("\"done\"") != std::string::npos; }));
    // Commands reach the printer again on the renewed subscription.
    ASSERT_TRUE(again.sendCommand(R"({"action_code":"103","task_id":"43"})"));
    EXPECT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return !commands.empty() && commands.back().task_id == "43";
    }));
    // Stopping returns at once although the loop sleeps.
    library.startReportStatus(3600);
    const auto t0 = std::chrono::steady_clock::now();
    library.stopReportStatus();
    // The loop's sleep is 36 s here, so ending within 5 s proves that the stop woke it.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

}  // namespace
