// Requests and answers of the transfer classes against the local HTTPS server,
// with the curl tool as the reference client.
#include "TransferTestSupport.h"

#include "UpdateManager/ztupserver/NetworkManager.h"
#include "cloudprinter/myminifactory/NetworkManager.h"
#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/httpcore/ResumableDownload.h"
#include "cloudprinter/makercloud/NetworkManager.h"
#include "fileManager/DownLoadFile.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <type_traits>
#include <vector>

using namespace transfertest;

namespace {

// Both names denote one and the same type, so the tests below may go through either namespace and
// still exercise the same code.
static_assert(std::is_same<ztupserver::NetworkManager, myminifactory::NetworkManager>::value,
              "one transfer class serves both namespaces");
static_assert(std::is_same<ztupserver::RequestParam, myminifactory::RequestParam>::value, "");

// Waits of the product at a fiftieth: the stall limit comes to 1.2 s.
constexpr double kTestTimeScale = 0.02;

// Fixture for the transfer tests. The request log is emptied before each test body, which lets the
// tests assert exact request counts and index the log from 0.
class Requests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not come up.
        ASSERT_TRUE(server().ok()) << server().error();
        dir = freshDir();
        server().clearRequests();
    }
    std::string dir;
};

TEST_F(Requests, MakerCloudGetAndPostGiveTheAnswerWhateverTheStatus)
{
    ::NetworkManager manager(10);
    std::string text;
    ASSERT_EQ(manager.post(server().url("/echo"), {"Content-Type: application/json"}, "{\"a\":1}", text), 0);
    auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "{\"a\":1}");
    // The server's log looks headers up by a lower-case name, although the header was sent as
    // Content-Type.
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_NE(text.find("\"method\": \"POST\""), std::string::npos);

    // The caller judges the answer; an error page is still an answer.
    ASSERT_EQ(manager.get(server().url("/status?code=404"), text), 0);
    EXPECT_NE(text.find("Error 404"), std::string::npos);
    // No body is not a failure of the transfer.
    ASSERT_EQ(manager.post(server().url("/echo?code=204"), {}, "x", text), 0);
    // The string still held the 404 page from the call before, so an empty result also shows that
    // a call replaces the content and does not append to it.
    EXPECT_EQ(text, "");
    // Nothing listens: a transfer failure.
    EXPECT_EQ(manager.get("https://127.0.0.1:1/", text), -1);
}

TEST_F(Requests, RecordPostSendsHeadersCookieAndPut)
{
    ztupserver::NetworkManager manager;
    ztupserver::RequestParam param;
    param.timeout = 10;
    param.cookie = "SessionID=abc";
    // The empty entry stands between two real headers. Both of those are checked below, so an
    // empty string must neither end the list nor disturb its neighbours.
    param.headers = {"Content-Type: application/json", "", "Connection: keep-alive"};
    // Only the method changes with this flag: the call is still post() and the body travels as
    // usual.
    param.isPut = true;
    ztupserver::ResponseResult result;
    ASSERT_EQ(manager.post(server().url("/echo"), "{\"VID\":\"1\"}", param, result), 0);
    EXPECT_EQ(result.code, 200);
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].body, "{\"VID\":\"1\"}");
    EXPECT_EQ(requests[0].header("cookie"), "SessionID=abc");
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_EQ(requests[0].header("connection"), "keep-alive");
}

TEST_F(Requests, RecordAnswersTable)
{
    // Each row gives the return value, code and text a caller gets. A post answered 204 is the
    // special one: it returns -1 with code 200 and curl's text for CURLE_OK, while a get without a
    // body returns 0 and an empty text. An error status with a body returns 0 in both directions.
    // The row with a NUL shows that the text ends there: of the five bytes "ab\0cd" two remain.
    const struct {
        const char *name;
        bool post;
        const char *path;
        int rc;
        long code;
        std::string text;
    } cases[] = {
        {"post answered 204", true, "/echo?code=204", -1, 200, curl_easy_strerror(CURLE_OK)},
        {"post answered 500", true, "/text?code=500&body=busy", 0, 500, "busy"},
        {"get of a body with a NUL", false, "/text?body=ab%00cd", 0, 200, "ab"},
        {"get of nothing", false, "/text?code=200", 0, 200, ""},
        {"get of an error page", false, "/text?code=404&body=gone", 0, 404, "gone"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Manager, parameters and result are new for each row, so no row can pass on what an
        // earlier one left behind.
        myminifactory::NetworkManager manager;
        myminifactory::RequestParam param;
        myminifactory::ResponseResult result;
        const int rc = c.post ? manager.post(server().url(c.path), "body", param, result)
                              : manager.get(server().url(c.path), param, result);
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.text, c.text);
    }
}

