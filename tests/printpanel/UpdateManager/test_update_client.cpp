// The update-server client against two local HTTPS servers: the choice among
// servers, the check's errors, package download with progress, feedback,
// a 404, a stall that the next attempt resumes, and a stop.
#include "update_fixture.h"

#include "UpdateManager/ztupserver/UpdateServer.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace updatetest;
using ztupserver::PackageUpdateInfo;

namespace {

// The later checks depend on these exact values: CheckBodyAndPackageMembers compares the whole
// request body built from them, and the download test expects 1.3.7 back as ClientVersion. There
// is no control entry in packageVersions, which that same test relies on too.
ztupserver::CheckParam params()
{
    ztupserver::CheckParam p;
    p.sn = "SN42";
    p.vid = "7A54";
    p.pid = "0008";
    p.name = "Vortano 3";
    p.hardwareVersion = {ztupserver::kernel, 1, 0, 0, 0};
    p.packageVersions = {{ztupserver::kernel, 1, 0, 0, 0}, {ztupserver::software, 1, 3, 7, 0}};
    return p;
}

// Collects the error callbacks of a client in the order they come. The lock covers appending from
// another thread; the tests read calls without it, so they do so only after the check has returned
// or waitIdle has ended the download. The callback keeps a pointer to this object, so no call may
// come once the object is gone.
struct Errors {
    std::mutex m;
    std::vector<std::pair<int, std::string>> calls;
    ztupserver::ErrorCallback callback()
    {
        return [this](int code, const std::string &text) {
            std::lock_guard<std::mutex> l(m);
            calls.emplace_back(code, text);
        };
    }
};

class UpdateClient : public ::testing::Test {
protected:
    // The two servers are shared by all tests, so the reset comes before each one: answers and
    // recorded requests of an earlier test would otherwise change the request counts checked here.
    void SetUp() override
    {
        ASSERT_TRUE(Peers::get().ok()) << Peers::get().error();
        Peers::get().reset();
        work = freshDir("update-client");
    }
    void TearDown() override { fs::remove_all(work); }
    Peers &peers() { return Peers::get(); }
    std::string work;
};

// A successful answer offering one package under the given member name. The session ID carries
// that name, so a test can tell from info.sessionId whose answer was taken. The package URL is
// never fetched, because the tests using this answer only run checks.
std::string withPackage(const std::string &key)
{
    Json::Value a(Json::objectValue);
    a["ErrorCode"] = 200;
    a["SessionID"] = "sess-" + key;
    a[key] = offer("1.4.0", "0123456789abcdef0123456789abcdef", "https://127.0.0.1:1/files/p.tgz");
    return text(a);
}

TEST_F(UpdateClient, CheckChoosesAmongTheServersAndReportsErrors)
{
    const std::string none = "{\"ErrorCode\":200,\"SessionID\":\"plain\"}";
    const std::string unreachable = "https://127.0.0.1:9";  // discard port: refused on loopback
    // One row sets up both servers and states the whole outcome. The delays decide the race: with
    // 0.4 s on the first server the mirror's package is taken, with 0.4 s on the mirror the first
    // server's answer without a package is, and the package is lost.
    struct Case {
        const char *what;
        std::string firstAnswer;
        double firstDelay;
        std::string mirrorAnswer;
        double mirrorDelay;
        bool firstUnreachable;
        int result;
        size_t packages;
        const char *session;
        int chosen;  // 0 server, 1 mirror, -1 none
        // Compared in order of arrival. Where both servers fail, the two entries are equal, so it
        // does not matter which server answered first.
        std::vector<std::pair<int, std::string>> errors;
    } cases[] = {
        {"faster mirror with a package wins", none, 0.4, withPackage("ControlPackage"), 0.0, false, 0, 1,
         "sess-ControlPackage", 1, {}},
        {"slower mirror loses", none, 0.0, withPackage("ControlPackage"), 0.4, false, 0, 0, "plain", 0, {}},
        {"first unreachable, mirror offers", "", 0, withPackage("KernelPackage"), 0, true, 0, 1,
         "sess-KernelPackage", 1, {{-1, "post check data error"}}},
        {"first unreachable, mirror offers nothing", "", 0, none, 0, true, 0, 0, "", -1,
         {{-1, "post check data error"}}},
        {"both report 500", "{\"ErrorCode\":500,\"Message\":\"busy\"}", 0, "{\"ErrorCode\":500,\"Message\":\"busy\"}",
         0, false, 500, 0, "", -1, {{500, "busy"}, {500, "busy"}}},
        {"404 without message", "{\"ErrorCode\":404}", 0, "{\"ErrorCode\":404}", 0, false, 404, 0, "", -1,
         {{404, "unknown error"}, {404, "unknown error"}}},
        {"answer without error code is no success", "{\"SessionID\":\"x\"}", 0, "{\"SessionID\":\"x\"}", 0, false,
         -1, 0, "", -1, {{-1, "unknown error"}, {-1, "unknown error"}}},
        {"not JSON", "<html>", 0, "<html>", 0, false, -1, 0, "", -1, {}},
    };
    // Both answers are set anew for each row, since the servers outlive it. The client is new as
    // well, so no chosen base or session carries over from the row before.
    for (const Case &c : cases) {
        Peers::answer(peers().server(), c.firstAnswer, c.firstDelay);
        Peers::answer(peers().mirror(), c.mirrorAnswer, c.mirrorDelay);
        const std::vector<std::string> list{c.firstUnreachable ? unreachable : Peers::base(peers().server()),
                                            Peers::base(peers().mirror())};
        ztupserver::UpdateServer client(5, list);
        Errors errors;
        client.setErrorCB(errors.callback());
        PackageUpdateInfo info;
        EXPECT_EQ(client.checkUpdate(info, params()), c.result) << c.what;
        EXPECT_EQ(info.result, c.result) << c.what;
        EXPECT_EQ(info.packages.size(), c.packages) << c.what;
        EXPECT_EQ(info.sessionId, c.session) << c.what;
        // An empty base means that no server was taken. That goes with result 0 too: when the
        // first server is unreachable and the mirror offers nothing, the check ends with 0, no
        // package, no session and no base.
        EXPECT_EQ(client.baseUrl(), c.chosen < 0 ? std::string() : list[c.chosen]) << c.what;
        // A body that is not JSON is the one failure here without an error call: the result is -1
        // while the list stays empty.
        EXPECT_EQ(errors.calls, c.errors) << c.what;
    }
}

// Of the four members two are left, because one has no URL and one is null. Kernel is expected
// before library although library is set first: Json::Value keeps object members sorted by key, so
// the text lists them in that order.
TEST_F(UpdateClient, CheckBodyAndPackageMembers)
{
    Json::Value a(Json::objectValue);
    a["ErrorCode"] = 200;
    a["SessionID"] = "s1";
    a["SoftwarePackage"] = offer("1.4.0", "aa", "");  // no URL: not offered
    a["LibraryPackage"] = offer("2.0.0", "bb", "https://h/l.tgz");
    a["KernelPackage"] = offer("3.0.0", "cc", "https://h/k.tgz");
    a["ControlPackage"] = Json::Value();  // null
    Peers::answer(peers().server(), text(a));
    ztupserver::UpdateServer client(5, std::vector<std::string>{Peers::base(peers().server())});
    PackageUpdateInfo info;
    ASSERT_EQ(client.checkUpdate(info, params()), 0);
    ASSERT_EQ(info.packages.size(), 2u);
    EXPECT_EQ(info.packages[0].type, ztupserver::kernel);
    EXPECT_EQ(info.packages[1].type, ztupserver::library);
    EXPECT_EQ(info.packages[1].version, "2.0.0");

    const auto checks = Peers::requestsTo(peers().server(), "/update");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "POST");
    EXPECT_EQ(checks[0].header("content-type"), "application/json");
    // The body is compared as text, so member order and the final newline count. The last 0 of
    // each version in params() appears as the build time 1970-01-01 00:00:00, and OEMName is empty
    // because params() never sets it.
    EXPECT_EQ(checks[0].body,
              "{\"HardwareVersion\":{\"BuildTime\":\"1970-01-01 00:00:00\",\"Version\":\"1.0.0\"},"
              "\"KernelVersion\":{\"BuildTime\":\"1970-01-01 00:00:00\",\"Version\":\"1.0.0\"},"
              "\"Name\":\"Vortano 3\",\"OEMName\":\"\",\"PID\":\"0008\",\"SN\":\"SN42\","
              "\"SoftwareVersion\":{\"BuildTime\":\"1970-01-01 00:00:00\",\"Version\":\"1.3.7\"},\"VID\":\"7A54\"}\n");

