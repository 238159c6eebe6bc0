// The update manager against the local update servers: the states of a check,
// a download and an installation, every failure ending in the state from which
// the next check runs, and the installed folders as the launcher reads them.
#include "update_fixture.h"

#include "UpdateManager/UpdateManager.h"
#include "platform/rootpath.h"
#include "platform/versionfolders.h"
#include "platform/timescale.h"
#include "testlimit.h"
#include "testroot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <thread>

using namespace updatetest;

namespace {

// Polls every 5 ms against the real clock, so ms is not shortened by a time scale. The condition
// is tested before the deadline on each round: it is looked at once even with ms 0, and a change
// during the last sleep still counts. Returns false when time runs out.
bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Counts a signal that comes from the client's threads.
struct Count {
    template <typename Signal>
    Count(UpdateManager *m, Signal signal)
    {
        // The direct connection runs the lambda on the emitting thread. A queued one would need an
        // event loop on the thread that owns context, and these tests run none. This is why n is
        // atomic.
        QObject::connect(m, signal, &context, [this] { ++n; }, Qt::DirectConnection);
    }
    // The signal follows the state it reports, on the client's thread: wait for it
    // as long as the test may take.
    int count() const
    {
        // Waits for the first signal only and then returns the number so far. Where no signal is
        // expected, read n directly, as the tests for failures do: this wait would last until the
        // test's time is nearly used up.
        waitFor([this] { return n.load() > 0; }, testsupport::msLeftInTestOrADay());
        return n.load();
    }
    std::atomic<int> n{0};
    // Declared after n, so it is destroyed first and the connection is cut while the counter still
    // exists.
    QObject context;  // the connection goes with the counter
};

update_firmware_process stateOf(UpdateManager &m)
{
    update_firmware_process p;
    m.getCurrentFirmwareUpdateProcess(p);
    return p;
}

class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Peers::get().ok()) << Peers::get().error();
        Peers::get().reset();
        // The test root has to stand before the manager is built, because the constructor creates
        // the package folders under it.
        root = std::make_unique<TestRoot>();
        work = freshDir("update-mgr");
        manager = std::make_unique<UpdateManager>(
            std::vector<std::string>{Peers::base(Peers::get().server()), Peers::base(Peers::get().mirror())});
        current_version v{"SN1", "1.0.0", "1.0.0", "1.0.0", "1.3.7"};
        // The only place where this fixture gives the manager its installed versions; runCheck
        // passes none.
        manager->checkUpdate(v);
    }
    void TearDown() override
    {
        // The manager goes first, so that it no longer works on files while the folders under it
        // are removed.
        manager.reset();
        fs::remove_all(work);
    }
    std::string program(const std::string &rel) { return tessaro::rootPath("/opt/PROGRAM/" + rel); }

    // The server offers these packages in its next check answer.
    void offerPackages(const std::vector<std::pair<const char *, Json::Value>> &members)
    {
        Json::Value a(Json::objectValue);
        a["ErrorCode"] = 200;
        a["SessionID"] = "sess";
        for (const auto &m : members)
            a[m.first] = m.second;
        Peers::answer(Peers::get().server(), text(a));
        // The mirror offers nothing and answers 0.3 s late, so the first server's answer with the
        // packages is the one that is taken.
        Peers::answer(Peers::get().mirror(), "{\"ErrorCode\":200,\"SessionID\":\"m\"}", 0.3);
    }
    // Runs one check from the check thread and waits until it settles.
    update_firmware_process runCheck()
    {
        manager->setCheckUpdateStatus(true);
        manager->startCheckUpdatePthread();
        // The state alone is not enough to wait for: after an earlier check it may already be one
        // of the three end states, and the second wait would return at once with the old result.
        // So the flag set above must fall first.
        waitFor([&] { return !manager->getCheckUpdateStatus(); });
        waitFor([&] {
            const update_firmware_process p = stateOf(*manager);
            return p == process_new_version || p == process_error || p == process_latest;
        });
        // Also reached when a wait times out; the caller then gets whatever state there is and its
        // comparison fails.
        return stateOf(*manager);
    }
    // The default script writes ran.txt into its own folder, so finding that file in the version
    // folder shows both that the script ran and where. The program's content is noise(150000),
    // which the test calls again to compare the installed file.
    Package softwarePackage(const std::string &script = "echo ran > \"$(dirname \"$0\")/ran.txt\"")
    {
        return makePackage(work, "software-1.4.0.tgz", {{"bin/printpanel", noise(150000)}}, script);
    }

    // Members are destroyed in reverse order: should the manager still exist then, it goes before
    // the root in which it keeps its folders.
    std::unique_ptr<TestRoot> root;
    std::string work;
    std::unique_ptr<UpdateManager> manager;
};