TEST_F(Requests, RecordDownloadErrorStatusLeavesNoFileAndReportsTheAnswer)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const std::string dest = dir + "/job.gcode";
    // One case with tries at 0 and three with 50 must all end after a single request, since the
    // server did answer completely.
    struct Case {
        int tries;
        int code;
    } cases[] = {{0, 404}, {50, 404}, {50, 403}, {50, 500}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " with " + std::to_string(c.tries) + " tries");
        server().clearRequests();
        myminifactory::NetworkManager manager;
        myminifactory::RequestParam param;
        param.tries = c.tries;  // 0 counts as one
        myminifactory::ResponseResult result;
        // The spaces are percent-encoded to keep the URL valid; the server sends them back
        // decoded, which is the text compared below.
        const std::string url = server().url("/status?code=" + std::to_string(c.code) + "&body=NotFound%20no%20such%20task");
        EXPECT_EQ(manager.download(url, dest, param, result), -1);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.text, "NotFound no such task");
        // Neither the final name nor the partial file may remain: the error page goes to
        // result.text and not to disk.
        EXPECT_FALSE(exists(dest));
        EXPECT_FALSE(exists(dest + ".part"));
        // A whole answer is final: the attempts are for transfers that broke off.
        EXPECT_EQ(server().requests().size(), 1u);
    }
}

// Records the progress reports of a download and can ask it to stop. The object itself travels as
// userData, so it must outlive the transfer.
struct Progress {
    // Pairs of (total, received so far), in the order of the callback's arguments; the tests read
    // the byte count from second.
    std::vector<std::pair<double, double>> calls;
    std::chrono::steady_clock::time_point stopAfter = std::chrono::steady_clock::time_point::max();
    double stopAt = -1;  // ask to stop once this many bytes were seen
    std::chrono::steady_clock::time_point sawStopAt{};
    int stopDelayMs = 0;

    // Static so that it can be passed as a plain function pointer. With stopAt at its default of
    // -1 it only records and returns 0. Otherwise it returns 1 once stopDelayMs have passed since
    // the count first reached stopAt; with a delay of 0 that same call already returns 1, as the
    // elapsed time of 0 meets the limit.
    static int callback(void *data, double total, double now)
    {
        auto *self = static_cast<Progress *>(data);
        self->calls.emplace_back(total, now);
        if (self->stopAt >= 0 && now >= self->stopAt) {
            const auto t = std::chrono::steady_clock::now();
            // A default time point means the threshold was not reached before. Setting it only
            // once keeps the delay running from the first crossing and not from the latest call.
            if (self->sawStopAt == std::chrono::steady_clock::time_point{})
                self->sawStopAt = t;
            if (t - self->sawStopAt >= std::chrono::milliseconds(self->stopDelayMs))
                return 1;
        }
        return 0;
    }
};

TEST_F(Requests, RecordDownloadErrorAnswerIsNoProgress)
{
    // The body of an error answer never reaches the file, so it moves no bar.
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    Progress progress;
    param.progressCallback = &Progress::callback;
    param.userData = &progress;
    myminifactory::ResponseResult result;
    // Large enough to show up in the reports if the body of the error answer were counted; each
    // recorded count has to stay at 0.
    const std::string body(20000, 'x');
    EXPECT_EQ(manager.download(server().url("/status?code=404&body=" + body), dir + "/job.gcode", param, result), -1);
    EXPECT_EQ(result.code, 404);
    for (const auto &call : progress.calls)
        EXPECT_EQ(call.second, 0.0);
}