    // Incomplete parameters ask no server.
    peers().server().clearRequests();
    // Only packageVersions is emptied; vid and pid stay valid, so the refusal comes from that one
    // member. The requests recorded so far were cleared just before, so an empty list proves that
    // nothing was sent.
    ztupserver::CheckParam bad = params();
    bad.packageVersions.clear();
    EXPECT_EQ(client.checkUpdate(info, bad), -1);
    EXPECT_EQ(info.message, "invalid params(vid|pid|packageVersions)");
    EXPECT_TRUE(peers().server().requests().empty());
}

TEST_F(UpdateClient, AsynchronousCheckRunsOnceAtATime)
{
    // The half second keeps the first check running while the second call is made; with an
    // immediate answer the second call could start a check of its own.
    Peers::answer(peers().server(), withPackage("SoftwarePackage"), 0.5);
    ztupserver::UpdateServer client(5, std::vector<std::string>{Peers::base(peers().server())});
    std::atomic<int> calls{0};
    // Captures the local counter by reference, so waitIdle has to come before the end of the test
    // as well as before the count is read.
    auto cb = [&](PackageUpdateInfo info) {
        EXPECT_EQ(info.packages.size(), 1u);
        ++calls;
    };
    EXPECT_EQ(client.checkUpdate(params(), cb), 0);
    EXPECT_EQ(client.checkUpdate(params(), cb), 0);  // already running: nothing new
    client.waitIdle();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(Peers::requestsTo(peers().server(), "/update").size(), 1u);
}