TEST_F(UpdateManagerTest, FoundPackageIsFetchedVerifiedAndInstalled)
{
    const Package p = softwarePackage();
    offerPackages({{"SoftwarePackage", offer("1.4.0", p.md5, Peers::serve(Peers::get().server(), p))}});
    // The counters are connected before the check starts; a signal sent earlier would be missed.
    Count found(manager.get(), &UpdateManager::sig_findNewVersion);
    Count completed(manager.get(), &UpdateManager::sig_upgradeCompleted);
    ASSERT_EQ(runCheck(), process_new_version) << manager->lastError().toStdString();
    EXPECT_EQ(found.count(), 1);
    ztupserver::PackageType type;
    int percent = 0;
    manager->getCurrentPacketDownloadProgress(type, percent);
    EXPECT_EQ(type, ztupserver::software);
    EXPECT_EQ(percent, 100);
    // The archive lies in the folder of its package type under the file name from the URL and
    // stays there until the installation, which removes it.
    EXPECT_EQ(md5Of(program("software/software-1.4.0.tgz")), p.md5);
    EXPECT_EQ(Peers::requestsTo(Peers::get().server(), "/download/feedback").size(), 1u);

    // Offered again: the archive present with its MD5 is not fetched again.
    Peers::get().server().clearRequests();
    // The state is process_new_version again although nothing was fetched: a complete archive on
    // disk counts like a fresh download.
    ASSERT_EQ(runCheck(), process_new_version);
    EXPECT_TRUE(Peers::requestsTo(Peers::get().server(), "/files/").empty());

    // The installation runs within this call, so the state and the files can be looked at right
    // after it returns.
    ASSERT_EQ(manager->startInstallUpdatePackets(), 0) << manager->lastError().toStdString();
    EXPECT_EQ(stateOf(*manager), process_completed);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(readFile(program("software/1.4.0/bin/printpanel")), noise(150000));
    EXPECT_EQ(readFile(program("software/1.4.0/ran.txt")), "ran\n");
    EXPECT_FALSE(fs::exists(program("software/software-1.4.0.tgz")));
    EXPECT_FALSE(fs::exists(program("software/temp")));
}

TEST_F(UpdateManagerTest, FailedCheckShowsAnErrorAndTheNextIntervalChecksAgain)
{
    Peers::answer(Peers::get().server(), "{\"ErrorCode\":500,\"Message\":\"down\"}");
    Peers::answer(Peers::get().mirror(), "{\"ErrorCode\":500,\"Message\":\"down\"}");
    Count latest(manager.get(), &UpdateManager::sig_isTheLatestVersion);
    // Set before runCheck starts the check thread, which then uses it for the pause after the
    // failed check.
    manager->setCheckIntervalTicks(100);
    EXPECT_EQ(runCheck(), process_error);
    EXPECT_EQ(latest.n.load(), 0);
    EXPECT_FALSE(manager->lastError().isEmpty());

    // The interval's ticks at a small scale: the thread checks again by itself.
    Peers::get().reset();
    tessaro::ScopedTimeScale fast(0.05);
    // Nothing here starts a check: reaching process_latest shows that the thread outlived the
    // error and went round again. The servers were reset just before, so they no longer answer
    // 500.
    EXPECT_TRUE(waitFor([&] { return stateOf(*manager) == process_latest; }, 60000));
    EXPECT_EQ(latest.count(), 1);
}