TEST_F(Requests, RecordDownloadProgressCountsTheWholeFileAcrossAResume)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const std::string content = server().makeFile("progress.bin", 300000);
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    // Two attempts are just enough: one that is cut off and one that resumes.
    param.tries = 2;
    Progress progress;
    param.progressCallback = &Progress::callback;
    param.userData = &progress;
    myminifactory::ResponseResult result;
    const std::string dest = dir + "/progress.bin";
    ASSERT_EQ(manager.download(server().url("/files/progress.bin?key=progress&cutonce=100000"), dest, param, result),
              0);
    // The code comes from the last attempt. 206 (partial content) proves that the second request
    // continued the file and did not start it again.
    EXPECT_EQ(result.code, 206);
    EXPECT_TRUE(readFile(dest) == content);
    ASSERT_FALSE(progress.calls.empty());
    // Both values carry over the break between the attempts. If the first one ends at 100000 of
    // 300000 bytes, the second answer announces only the remaining 200000; reporting that as the
    // total, or counting from 0 again, would break the comparisons below.
    double lastNow = 0, lastTotal = 0;
    for (const auto &call : progress.calls) {
        // Strictly greater, starting from 0, so a repeated count fails as well as a falling one.
        EXPECT_GT(call.second, lastNow) << "each received count once, rising, never zero";
        EXPECT_GE(call.first, lastTotal);
        EXPECT_LE(call.first, 300000);
        lastNow = call.second;
        lastTotal = call.first;
    }
    EXPECT_EQ(progress.calls.back(), std::make_pair(300000.0, 300000.0));
}

