// Every download flavour of the application (the maker cloud's transfer object,
// the request-record class and the download helper) against one table of server
// behaviours on a real local HTTPS server.
#include "TransferTestSupport.h"

#include "cloudprinter/makercloud/NetworkManager.h"
#include "cloudprinter/myminifactory/NetworkManager.h"
#include "fileManager/DownLoadFile.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace transfertest;

namespace {

// Waits of the product at a tenth: the stall limit comes to 6 s and the
// per-attempt time-out below to 10 s, which an attempt against the local server
// meets on a loaded machine (the cases count attempts, so none may time out by
// chance); the pause between attempts comes to 100 ms.
constexpr double kTestTimeScale = 0.1;
constexpr long kAttemptTimeout = 100;
constexpr size_t kFileSize = 10000;

struct Flavour {
    const char *name;
    bool keepsPartial;  // the maker cloud's object keeps its partial file for the next call
    bool errorStatusFinal;  // the request-record class: a whole error answer is not asked again
    std::function<int(const std::string &url, const std::string &dest)> download;
};

// Each flavour runs as a test program of its own (TRANSFER_FLAVOUR), in parallel.
const std::vector<Flavour> &allFlavours()
{
    static const std::vector<Flavour> list = {
        {"makercloud", true, false,
         [](const std::string &url, const std::string &dest) {
             ::NetworkManager manager(kAttemptTimeout);
             return manager.download(url, dest, nullptr, nullptr);
         }},
        {"requestrecord", false, true,
         [](const std::string &url, const std::string &dest) {
             myminifactory::NetworkManager manager;
             myminifactory::RequestParam param;
             param.timeout = kAttemptTimeout;
             param.tries = 6;
             myminifactory::ResponseResult result;
             return manager.download(url, dest, param, result);
         }},
        {"downloadfile", false, false,
         [](const std::string &url, const std::string &dest) {
             DownLoadFile helper(kAttemptTimeout, kAttemptTimeout);
             return helper.downloadSaveToFile(url, dest, nullptr, nullptr);
         }},
    };
    return list;
}

std::vector<Flavour> flavours()
{
    return {allFlavours().at(TRANSFER_FLAVOUR)};
}

constexpr bool kMakerCloud = TRANSFER_FLAVOUR == 0;

struct Behaviour {
    const char *name;
    const char *query;    // appended to the file's path; KEY becomes a key unique to the run
    bool fileExists;      // false: the server has no such file
    bool succeeds;
    std::vector<std::string> ranges;  // Range header of each request, in order (empty: none sent)
};

const Behaviour kBehaviours[] = {
    {"whole file 200", "", true, true, {""}},
    {"resume with 206 after a cut", "?key=KEY&cutonce=3000", true, true, {"", "bytes=3000-"}},
    {"fails twice then serves", "?key=KEY&failfirst=2", true, true, {"", "", ""}},
    {"404 page", "", false, false, {}},
    {"range answered 416", "?key=KEY&cutonce=3000&always416=1", true, true, {"", "bytes=3000-", ""}},
    {"range ignored: 200 restarts from zero", "?key=KEY&cutonce=3000&norange=1", true, true, {"", "bytes=3000-"}},
    {"cut mid-body on every answer", "?cut=2500", true, true,
     {"", "bytes=2500-", "bytes=5000-", "bytes=7500-"}},
    {"stall, then the next attempt resumes", "?key=KEY&stallonce=4000", true, true, {"", "bytes=4000-"}},
};

class DownloadBehaviours : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server().ok()) << server().error();
        content = server().makeFile("file.bin", kFileSize);
        dir = freshDir();
    }
    tessaro::ScopedTimeScale scale{kTestTimeScale};
    std::string content;
    std::string dir;
};

std::string withKey(std::string query, const std::string &key)
{
    const size_t at = query.find("KEY");
    if (at != std::string::npos)
        query.replace(at, 3, key);
    return query;
}