TEST_F(UpdateManagerTest, EveryDownloadFailureEndsInTheErrorState)
{
    const Package p = softwarePackage();
    const std::string good = Peers::serve(Peers::get().server(), p);
    // An installed version that has to survive each row. It matters most for the URL ending in
    // 1.3.7, where the name taken from the URL is that of this very folder.
    fs::create_directories(program("software/1.3.7"));
    std::string upperMd5 = p.md5;
    for (char &c : upperMd5)
        c = static_cast<char>(toupper(c));
    struct Case {
        const char *what;
        Json::Value member;
        // Whether the server sees a request for the archive. A wrong MD5 or a missing file shows
        // only after asking, so those rows expect one; an unusable file name or version has to be
        // refused before any transfer.
        bool fetches;
    } cases[] = {
        {"announced MD5 does not match", offer("1.4.0", std::string(32, 'e'), good), true},
        {"announced MD5 in upper case", offer("1.4.0", upperMd5, good), true},
        {"archive missing on the server", offer("1.4.0", p.md5, Peers::get().server().url("/files/gone.tgz")), true},
        {"URL ends in a slash", offer("1.4.0", p.md5, Peers::get().server().url("/files/")), false},
        {"URL ends in ..", offer("1.4.0", p.md5, Peers::get().server().url("/files/..")), false},
        {"URL names a version folder", offer("1.4.0", p.md5, Peers::get().server().url("/files/1.3.7")), false},
        {"version is no folder name", offer("../x", p.md5, good), false},
    };
    for (const Case &c : cases) {
        // Clears the previous row's requests, which would otherwise count as a fetch in this one.
        Peers::get().server().clearRequests();
        offerPackages({{"SoftwarePackage", c.member}});
        Count found(manager.get(), &UpdateManager::sig_findNewVersion);
        EXPECT_EQ(runCheck(), process_error) << c.what;
        EXPECT_EQ(found.n.load(), 0) << c.what;
        EXPECT_EQ(!Peers::requestsTo(Peers::get().server(), "/files/").empty(), c.fetches) << c.what;
        EXPECT_TRUE(fs::is_directory(program("software/1.3.7"))) << c.what;
        EXPECT_FALSE(fs::exists(program("software/software-1.4.0.tgz"))) << c.what;
        // Looks at each entry and not just the known names, so a partial download or a temporary
        // folder left behind fails the test too.
        for (const auto &e : fs::directory_iterator(program("software")))
            EXPECT_EQ(e.path().filename(), "1.3.7") << c.what;
    }
    // From the error state the next check runs and succeeds.
    offerPackages({{"SoftwarePackage", offer("1.4.0", p.md5, good)}});
    EXPECT_EQ(runCheck(), process_new_version);
}