TEST_F(Requests, RecordDownloadStopIsSeenWhileTheServerSendsNothing)
{
    server().makeFile("stall.bin", 10000);
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    param.tries = 5;
    Progress progress;
    param.progressCallback = &Progress::callback;
    param.userData = &progress;
    // The stop comes while the server holds back everything after 2000 bytes.
    std::atomic<bool> stop{false};
    // The flag is shared with the thread below and has to live until the download has returned and
    // the thread is joined.
    param.stop = &stop;
    // Waits until the server has seen the request, then 300 ms more so the first 2000 bytes can
    // arrive. Setting the flag earlier would test a stop before the transfer and not one during
    // the silence.
    std::thread stopper([this, &stop] {
        while (server().requests().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    myminifactory::ResponseResult result;
    const std::string dest = dir + "/stall.bin";
    const auto start = std::chrono::steady_clock::now();
    // A stop returns 1, which sets it apart from the -1 of a failed transfer.
    EXPECT_EQ(manager.download(server().url("/files/stall.bin?stall=2000"), dest, param, result), 1);
    // Joined before the first ASSERT: a fatal check returns from the test, and destroying a thread
    // that is still joinable would end the whole process.
    stopper.join();
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_EQ(progress.calls.back().second, 2000);  // the silence passed on nothing
    // The stop has to be noticed without new data arriving, so the call must return soon even
    // though the server stays silent.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(result.text, "download aborted by callback");
    EXPECT_FALSE(exists(dest));
    // Unlike a killed process, a requested stop also takes the partial file away.
    EXPECT_FALSE(exists(dest + ".part"));
    EXPECT_EQ(server().requests().size(), 1u) << "a stop is not retried";
}

TEST_F(Requests, RecordDownloadResumesWhatAKilledProcessLeft)
{
    const std::string content = server().makeFile("killed.bin", 50000);
    // The same URL serves the child and the later download. The server stalls only the first time
    // for this key, so the second request can run to the end.
    const std::string url = server().url("/files/killed.bin?key=killed&stallonce=1000");
    const std::string dest = dir + "/killed.bin";
    // Empties the output buffer before the fork; otherwise the child would inherit a copy of the
    // pending test output.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        myminifactory::NetworkManager manager;
        myminifactory::RequestParam param;
        myminifactory::ResponseResult result;
        // Leaves the child at once, without running exit handlers or returning into gtest, where
        // it would go on with the remaining tests as a second copy of the parent.
        _exit(manager.download(url, dest, param, result) == 0 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    // The child holds 1000 bytes while the server stalls; then it is killed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls the partial file from outside until the child has written its 1000 bytes; the deadline
    // keeps a child that never gets there from hanging the test.
    while (readFile(dest + ".part").size() < 1000 && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    // SIGKILL cannot be caught, so the child has no chance to clean up or finish its file.
    kill(child, SIGKILL);
    // Besides reaping the child, this makes sure it is gone before the parent measures the partial
    // file and downloads to the same path.
    waitpid(child, nullptr, 0);
    ASSERT_EQ(readFile(dest + ".part").size(), 1000u);

    server().clearRequests();
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    Progress progress;
    param.progressCallback = &Progress::callback;
    param.userData = &progress;
    myminifactory::ResponseResult result;
    ASSERT_EQ(manager.download(url, dest, param, result), 0);
    EXPECT_TRUE(readFile(dest) == content);
    ASSERT_EQ(server().requests().size(), 1u);
    // The partial file holds bytes 0 to 999, so the next one wanted is number 1000. The single
    // request shows that nothing was fetched from the start again.
    EXPECT_EQ(server().requests()[0].header("range"), "bytes=1000-");
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_GE(progress.calls.front().second, 1000) << "the numbers include what the partial file held";
    EXPECT_EQ(progress.calls.back(), std::make_pair(50000.0, 50000.0));
}

// Four threads with three rounds each make 12 posts through one shared object, mixed with 12
// downloads through helpers that live for one round only.
TEST_F(Requests, OneObjectServesSeveralThreadsAndHelpersComeAndGoInParallel)
{
    const std::string content = server().makeFile("parallel.bin", 40000);
    ::NetworkManager shared(10);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The loop counter is captured by value because it moves on while the threads run.
        // Everything else is taken by reference, which holds because the threads are joined before
        // those locals go away.
        threads.emplace_back([&, i] {
            std::string text;
            for (int round = 0; round < 3; ++round) {
                // Each thread posts its own number and looks for it in the echo, so an answer
                // handed to the wrong thread counts as a failure just like a broken transfer.
                if (shared.post(server().url("/echo"), {}, "thread " + std::to_string(i), text) != 0 ||
                    text.find("thread " + std::to_string(i)) == std::string::npos)
                    ++failures;
                // Changes the shared time-out to 10, 11 and 12 while other threads may be in the
                // middle of a transfer on the same object.
                shared.setTimeout(10 + round);
                DownLoadFile helper(10, 10);
                // Thread and round are both part of the name, so no two downloads write to the
                // same file.
                const std::string dest = dir + "/p" + std::to_string(i) + "-" + std::to_string(round);
                if (helper.downloadSaveToFile(server().url("/files/parallel.bin"), dest, nullptr, nullptr) != 0 ||
                    readFile(dest) != content)
                    ++failures;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
}

// libcurl's own progress signature: refuses the first two calls, then lets the transfer run.
int refuseTwice(void *data, double, double, double, double)
{
    // The counter belongs to the caller and so lasts across attempts. Calls 1 and 2 return 1,
    // which makes curl abort the transfer; from call 3 on it returns 0.
    int &calls = *static_cast<int *>(data);
    return ++calls <= 2 ? 1 : 0;
}

TEST_F(Requests, ProgressRefusalRetriesForTheMakerCloudAndStopsTheHelper)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const std::string content = server().makeFile("refused.bin", 20000);
    const std::string url = server().url("/files/refused.bin");

    int calls = 0;
    ::NetworkManager manager(10);
    // Here a refusal counts as a failed attempt and the download is tried again, so it succeeds
    // once the callback agrees.
    ASSERT_EQ(manager.download(url, dir + "/a.bin", &refuseTwice, &calls), 0);
    EXPECT_TRUE(readFile(dir + "/a.bin") == content);
    EXPECT_GT(calls, 2) << "each refusal costs one attempt, the third runs";

    // Without the reset the counter would already be above 2, and the callback would not refuse
    // the helper at all.
    calls = 0;
    DownLoadFile helper(10, 10);
    EXPECT_EQ(helper.downloadSaveToFile(url, dir + "/b.bin", &refuseTwice, &calls), -1);
    EXPECT_EQ(calls, 1) << "the helper's caller asked to stop: no further attempt";
    EXPECT_FALSE(exists(dir + "/b.bin"));
    EXPECT_FALSE(exists(dir + "/b.bin.part"));
}

TEST_F(Requests, OnlyHttpAndHttpsAreFetched)
{
    const std::string dest = dir + "/local";
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    myminifactory::ResponseResult result;
    // libcurl can read file: URLs by itself, so without a restriction on the protocols this call
    // would copy a local file to dest and report success.
    EXPECT_EQ(manager.download("file:///etc/hostname", dest, param, result), -1);
    EXPECT_FALSE(exists(dest));
    std::string text;
    EXPECT_EQ(::NetworkManager(10).get("file:///etc/hostname", text), -1);
}

TEST_F(Requests, StalledTransferWithoutTimeoutFailsTheAttempt)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    tessaro::ScopedSilenceScale stall(0.05);  // the 60 s stall watch is 3 s
    server().makeFile("stall2.bin", 10000);
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;  // no time-out
    myminifactory::ResponseResult result;
    const auto start = std::chrono::steady_clock::now();
    // The server holds back everything after 10 bytes. As no time-out is set, only the stall watch
    // can end the attempt.
    EXPECT_EQ(manager.download(server().url("/files/stall2.bin?stall=10"), dir + "/s.bin", param, result), -1);
    // Leaves ample room above the shortened stall limit of 3 s while still catching a transfer
    // that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // A stall is reported with the same text as an expired time-out.
    EXPECT_EQ(result.text, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
}

TEST_F(Requests, ThrottledDownloadArrivesOverSeveralAttempts)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const std::string content = server().makeFile("slow.bin", 60000);
    myminifactory::NetworkManager manager;
    myminifactory::RequestParam param;
    // 50 times 0.02 gives the one second. With the rate taken as bytes per second, 60000 bytes at
    // 25000 need 2.4 s, so no single attempt can finish the file and each must add to what the
    // earlier ones left.
    param.timeout = 50;  // one second per attempt at this scale
    param.tries = 10;
    myminifactory::ResponseResult result;
    const std::string dest = dir + "/slow.bin";
    ASSERT_EQ(manager.download(server().url("/files/slow.bin?rate=25000"), dest, param, result), 0);
    EXPECT_TRUE(readFile(dest) == content);
    const auto requests = server().requests();
    ASSERT_GE(requests.size(), 2u);
    // The first request asks for the whole file; only the later ones may carry a range.
    EXPECT_EQ(requests[0].header("range"), "");
    // Only the prefix is compared, because the offset depends on how much arrived before the
    // time-out.
    for (size_t i = 1; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].header("range").compare(0, 6, "bytes="), 0);
}

TEST_F(Requests, VerificationUsesTheConfiguredAuthorityOnly)
{
    ::NetworkManager manager(10);
    std::string text;
    const std::string url = server().url("/text?body=hello");
    ASSERT_EQ(manager.get(url, text), 0);
    EXPECT_EQ(text, "hello");
    // The system's store does not know the test authority.
    httpcore::setCaBundle("/etc/ssl/certs/ca-certificates.crt");
    // EXPECT and not ASSERT: a fatal check would leave the test before the bundle is set back, and
    // the setting does not belong to this manager object but to the process.
    EXPECT_EQ(manager.get(url, text), -1);
    // The right authority has to be back before the host name check; otherwise the next call would
    // fail for the unknown authority and prove nothing about the name. Later tests need it too.
    httpcore::setCaBundle(server().caPath());
    // The host name is checked as well: the certificate names 127.0.0.1 and localhost only.
    EXPECT_EQ(manager.get("https://127.0.0.2:" + std::to_string(server().port()) + "/text?body=x", text), -1);
}

TEST_F(Requests, SameFileAsTheCurlTool)
{
    const std::string content = server().makeFile("ref.bin", 123457);
    const std::string ours = dir + "/ours.bin", theirs = dir + "/theirs.bin";
    DownLoadFile helper(10, 10);
    ASSERT_EQ(helper.downloadSaveToFile(server().url("/files/ref.bin"), ours, nullptr, nullptr), 0);
    // With --fail curl exits with an error on an HTTP error status, where it would otherwise save
    // the error page as the file.
    const auto r = testhttps::runCurl({"-sS", "--fail", "--cacert", server().caPath(), "-o", theirs,
                                       server().url("/files/ref.bin")});
    ASSERT_TRUE(r.ok()) << r.output;
    // Compared with the tool's file as well as with the source, so a difference shows which of the
    // two went wrong.
    EXPECT_TRUE(readFile(ours) == readFile(theirs));
    EXPECT_TRUE(readFile(ours) == content);
}

TEST_F(Requests, AnswerIntoBufferAppendsPiecesWithinItsSize)
{
    DownLoadFile helper(10, 10);
    char buffer[1024];
    // Filled with a letter so that the string only compares equal if the call itself writes the
    // terminating NUL.
    std::fill(std::begin(buffer), std::end(buffer), 'z');
    ASSERT_EQ(helper.downloadSaveToStr(server().url("/pieces?parts=alpha,beta,gamma").c_str(), buffer, sizeof buffer),
              0);
    EXPECT_STREQ(buffer, "alphabetagamma");

    // Eight bytes hold seven characters and the NUL, so the 14 characters of "alphabetagamma" are
    // cut to "alphabe". The cut is not an error: the call still returns 0.
    char small[8];
    ASSERT_EQ(helper.downloadSaveToStr(server().url("/pieces?parts=alpha,beta,gamma").c_str(), small, sizeof small),
              0);
    EXPECT_STREQ(small, "alphabe");
    EXPECT_EQ(helper.downloadSaveToStr(server().url("/text").c_str(), small, 0), 0);  // nothing to write into
}

TEST_F(Requests, SnapshotFormUpload)
{
    const std::string root = freshDir();
    // Points the program at the test's own directory tree, where the upload looks for its picture.
    setenv("TESSARO_ROOT", root.c_str(), 1);
    DownLoadFile helper(10, 10);
    EXPECT_EQ(helper.postFormData("k", "b", "a", "alg", "cred", "date", "pol", "sig", server().url("/echo?code=204")),
              -1)
        << "no snapshot file";
    std::filesystem::create_directories(root + "/data/picture");
    // The length is passed explicitly: two marker bytes, "jpeg" and two more marker bytes make 8.
    writeFile(root + "/data/picture/camera.jpg", std::string("\xff\xd8jpeg\xff\xd9", 8));
    server().clearRequests();
    char answer[64] = {};
    EXPECT_EQ(helper.postFormData("uploads/1.jpg", "bucket", "private", "AWS4-HMAC-SHA256", "cred/1", "20261216T000000Z",
                                  "cG9s", "5ig", server().url("/echo?code=204"), answer, sizeof answer),
              0);
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string &body = requests[0].body;
    size_t at = 0;
    // Each search starts where the previous field was found, so the loop checks the order of the
    // fields and not only their presence.
    for (const char *name : {"key", "bucket", "acl", "X-Amz-Algorithm", "X-Amz-Credential", "X-Amz-Date", "Policy",
                             "X-Amz-Signature"}) {
        const size_t next = body.find(std::string("name=\"") + name + "\"", at);
        ASSERT_NE(next, std::string::npos) << name;
        at = next;
    }
    // Searched after the last field, because S3 ignores form fields that follow the file.
    EXPECT_NE(body.find("name=\"file\"; filename=\"camera.jpg\"\r\nContent-Type: image/jpeg", at), std::string::npos);
    EXPECT_NE(body.find("uploads/1.jpg"), std::string::npos);
    // A refusal of the storage service is a failed upload.
    EXPECT_EQ(helper.postFormData("k", "b", "a", "alg", "cred", "date", "pol", "sig", server().url("/echo?code=403"),
                                  answer, sizeof answer),
              -1);
    unsetenv("TESSARO_ROOT");
}

}  // namespace

// A hostile server's answers stay bounded: a text answer at the text limit, a
// download at its announced length and at the free space of its disk, and
// neither is retried into the same result.
TEST_F(Requests, HostileAnswersAreCappedNotStored)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const size_t limit = httpcore::kTextAnswerLimit;

    // An endless text answer (no length, far past the limit).
    const httpcore::TextResult text =
        httpcore::runTextTransfer(server().url("/flood?bytes=" + std::to_string(limit + 4 * 1024 * 1024)), {});
    // The transfer ends with an error at the limit, and what was collected by then stays within
    // it.
    EXPECT_EQ(text.code, CURLE_FILESIZE_EXCEEDED);
    EXPECT_LE(text.body.data.size(), limit);
    myminifactory::NetworkManager records;
    myminifactory::RequestParam param;
    myminifactory::ResponseResult result;
    // One byte over the limit is the smallest answer that must be refused.
    EXPECT_EQ(records.get(server().url("/flood?bytes=" + std::to_string(limit + 1)), param, result), -1);
    EXPECT_EQ(result.text, curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
    // One at the limit is still an answer.
    ::NetworkManager maker(1000);  // 20 s at the test time scale
    std::string answer;
    const std::string atLimit = std::to_string(limit);
    // Announced and sent length both equal the limit exactly, so the limit itself still belongs to
    // the accepted range.
    EXPECT_EQ(maker.get(server().url("/flood?length=" + atLimit + "&bytes=" + atLimit), answer), 0);
    EXPECT_EQ(answer.size(), limit);

    // One download that must fail with a bounded partial file and an exact number of requests.
    struct Case {
        const char *name;
        std::string path;
        size_t fileBytes;  // a served file made first, 0: none
        int64_t maxPart;   // the partial file may never hold more
        size_t requests;
    };
    const Case cases[] = {
        // Announces far more than any disk holds: nothing is written, no retry.
        {"longer than the disk", "/flood?length=1000000000000000000&bytes=70000", 0, 0, 1},
        // Resumes with a range that ends the file at 2000 bytes, then runs on.
        {"past the announced length", "/files/over.bin?key=over&cutonce=1000&overrun=3000000", 2000, 2000, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        if (c.fileBytes)
            server().makeFile("over.bin", c.fileBytes);
        const std::string dest = dir + "/capped.bin";
        httpcore::DownloadRequest request;
        // More attempts than either case may use, so a needless retry shows up in the request
        // count.
        request.attempts = 3;
        // Keeps the partial file after the failure so that its final size can be measured.
        request.keepPartialOnFailure = true;
        int64_t largestPart = 0;
        // Looks at the partial file during the transfer too, so one that grew too large and was
        // cut back afterwards is still noticed.
        request.progress = [&](double, double, double, double, double) {
            struct stat st;
            if (stat((dest + ".part").c_str(), &st) == 0)
                largestPart = std::max<int64_t>(largestPart, st.st_size);
            return 0;
        };
        const httpcore::DownloadResult outcome = httpcore::downloadToFile(server().url(c.path), dest, request);
        EXPECT_EQ(outcome.status, httpcore::DownloadStatus::Failed);
        EXPECT_EQ(outcome.lastCode, CURLE_FILESIZE_EXCEEDED);
        EXPECT_FALSE(exists(dest));
        struct stat st;
        if (stat((dest + ".part").c_str(), &st) == 0)
            largestPart = std::max<int64_t>(largestPart, st.st_size);
        // In the second case 1000 bytes come from the broken attempt and at most 1000 from the
        // resumed one; none of the overrun may reach the disk.
        EXPECT_LE(largestPart, c.maxPart);
        EXPECT_EQ(server().requests().size(), c.requests);
        // Both cases use the same destination, so a leftover partial file or record would make the
        // next one start as a resume.
        std::remove((dest + ".part").c_str());
        std::remove((dest + ".part.info").c_str());
    }
}

namespace {

// A partial file left by another download, with a long resume record: the new
// download empties the file and its record holds the new identity only, with
// nothing of the old record's tail.
TEST_F(Requests, ResumeRecordOfAnotherDownloadIsReplacedWhole)
{
    tessaro::ScopedTimeScale scale(kTestTimeScale);
    const std::string dest = dir + "/other.bin";
    writeFile(dest + ".part", std::string(5000, 'x'));
    // Made long on purpose, with an etag of 302 characters, a date and a length: a shorter record
    // written over it without cutting the file would leave a visible tail.
    httpcore::PartIdentity old;
    old.urlKey = std::string(64, '0');
    old.etag = "\"" + std::string(300, 'e') + "\"";
    old.modified = "Wed, 16 Dec 2026 10:00:00 GMT";
    old.length = 123456789;
    writeFile(dest + ".part.info", httpcore::formatPartInfo(old));

    httpcore::DownloadRequest request;
    request.keepPartialOnFailure = true;
    const httpcore::DownloadResult outcome =
        httpcore::downloadToFile(server().url("/status?code=404&body=gone"), dest, request);
    EXPECT_EQ(outcome.status, httpcore::DownloadStatus::Failed);
    EXPECT_EQ(outcome.httpStatus, 404);
    // The 5000 old bytes are gone although the new download failed, so they can never be joined to
    // content from another source.
    EXPECT_EQ(readFile(dest + ".part"), "");
    const std::string record = readFile(dest + ".part.info");
    const httpcore::PartIdentity now = httpcore::parsePartInfo(record);
    EXPECT_EQ(now.urlKey.size(), 64u);
    EXPECT_NE(now.urlKey, old.urlKey);
    // Parsing and formatting again must give the same bytes, which a remainder of the old record
    // would prevent.
    EXPECT_EQ(record, httpcore::formatPartInfo(now));  // nothing of the old record follows
    // The 404 answer contributes neither a length nor an etag: the record holds -1 and an empty
    // string for them.
    EXPECT_EQ(now.length, -1);
    EXPECT_TRUE(now.etag.empty());
}

}  // namespace