// Records what a download reports through its two callbacks. The result starts at 99, which no
// test expects, so a finished callback that never came cannot pass for success (0), failure (-1)
// or a stop (1).
struct DownloadRun {
    std::mutex m;
    std::vector<std::tuple<int, double, double>> progress;
    std::atomic<int> result{99};
    std::string text;
    std::atomic<bool> done{false};
    ztupserver::DownloadProgressCallback progressCB()
    {
        return [this](ztupserver::PackageType t, double total, double now) {
            std::lock_guard<std::mutex> l(m);
            progress.emplace_back(t, total, now);
        };
    }
    ztupserver::DownloadFinishedCallback finishedCB()
    {
        // done is set last, after result and text, so whoever sees it true finds both filled in.
        return [this](int r, const std::string &t) {
            std::lock_guard<std::mutex> l(m);
            result = r;
            text = t;
            done = true;
        };
    }
};

Json::Value feedbackOf(const testhttps::RecordedRequest &r)
{
    Json::Value v;
    Json::Reader().parse(r.body, v);
    return v;
}

TEST_F(UpdateClient, DownloadFetchesInOrderWithProgressAndFeedback)
{
    const Package control = makePackage(work, "control-1.1.0.tgz", {{"bin/board.hex", noise(300000, 3)}});
    const Package software = makePackage(work, "software-1.4.0.tgz", {{"bin/printpanel", noise(200000, 4)}});
    const std::string base = Peers::base(peers().server());
    ztupserver::UpdateServer client(5, std::vector<std::string>{base});
    Errors errors;
    client.setErrorCB(errors.callback());
    PackageUpdateInfo info;
    ASSERT_EQ(client.checkUpdate(info, params()), 0);  // chooses the base for the feedback

    // The session is given by hand instead of being taken from the check. The cookie expected
    // below is therefore the one of the download's parameters, not of the check's answer.
    ztupserver::DownloadParam d{"7A54", "0008", "sess-9", {}};
    d.packages.push_back({ztupserver::control, "1.1.0", Peers::serve(peers().server(), control) + "?rate=2000000",
                          work + "/control.tgz"});
    d.packages.push_back({ztupserver::software, "1.4.0", Peers::serve(peers().server(), software), work + "/sw.tgz"});
    DownloadRun run;
    ASSERT_EQ(client.download(d, run.finishedCB(), run.progressCB()), 0);
    client.waitIdle();
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.result.load(), 0);
    EXPECT_EQ(run.text, "download success");
    EXPECT_EQ(md5Of(work + "/control.tgz"), control.md5);
    EXPECT_EQ(md5Of(work + "/sw.tgz"), software.md5);
    ASSERT_FALSE(run.progress.empty());
    // The packages are loaded one after the other in the order given, so the first report belongs
    // to control and the last to software.
    EXPECT_EQ(std::get<0>(run.progress.front()), ztupserver::control);
    EXPECT_EQ(std::get<0>(run.progress.back()), ztupserver::software);
    EXPECT_TRUE(errors.calls.empty());

    const auto fetches = Peers::requestsTo(peers().server(), "/files/");
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].header("cookie"), "SessionID=sess-9");
    const auto feedback = Peers::requestsTo(peers().server(), "/download/feedback");
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_EQ(feedbackOf(feedback[0])["Type"].asInt(), 1);
    EXPECT_EQ(feedbackOf(feedback[1])["Type"].asInt(), 3);
    // The version comes from the parameters of the check before, not from the download's own,
    // which name 1.4.0 as the new version.
    EXPECT_EQ(feedbackOf(feedback[1])["ClientVersion"].asString(), "1.3.7");
    EXPECT_FALSE(feedbackOf(feedback[0]).isMember("ClientVersion"));  // no control entry in the check
    for (const auto &f : feedback) {
        EXPECT_EQ(feedbackOf(f)["Result"].asInt(), 0);
        EXPECT_EQ(f.header("cookie"), "SessionID=sess-9");
    }
}