TEST_F(UpdateManagerTest, FailedInstallationKeepsTheInstalledVersion)
{
    // The content "old" serves as a marker: after each failed installation it has to be unchanged.
    writeFile(program("software/1.3.7/bin/printpanel"), "old");
    struct Case {
        const char *what;
        // A function, so that each archive is built only when its row's turn comes.
        std::function<Package()> make;
    } cases[] = {
        {"archive leading out of its folder",
         [&] {
             const std::string path = work + "/sw-hostile.tgz";
             tool({"python3", MAKE_ARCHIVE_SCRIPT, path, "dotdot", work});
             // The MD5 is that of the archive as it is, so the download accepts it and the refusal
             // has to come from the installation.
             return Package{path, "sw-hostile.tgz", md5Of(path)};
         }},
        {"file that fails md5sum.list",
         [&] {
             // The list inside is made for the content "good". The file is then replaced in the
             // staging folder and packed again with the old list, and the archive's MD5 is taken
             // anew. So the outer checksum matches and only md5sum.list can reveal the change.
             Package q = makePackage(work, "sw-tampered.tgz", {{"bin/printpanel", "good"}}, "touch ran");
             // The same list around changed content.
             writeFile(work + "/staging-sw-tampered.tgz/bin/printpanel", "tampered");
             tool({"tar", "-czf", q.path, "-C", work + "/staging-sw-tampered.tgz", "."});
             q.md5 = md5Of(q.path);
             return q;
         }},
        {"archive without md5sum.list",
         [&] { return makePackage(work, "sw-nolist.tgz", {{"bin/printpanel", "x"}}, "touch ran", false); }},
        {"install script that fails",
         [&] { return makePackage(work, "sw-failing.tgz", {{"bin/printpanel", "x"}}, "exit 3"); }},
    };
    for (const Case &c : cases) {
        const Package package = c.make();
        offerPackages({{"SoftwarePackage", offer("1.4.0", package.md5, Peers::serve(Peers::get().server(), package))}});
        // Each of these packages passes the download, which puts the failure in the installation
        // step. The error state left by one row also does not keep the next row's check from
        // running.
        ASSERT_EQ(runCheck(), process_new_version) << c.what;
        EXPECT_EQ(manager->startInstallUpdatePackets(), -1) << c.what;
        EXPECT_EQ(stateOf(*manager), process_error) << c.what;
        EXPECT_FALSE(manager->lastError().isEmpty()) << c.what;
        EXPECT_FALSE(fs::exists(program("software/1.4.0"))) << c.what;
        EXPECT_FALSE(fs::exists(program("software/temp"))) << c.what;
        // One level above software/temp is the software folder, so a path leading out of the
        // unpacking folder would show up there; the work folder is looked at as well.
        EXPECT_FALSE(fs::exists(program("software/escape.txt"))) << c.what;
        EXPECT_FALSE(fs::exists(work + "/escape.txt")) << c.what;
        EXPECT_EQ(readFile(program("software/1.3.7/bin/printpanel")), "old") << c.what;
        fs::remove(program("software/" + package.name));
    }
}

TEST(UpdateManagerHelpers, VersionsNamesAndProgress)
{
    struct V {
        const char *text;
        int a, b, c;
    } versions[] = {{"1.3", 1, 3, 0}, {"2", 2, 0, 0}, {"", 0, 0, 0}, {"x.y", 0, 0, 0}, {"1.2.3.4", 1, 2, 3}};
    for (const V &v : versions) {
        int a = -1, b = -1, c = -1;
        UpdateManager::versionDetail(QString::fromLatin1(v.text), a, b, c);
        EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(v.a, v.b, v.c)) << v.text;
    }
    // An empty name means the URL is refused. The query and fragment are cut off before the last
    // slash is looked for, or "s.tgz?token=a/b#x" would give "b#x". "temp" and "1.4.0" are refused
    // because folders of those names have a meaning in the package folder.
    struct N {
        const char *url, *name;
    } names[] = {{"https://h/p/software-1.4.0.tgz", "software-1.4.0.tgz"},
                 {"https://h/p/", ""},
                 {"https://h/p/s.tgz?token=a/b#x", "s.tgz"},
                 {"https://h/p/?x=s.tgz", ""},
                 {"https://h/p/.", ""},
                 {"https://h/p/..", ""},
                 {"https://h/p/temp", ""},
                 {"https://h/p/1.4.0", ""}};
    for (const N &n : names)
        EXPECT_EQ(UpdateManager::archiveNameFromUrl(n.url), n.name) << n.url;

    TestRoot root;
    UpdateManager m(std::vector<std::string>{});
    // The rows build on each other. 1 of 3 gives 33 and 2 of 3 gives 67, so the percentage is
    // rounded to the nearest number. The reports with a total of 1 and of 0 leave it alone, hence
    // 67 stays for both.
    struct P {
        double total, done;
        int percent;
    } progress[] = {{1024, 512, 50}, {3, 1, 33}, {3, 2, 67}, {1, 1, 67}, {0, 0, 67}};
    for (const P &p : progress) {
        m.downloadProgressCB(ztupserver::control, p.total, p.done);
        ztupserver::PackageType t;
        int percent;
        m.getCurrentPacketDownloadProgress(t, percent);
        EXPECT_EQ(percent, p.percent) << p.total << " " << p.done;
    }
    // The package folders exist after construction.
    for (const char *folder : {"kernel", "control", "library", "software"})
        EXPECT_TRUE(fs::is_directory(tessaro::rootPath(std::string("/opt/PROGRAM/") + folder))) << folder;
    // An empty installation still completes.
    EXPECT_EQ(m.startInstallUpdatePackets(), 0);
    update_firmware_process s;
    m.getCurrentFirmwareUpdateProcess(s);
    EXPECT_EQ(s, process_completed);
}

}  // namespace