TEST_F(DownloadBehaviours, TableOfServerBehaviours)
{
    for (const Flavour &flavour : flavours()) {
        for (const Behaviour &b : kBehaviours) {
            SCOPED_TRACE(std::string(flavour.name) + ": " + b.name);
            const std::string dest = dir + "/" + flavour.name + "-" + std::to_string(&b - kBehaviours) + ".gcode";
            writeFile(dest, "previous file");
            const std::string path = std::string("/files/") + (b.fileExists ? "file.bin" : "missing.bin") +
                                     withKey(b.query, std::string(flavour.name) + std::to_string(&b - kBehaviours));
            server().clearRequests();

            const int rc = flavour.download(server().url(path), dest);

            const auto requests = server().requests();
            if (flavour.errorStatusFinal && std::string(b.query).find("failfirst") != std::string::npos) {
                // The first answer, a 503, is the result.
                EXPECT_EQ(rc, -1);
                EXPECT_EQ(readFile(dest), "previous file");
                EXPECT_EQ(requests.size(), 1u);
            } else if (b.succeeds) {
                EXPECT_EQ(rc, 0);
                EXPECT_TRUE(readFile(dest) == content) << "the file differs from the served one";
                ASSERT_EQ(requests.size(), b.ranges.size());
                for (size_t i = 0; i < requests.size(); ++i)
                    EXPECT_EQ(requests[i].header("range"), b.ranges[i]) << "request " << i;
            } else {
                EXPECT_NE(rc, 0);
                EXPECT_EQ(readFile(dest), "previous file") << "a failed download must leave the old file";
                if (flavour.errorStatusFinal)
                    EXPECT_EQ(requests.size(), 1u) << "a whole error answer is final";
                else
                    EXPECT_GT(requests.size(), 1u) << "an error status is a failed attempt and is tried again";
            }
            const std::string partial = dest + ".part";
            if (!b.succeeds && flavour.keepsPartial)
                EXPECT_EQ(readFile(partial), "") << "no error page may enter the partial file";
            else
                EXPECT_FALSE(exists(partial));
            EXPECT_FALSE(exists(partial + ".info") && b.succeeds);
        }
    }
}

TEST_F(DownloadBehaviours, ErrorPageWithHtmlBodyNeverBecomesTheFile)
{
    for (const Flavour &flavour : flavours()) {
        SCOPED_TRACE(flavour.name);
        const std::string dest = dir + "/" + flavour.name + "-500.gcode";
        EXPECT_NE(flavour.download(server().url("/status?code=500"), dest), 0);
        EXPECT_FALSE(exists(dest));
        EXPECT_EQ(readFile(dest + ".part").find("<html>"), std::string::npos);
    }
}

TEST_F(DownloadBehaviours, PartialFileOfAnotherDownloadIsNotContinued)
{
    for (const Flavour &flavour : flavours()) {
        SCOPED_TRACE(flavour.name);
        const std::string dest = dir + "/" + flavour.name + "-stale.gcode";
        // Bytes from some earlier transfer of which nothing is known.
        writeFile(dest + ".part", std::string(1000, 'x'));
        server().clearRequests();
        ASSERT_EQ(flavour.download(server().url("/files/file.bin"), dest), 0);
        EXPECT_TRUE(readFile(dest) == content);
        ASSERT_EQ(server().requests().size(), 1u);
        EXPECT_EQ(server().requests()[0].header("range"), "");
    }
}

TEST_F(DownloadBehaviours, MakerCloudResumesWhatAnEarlierCallLeftAndOnlyForTheSameUrl)
{
    if (!kMakerCloud)
        GTEST_SKIP() << "only the maker cloud's object keeps a partial file after giving up";
    const std::string other = server().makeFile("other.bin", 7000);
    const std::string dest = dir + "/job.gcode";
    ::NetworkManager manager(kAttemptTimeout);
    // Every answer is cut short: 50 attempts leave 50 x 100 bytes behind.
    ASSERT_EQ(manager.download(server().url("/files/file.bin?cut=100"), dest, nullptr, nullptr), -1);
    EXPECT_EQ(readFile(dest + ".part"), content.substr(0, 5000));

    server().clearRequests();
    ASSERT_EQ(manager.download(server().url("/files/file.bin?cut=100"), dest, nullptr, nullptr), 0);
    EXPECT_TRUE(readFile(dest) == content);
    EXPECT_EQ(server().requests().front().header("range"), "bytes=5000-");

    // A partial file of file.bin is not the start of other.bin.
    ASSERT_EQ(manager.download(server().url("/files/file.bin?cut=100"), dest + "2", nullptr, nullptr), -1);
    server().clearRequests();
    ASSERT_EQ(manager.download(server().url("/files/other.bin"), dest + "2", nullptr, nullptr), 0);
    EXPECT_TRUE(readFile(dest + "2") == other);
    EXPECT_EQ(server().requests().front().header("range"), "");
}

TEST_F(DownloadBehaviours, ChangedFileOnTheServerComesWhole)
{
    if (!kMakerCloud)
        GTEST_SKIP() << "needs a partial file kept after giving up";
    const std::string first = server().makeFile("changing.bin", 8000);
    const std::string dest = dir + "/changed.gcode";
    const std::string url = server().url("/files/changing.bin?key=changing&cutonce=3000&failcounts=2-50");
    ::NetworkManager manager(kAttemptTimeout);
    ASSERT_EQ(manager.download(url, dest, nullptr, nullptr), -1);
    ASSERT_EQ(readFile(dest + ".part"), first.substr(0, 3000));

    const std::string second = server().makeFile("changing.bin", 9000);
    server().clearRequests();
    ASSERT_EQ(manager.download(url, dest, nullptr, nullptr), 0);
    EXPECT_TRUE(readFile(dest) == second);
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("range"), "bytes=3000-");
    EXPECT_FALSE(requests[0].header("if-range").empty());
}

}  // namespace