TEST_F(UpdateClient, MissingPackageFailsAndStopsTheRequest)
{
    const Package software = makePackage(work, "software-1.4.0.tgz", {{"bin/printpanel", "x"}});
    const std::string base = Peers::base(peers().server());
    ztupserver::UpdateServer client(5, std::vector<std::string>{base});
    PackageUpdateInfo info;
    // Needed only for the base address to which the feedback goes. The error callback is set after
    // it, so errors holds nothing but what the download reports.
    client.checkUpdate(info, params());
    Errors errors;
    client.setErrorCB(errors.callback());
    ztupserver::DownloadParam d{"7A54", "0008", "s", {}};
    d.packages.push_back({ztupserver::control, "1.1.0", peers().server().url("/files/missing.tgz"), work + "/c.tgz"});
    d.packages.push_back({ztupserver::software, "1.4.0", Peers::serve(peers().server(), software), work + "/s.tgz"});
    DownloadRun run;
    client.download(d, run.finishedCB(), run.progressCB());
    client.waitIdle();
    EXPECT_EQ(run.result.load(), -1);
    EXPECT_EQ(run.text, "download error");
    EXPECT_FALSE(fs::exists(work + "/c.tgz"));
    // Data is gathered in a file with the suffix .part beside the target, so after a failure both
    // names have to be absent.
    EXPECT_FALSE(fs::exists(work + "/c.tgz.part"));
    EXPECT_FALSE(fs::exists(work + "/s.tgz"));  // the second package is not fetched
    // The 404 is the answer: asked for once, not once per attempt.
    EXPECT_EQ(Peers::requestsTo(peers().server(), "/files/missing.tgz").size(), 1u);
    ASSERT_FALSE(errors.calls.empty());
    EXPECT_EQ(errors.calls[0].first, -1);
    const auto feedback = Peers::requestsTo(peers().server(), "/download/feedback");
    // One feedback for the package that failed and none for the second, which was never begun.
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedbackOf(feedback[0])["Result"].asInt(), -1);

    // Incomplete parameters: the end callback with -1, no transfer.
    peers().server().clearRequests();
    // The session ID is the only thing left out; the packages are those of the download above. The
    // finished callback still comes, so a caller waiting for it is not left hanging.
    ztupserver::DownloadParam empty{"7A54", "0008", "", d.packages};
    DownloadRun none;
    client.download(empty, none.finishedCB(), none.progressCB());
    client.waitIdle();
    EXPECT_EQ(none.result.load(), -1);
    EXPECT_TRUE(peers().server().requests().empty());
}