namespace {

// Installation on its own (the packages as a finished download leaves them),
// with the real launcher started on what is left afterwards.
class Installation : public ::testing::Test {
protected:
    void SetUp() override
    {
        work = freshDir("update-install");
        programRoot = tessaro::rootPath("/opt/PROGRAM");
        for (const char *p : {"kernel/1.0.0", "control/1.0.0", "library/1.0.0"})
            fs::create_directories(programRoot + "/" + p);
        // An older build of the same version number that the tests install again. It is executable
        // because the launcher really starts it.
        writeFile(programRoot + "/software/1.4.0/bin/printpanel", app("old 1.4.0"), 0755);
    }
    void TearDown() override { fs::remove_all(work); }

    // Appends to the record instead of overwriting it, so a program started twice in one launch
    // would leave two lines and fail the comparison. RECORD is set by launch().
    static std::string app(const std::string &name) { return "#!/bin/sh\necho \"ran " + name + "\" >> \"$RECORD\"\n"; }

    // Adds a package whose archive lies where the download puts it.
    void add(UpdateManager &m, ztupserver::PackageType type, const std::string &version,
             const std::map<std::string, std::string> &files, const std::string &script)
    {
        const std::string name = std::string(UpdateManager::typeName(type)) + "-" + version + ".tgz";
        const Package p = makePackage(work, name, files, script);
        UpdateManager::download_packet_info d;
        d.type = type;
        d.version = version;
        d.md5 = p.md5;
        d.path = UpdateManager::packageFolder(type) + "/" + name;
        // Overwrites, because the tests that loop add an archive of the same name in each round.
        fs::copy_file(p.path, d.path, fs::copy_options::overwrite_existing);
        // Puts the package straight into the manager's list in place of a check and a download.
        // The order of the calls to add is the order in which the results are expected.
        m.downloadPackets.push_back(d);
    }
    // The launcher as the printer starts it (its clean-up of "temp" and old
    // versions with removeFlag); what the started program recorded.
    std::string launch(bool removeFlag = false)
    {
        // Without this, a launch that starts nothing would return the record of the launch before.
        fs::remove(work + "/record");
        writeFile(work + "/startup.ini", "[common]\nLogDir = " + work + "/log\nLogLevel = 0\n[startup]\nRootPath = " +
                                             programRoot + "\nAppName = software/%VERSION%/bin/printpanel\n"
                                             "RemoveFlag = " + (removeFlag ? "true" : "false") + "\nDuration = 30\n");
        fs::create_directories(work + "/log");
        tessaro::ProcessOptions o;
        o.captureOutput = true;
        // The launcher is a process of its own, so a ScopedTimeScale here would not reach it; the
        // scale and the path of the record go through its environment.
        o.extraEnv = {"TESSARO_TIME_SCALE=0.05", "RECORD=" + work + "/record"};
        const tessaro::ProcessResult r = tessaro::runProcess({ZTSTARTUP_PATH, "-f", work + "/startup.ini"}, 60000, o);
        EXPECT_TRUE(r.started && !r.timedOut) << r.output;
        return readFile(work + "/record");
    }

    TestRoot root;
    std::string work;
    std::string programRoot;
};

// The version installed is the one already there, so its folder has to be put back, not merely
// left alone, when the script fails.
TEST_F(Installation, ReinstallWithAFailingScriptKeepsTheInstalledFolder)
{
    UpdateManager m(std::vector<std::string>{});
    add(m, ztupserver::software, "1.4.0", {{"bin/printpanel", app("new 1.4.0")}}, "exit 1");
    EXPECT_EQ(m.startInstallUpdatePackets(), -1);
    EXPECT_EQ(stateOf(m), process_error);
    // The number at the end of the message is the script's exit status.
    EXPECT_NE(m.lastError().indexOf("install script of software failed: 1"), -1) << m.lastError().toStdString();
    ASSERT_EQ(m.lastInstallResults().size(), 1u);
    EXPECT_FALSE(m.lastInstallResults()[0].installed);
    EXPECT_EQ(readFile(programRoot + "/software/1.4.0/bin/printpanel"), app("old 1.4.0"));
    EXPECT_FALSE(fs::exists(programRoot + "/software/temp"));
    EXPECT_EQ(launch(), "ran old 1.4.0\n");
}

TEST_F(Installation, TwoPackagesWithTheSecondFailingSayWhatWasInstalled)
{
    UpdateManager m(std::vector<std::string>{});
    add(m, ztupserver::library, "1.1.0", {{"lib/libx.so", "x"}}, "exit 0");
    add(m, ztupserver::software, "1.5.0", {{"bin/printpanel", app("new 1.5.0")}}, "exit 2");
    EXPECT_EQ(m.startInstallUpdatePackets(), -1);
    EXPECT_EQ(stateOf(m), process_error);
    const auto results = m.lastInstallResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].type, ztupserver::library);
    EXPECT_TRUE(results[0].installed);
    EXPECT_EQ(results[1].type, ztupserver::software);
    EXPECT_EQ(results[1].version, "1.5.0");
    EXPECT_FALSE(results[1].installed);
    EXPECT_TRUE(fs::exists(programRoot + "/library/1.1.0/lib/libx.so"));
    EXPECT_FALSE(fs::exists(programRoot + "/software/1.5.0"));
    EXPECT_EQ(launch(), "ran old 1.4.0\n");
}

// Cuts the power (SIGKILL) at the n-th rename of a version folder.
class CutInstall : public UpdateManager {
public:
    explicit CutInstall(int at) : UpdateManager(std::vector<std::string>{}), cutAt(at) {}

protected:
    void beforeRename(const std::string &, const std::string &) override
    {
        // Counting starts at 1, and the hook runs before the rename, so the n-th one has not
        // happened when the process dies: cutAt 3 leaves two done. SIGKILL cannot be caught, so no
        // destructor or clean-up runs, as with a real power cut.
        if (++renames == cutAt)
            ::raise(SIGKILL);
    }

private:
    int cutAt;
    int renames = 0;
};