TEST_F(UpdateClient, StalledTransferIsResumedByTheNextAttemptAndStopEndsIt)
{
    const Package big = makePackage(work, "software-2.0.0.tgz", {{"bin/printpanel", noise(400000, 5)}});
    // makePackage compresses; what is served must stall before its end.
    const std::string url = Peers::serve(peers().server(), big) + "?stallonce=2000&key=resume";
    ztupserver::UpdateServer client(5, std::vector<std::string>{Peers::base(peers().server())});
    PackageUpdateInfo info;
    client.checkUpdate(info, params());
    ztupserver::DownloadParam d{"7A54", "0008", "s", {{ztupserver::software, "2.0.0", url, work + "/s.tgz"}}};
    DownloadRun run;
    {
        // The small scale has to last until the second request is seen, because the first attempt
        // ends only at its time limit. It ends with this block, so the rest of the resumed
        // transfer is no longer under the shortened limit.
        tessaro::ScopedTimeScale fast(0.02);  // the 60 s attempt limit comes to about 1 s
        client.download(d, run.finishedCB(), run.progressCB());
        // Waits at most 3000 times 10 ms, about 30 s. If the second request never comes, the loop
        // just ends and the assertions below fail.
        for (int i = 0; i < 3000 && Peers::requestsTo(peers().server(), "/files/").size() < 2; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    client.waitIdle();
    EXPECT_EQ(run.result.load(), 0);
    // The MD5 of the whole file shows that the resumed part was joined to the first 2000 bytes
    // without a gap or an overlap.
    EXPECT_EQ(md5Of(work + "/s.tgz"), big.md5);
    const auto fetches = Peers::requestsTo(peers().server(), "/files/");
    ASSERT_GE(fetches.size(), 2u);
    // Byte offsets in a Range header start at 0, so after 2000 received bytes the first missing
    // one is number 2000.
    EXPECT_EQ(fetches[1].header("range"), "bytes=2000-");

    // A transfer that stalls for good is ended by a stop: no part file, result 1.
    peers().server().clearRequests();
    const std::string stalled = Peers::serve(peers().server(), big) + "?stall=1000";
    ztupserver::DownloadParam s{"7A54", "0008", "s", {{ztupserver::software, "2.0.0", stalled, work + "/t.tgz"}}};
    DownloadRun stop;
    client.download(s, stop.finishedCB(), stop.progressCB());
    // Waits up to 5 s for the request to reach the server, so that the stop meets a transfer under
    // way and not one that has yet to begin.
    for (int i = 0; i < 500 && Peers::requestsTo(peers().server(), "/files/").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    client.stopDownload();
    client.waitIdle();
    EXPECT_EQ(stop.result.load(), 1);
    EXPECT_EQ(stop.text, "download canceled");
    EXPECT_FALSE(fs::exists(work + "/t.tgz.part"));
    // A stopped download is reported to the server as well, with the same 1 that the finished
    // callback got. The count of one holds because the requests were cleared before this second
    // part.
    const auto feedback = Peers::requestsTo(peers().server(), "/download/feedback");
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedbackOf(feedback[0])["Result"].asInt(), 1);
}

}  // namespace