TEST_F(Installation, ACutAtEachRenameKeepsTheVersionThatWasThere)
{
    // library 1.1.0 is new, software 1.4.0 is installed again and its script
    // fails: renames 1 and 2 put both in place, rename 3 puts the old software back.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (bool removeFlag : {false, true}) {
        for (int cut = 1; cut <= 3; ++cut) {
            SCOPED_TRACE("cut at rename " + std::to_string(cut) + (removeFlag ? ", clean-up" : ""));
            // The child process changes the real folders, so each round first restores the
            // starting point: no library 1.1.0 and the old software in place.
            fs::remove_all(programRoot + "/library/1.1.0");
            fs::remove_all(programRoot + "/library/temp");
            fs::remove_all(programRoot + "/software");
            writeFile(programRoot + "/software/1.4.0/bin/printpanel", app("old 1.4.0"), 0755);
            // The block runs in a forked child, so the kill ends only that process while its files
            // stay for the launcher to find. If the cut is never reached, the exit with 0 fails
            // the test, because a death by SIGKILL is expected.
            EXPECT_EXIT(
                {
                    CutInstall m(cut);
                    add(m, ztupserver::library, "1.1.0", {{"lib/libx.so", "x"}}, "exit 0");
                    add(m, ztupserver::software, "1.4.0", {{"bin/printpanel", app("new 1.4.0")}}, "exit 1");
                    m.startInstallUpdatePackets();
                    std::_Exit(0);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            // The failing script's package never starts, whatever the launcher clears.
            EXPECT_EQ(launch(removeFlag), "ran old 1.4.0\n");
            EXPECT_TRUE(fs::exists(programRoot + "/software/1.4.0/bin/printpanel"));
            // The library's script had succeeded before the last cut: it stays installed.
            EXPECT_EQ(fs::exists(programRoot + "/library/1.1.0/lib/libx.so"), cut == 3);
            // Expected for each of the three cuts, even the first, where no version folder has
            // been renamed yet. Only the launcher's clean-up removes it.
            EXPECT_EQ(fs::exists(programRoot + "/software/temp"), !removeFlag);
        }
    }
}

// Here the new folder is already in place when the process dies, since the script runs after the
// rename. Putting the old version back is therefore up to the launcher's next start.
TEST_F(Installation, ACutWhileAnInstallScriptRunsPutsBackTheVersionThatWasThere)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // The script itself ends the installing process, as a power cut would,
    // before it ends well or badly.
    for (const char *end : {"exit 0", "exit 1"}) {
        // The outcome is the same for both endings: a script that would have succeeded counts as
        // unfinished too, because the process that would have confirmed it is gone.
        for (bool removeFlag : {false, true}) {
            SCOPED_TRACE(std::string(end) + (removeFlag ? ", clean-up" : ""));
            fs::remove_all(programRoot + "/software");
            writeFile(programRoot + "/software/1.4.0/bin/printpanel", app("old 1.4.0"), 0755);
            // The script kills its parent, the installing process, and then sleeps for a second,
            // so the kill comes before the script's own exit status can be seen.
            EXPECT_EXIT(
                {
                    UpdateManager m(std::vector<std::string>{});
                    add(m, ztupserver::software, "1.4.0", {{"bin/printpanel", app("new 1.4.0")}},
                        std::string("kill -9 $PPID; sleep 1; ") + end);
                    m.startInstallUpdatePackets();
                    std::_Exit(0);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            EXPECT_EQ(launch(removeFlag), "ran old 1.4.0\n");
            // The files of the unfinished install wait in "temp" until the launcher clears it.
            if (!removeFlag)
                EXPECT_EQ(readFile(programRoot + "/software/temp/bin/printpanel"), app("new 1.4.0"));
            EXPECT_EQ(fs::exists(programRoot + "/software/temp"), !removeFlag);
            // A second start finds nothing more to undo.
            EXPECT_EQ(launch(removeFlag), "ran old 1.4.0\n");
        }
    }
}

TEST_F(Installation, AWellEndedInstallLeavesNoMark)
{
    UpdateManager m(std::vector<std::string>{});
    add(m, ztupserver::library, "1.1.0", {{"lib/libx.so", "x"}}, "");
    add(m, ztupserver::software, "1.4.0", {{"bin/printpanel", app("new 1.4.0")}}, "exit 0");
    EXPECT_EQ(m.startInstallUpdatePackets(), 0);
    // The mark is a file inside the version folder, so it is looked for in the new library folder
    // as well as in the reinstalled software folder.
    for (const char *folder : {"/library/1.1.0/", "/software/1.4.0/"})
        EXPECT_FALSE(fs::exists(programRoot + folder + tessaro::kUnconfirmedInstallMark)) << folder;
    EXPECT_FALSE(fs::exists(programRoot + "/software/temp"));
    // The counterpart of the cut tests: once the script has ended well, the launcher must not go
    // back to the old 1.4.0, although the version number is the same.
    EXPECT_EQ(launch(), "ran new 1.4.0\n");
}

}  // namespace
