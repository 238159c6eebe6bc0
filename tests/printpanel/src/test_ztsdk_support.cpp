// The device SDK's support classes: mutexes, text and process utilities, and
// the file manager, on real files in a private folder.
#include "src/FileManager.h"
#include "src/Mutex.h"
#include "src/Utils.h"
#include "platform/process.h"
#include "testlimit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ztsdk::FileInfo;
using ztsdk::FileManager;
using ztsdk::Mutex;
using ztsdk::MutexLocker;
using ztsdk::Utils;

namespace {

// The lock is tried from a second thread, so the answer does not rest on how the mutex treats a
// thread that already holds it. A lock the probe does get is given back on that same thread, which
// leaves the mutex as it was found.
bool lockedElsewhere(Mutex &mutex)
{
    bool free = false;
    std::thread probe([&] {
        free = mutex.tryLock();
        if (free)
            mutex.unlock();
    });
    // Joining first makes the plain bool fit to read here without an atomic.
    probe.join();
    return !free;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/ztsdk-support-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // With true the emptied folder itself would stay behind, as FileOperations checks, so false is
    // passed here.
    void TearDown() override { FileManager::removeDir(dir, false); }

    // Returns the full path whether or not the file could be written, since neither the stream nor
    // utimes is checked. Folders named in the relative path must exist already, and an mtime of 0
    // leaves the time of writing in place.
    std::string make(const std::string &name, const std::string &content = "x", time_t mtime = 0)
    {
        std::string path = dir + "/" + name;
        // The temporary stream closes at the end of this statement. It has to, because a later
        // flush would replace the modification time set below.
        std::ofstream(path) << content;
        if (mtime != 0) {
            struct timeval times[2] = {{mtime, 0}, {mtime, 0}};
            utimes(path.c_str(), times);
        }
        return path;
    }
    // Cuts the private folder and its slash off each path, so that expected lists can be written
    // as "sub/d.gcode". Every path must therefore begin with dir followed by a slash. The order of
    // the list is kept.
    std::vector<std::string> names(const std::vector<FileInfo> &list)
    {
        std::vector<std::string> out;
        for (const FileInfo &info : list)
            out.push_back(info.path.substr(dir.size() + 1));
        return out;
    }

    std::string dir;
};

}  // namespace

TEST(MutexLockerTest, SecondUnlockNeverReleasesSomeoneElsesLock)
{
    Mutex mutex;
    {
        MutexLocker locker(&mutex);
        EXPECT_TRUE(lockedElsewhere(mutex));
        // Unlocking through the locker gives 0 both when it lets go of the mutex and, further
        // down, when it holds nothing.
        EXPECT_EQ(locker.unlock(), 0);
        EXPECT_FALSE(lockedElsewhere(mutex));
        // From here the mutex belongs to this test. A locker that did not remember its own earlier
        // unlock would release it in the second unlock or in its destructor.
        mutex.lock();  // now held directly, not through the locker
        EXPECT_EQ(locker.unlock(), 0);
        EXPECT_TRUE(lockedElsewhere(mutex));
    }
    // Leaving the scope did not release it either.
    EXPECT_TRUE(lockedElsewhere(mutex));
    mutex.unlock();

    {
        MutexLocker locker(&mutex);
        locker.unlock();
        // The first relock takes the mutex again and the second must see that. If it locked once
        // more on the same thread, a plain mutex would hang the test here. One release by the
        // destructor is then enough.
        locker.relock();
        locker.relock();  // already held: no second lock of a plain mutex
        EXPECT_TRUE(lockedElsewhere(mutex));
    }
    EXPECT_FALSE(lockedElsewhere(mutex));
}

TEST(MutexLockerDeathTest, NullMutexStopsTheProgram)
{
    // The statement runs in a child process and the pattern is searched in what that child writes
    // to stderr, so the test program itself goes on.
    EXPECT_DEATH({ MutexLocker locker(nullptr); }, "assertion \"m_mutex\"");
}

TEST(UtilsTest, TextHelpers)
{
    EXPECT_EQ(Utils::trim("  a  "), "a");
    EXPECT_EQ(Utils::leftTrim(" \t a "), "a ");
    EXPECT_EQ(Utils::rightTrim(" a \r\n"), " a");
    EXPECT_EQ(Utils::toUpper("abC1"), "ABC1");
    EXPECT_EQ(Utils::toLower("AbC1"), "abc1");

    using Words = std::vector<std::string>;
    // Without a separator argument, a run of blanks or tabs counts as one break. A trailing break
    // still leaves an empty last word, so "a b " gives three entries and a text of blanks alone
    // gives one empty entry, while an empty text gives none.
    EXPECT_EQ(Utils::split("a  b\tc"), (Words{"a", "b", "c"}));
    EXPECT_EQ(Utils::split("a b "), (Words{"a", "b", ""}));
    EXPECT_EQ(Utils::split("   "), (Words{""}));
    EXPECT_EQ(Utils::split(""), Words{});
    // The pieces come back without the blanks around them. The last argument decides about empty
    // pieces: for "a,,b," false leaves two entries and true keeps all four, the one after the
    // final comma included.
    EXPECT_EQ(Utils::split("150 X 150 X 150", "X", false), (Words{"150", "150", "150"}));
    EXPECT_EQ(Utils::split("a,,b,", ",", false), (Words{"a", "b"}));
    EXPECT_EQ(Utils::split("a,,b,", ",", true), (Words{"a", "", "b", ""}));

    struct Join {
        const char *directory, *name, *result;
    };
    // One slash is put between the parts only where it is missing. An empty folder becomes ".",
    // and an empty name returns the folder without a trailing slash.
    for (const Join &j : {Join{"dir", "f", "dir/f"}, Join{"dir/", "f", "dir/f"}, Join{"", "f", "./f"},
                          Join{"dir", "", "dir"}})
        EXPECT_EQ(Utils::combine(j.directory, j.name), j.result) << j.directory << "+" << j.name;

    struct Affix {
        const char *text, *part;
        bool starts, ends;
    };
    // An ending needs at least one character in front of it: ".gx" starts with ".gx" but does not
    // end with it. The empty part matches at both ends, and a part longer than the text matches at
    // neither.
    for (const Affix &a : {Affix{"PART.GX", ".gx", false, true}, Affix{"part.gx.bak", ".gx", false, false},
                           Affix{".gx", ".gx", true, false}, Affix{"Model.g", "model", true, false},
                           Affix{"a", "", true, true}, Affix{"g", ".gcode", false, false}}) {
        EXPECT_EQ(Utils::startWith(a.text, a.part, false), a.starts) << a.text << " " << a.part;
        EXPECT_EQ(Utils::endWith(a.text, a.part, false), a.ends) << a.text << " " << a.part;
    }
    EXPECT_FALSE(Utils::endWith("PART.GX", ".gx", true));

    EXPECT_EQ(FileManager::fileName("/data/a.gx"), "a.gx");
    EXPECT_EQ(FileManager::filePath("/data/a.gx"), "/data");
    EXPECT_EQ(FileManager::fileName("a.gx"), "a.gx");
    // Where there is nothing to return, "./" stands in: for the name of an empty path, and for the
    // folder of a path without a slash. A backslash also separates, as the last check shows.
    EXPECT_EQ(FileManager::fileName(""), "./");
    EXPECT_EQ(FileManager::filePath("a.gx"), "./");
    EXPECT_EQ(FileManager::fileName("C:\\x\\y.g"), "y.g");
}

TEST(UtilsTest, ThreadsAndProcesses)
{
    EXPECT_FALSE(Utils::isThreadExists(0));
    EXPECT_TRUE(Utils::isThreadExists(pthread_self()));

    EXPECT_EQ(Utils::system(""), 0);
    EXPECT_EQ(Utils::system("true"), 0);
    // Every failure is folded into -1, so the exit code 3 in the next check cannot be told from
    // the 1 of "false".
    EXPECT_EQ(Utils::system("false"), -1);
    // The escaped blank keeps "exit 3" together as one argument. Split in two, sh would run a bare
    // "exit", take 3 as its $0 and end with 0.
    EXPECT_EQ(Utils::system("sh -c exit\\ 3"), -1);
    // No shell: a separator is an ordinary argument, nothing runs after it.
    EXPECT_EQ(Utils::system("true ; false"), 0);
    EXPECT_EQ(Utils::system("/no/such/program"), -1);
}

// killall reads process names below the root folder, so a fake process table
// aims it at one child of this test and nothing else.
TEST_F(TempDir, KillallEndsOnlyProcessesOfThatName)
{
    // Both children run the same program, so only the names written to the fake status files can
    // tell them apart.
    tessaro::Process victim;
    ASSERT_TRUE(victim.start({"sleep", "30"}));
    tessaro::Process bystander;
    ASSERT_TRUE(bystander.start({"sleep", "30"}));
    FileManager::mkdir(dir + "/proc");
    for (auto entry : {std::make_pair(victim.pid(), "ztsdkvictim"), std::make_pair(bystander.pid(), "other")}) {
        const std::string folder = dir + "/proc/" + std::to_string(entry.first);
        FileManager::mkdir(folder);
        std::ofstream(folder + "/status") << "Name:\t" << entry.second << "\nState:\tS (sleeping)\n";
    }
    // An entry that is no process number and has no status file must not disturb the search.
    FileManager::mkdir(dir + "/proc/self");
    // The variable is set for this one call only, so that later tests in the same program see the
    // usual root again.
    setenv("TESSARO_ROOT", dir.c_str(), 1);
    int result = Utils::killall("ztsdkvictim");
    unsetenv("TESSARO_ROOT");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(victim.wait(5000));
    // The signal shows that the child was killed outright and did not end after its 30 seconds or
    // by a gentler signal.
    EXPECT_EQ(victim.result().signal, SIGKILL);
    // False means still running after 200 ms.
    EXPECT_FALSE(bystander.wait(200));
}

TEST_F(TempDir, EntryListFiltersAndSortsPrintFiles)
{
    const std::vector<std::string> endings = {".g", ".gx", ".gcode"};
    std::vector<FileInfo> list;
    // The three flags are, in order: go into subfolders, list files only, and sort by time with
    // the newest first. A folder that is missing gives -ENOENT and an empty list.
    EXPECT_EQ(FileManager::entryList(list, dir + "/missing", false, true, true, "", endings), -ENOENT);
    EXPECT_TRUE(list.empty());

    // The times are set so that creation order differs from the expected order. The entries to be
    // filtered out are newer than the three wanted ones, so one that slipped through would show up
    // at the front. ".gx" falls out because nothing precedes its ending.
    make("a.gx", "aaaa", 1000);
    make("b.g", "b", 3000);
    make("PART.GX", "pp", 2000);
    make("c.txt", "c", 4000);
    make("part.gx.bak", "z", 5000);
    make(".gx", "z", 6000);
    ASSERT_EQ(FileManager::mkdir(dir + "/sub"), 0);
    make("sub/d.gcode", "d", 7000);

    using Names = std::vector<std::string>;
    // The same list is passed to each call, and each call replaces what the one before left in it.
    ASSERT_EQ(FileManager::entryList(list, dir, false, true, true, "", endings), 0);
    EXPECT_EQ(names(list), (Names{"b.g", "PART.GX", "a.gx"}));
    // The last entry is the oldest, a.gx, with its four bytes and time 1000.
    EXPECT_EQ(list.back().size, 4);
    EXPECT_EQ(list.back().modifyTime, 1000);
    EXPECT_EQ(list.back().type, FileInfo::File);

    // Recursive and files only: entered, not listed.
    ASSERT_EQ(FileManager::entryList(list, dir, true, true, true, "", endings), 0);
    EXPECT_EQ(names(list), (Names{"sub/d.gcode", "b.g", "PART.GX", "a.gx"}));
    // Recursive with folders: the folder comes right before its entries.
    ASSERT_EQ(FileManager::entryList(list, dir, true, false, false, "", {".gcode"}), 0);
    // Unsorted, the entries of the top folder come in no fixed order, so only the place of the
    // folder relative to its file is checked. "sub" is listed although it does not have the ending
    // ".gcode".
    Names found = names(list);
    auto sub = std::find(found.begin(), found.end(), "sub");
    ASSERT_NE(sub, found.end());
    ASSERT_NE(sub + 1, found.end());
    EXPECT_EQ(*(sub + 1), "sub/d.gcode");
    // A prefix, compared without case.
    ASSERT_EQ(FileManager::entryList(list, dir, false, true, false, "part", {}), 0);
    // Sorted here because the call did not sort. Capitals come before small letters, which puts
    // PART.GX first. The empty list of endings lets ".bak" through.
    std::sort(list.begin(), list.end(), [](const FileInfo &x, const FileInfo &y) { return x.path < y.path; });
    EXPECT_EQ(names(list), (Names{"PART.GX", "part.gx.bak"}));
}

TEST_F(TempDir, CopyReportsProgressPerBlock)
{
    struct Case {
        size_t size;
        std::vector<std::pair<int64_t, int64_t>> calls;
    };
    // Progress is reported after each block of 16384 bytes, with the running total: 20000 bytes
    // give 16384 and then 20000. An empty file gives no call at all, but its copy is still made.
    for (const Case &c : {Case{0, {}}, Case{20000, {{16384, 20000}, {20000, 20000}}}}) {
        const std::string content(c.size, 'q');
        const std::string source = make("src.bin", content);
        std::vector<std::pair<int64_t, int64_t>> calls;
        EXPECT_EQ(FileManager::copy(source, dir + "/dst.bin",
                                    [&](int64_t copied, int64_t total) { calls.emplace_back(copied, total); }),
                  0);
        EXPECT_EQ(calls, c.calls);
        std::ifstream copied(dir + "/dst.bin");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), content);
    }
    // A missing source counts as success, while a target folder that does not exist is an error.
    EXPECT_EQ(FileManager::copy(dir + "/none", dir + "/x", nullptr), 0);
    EXPECT_EQ(FileManager::copy(dir + "/src.bin", dir + "/no/such/dir/x", nullptr), -ENOENT);

    // A folder tree copies whole.
    ASSERT_EQ(FileManager::mkdir(dir + "/tree"), 0);
    ASSERT_EQ(FileManager::mkdir(dir + "/tree/inner"), 0);
    make("tree/inner/f.g", "inner");
    EXPECT_EQ(FileManager::copy(dir + "/tree", dir + "/tree2", nullptr), 0);
    std::ifstream copied(dir + "/tree2/inner/f.g");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "inner");
}

TEST_F(TempDir, FileOperations)
{
    const std::string file = make("f.g");
    EXPECT_EQ(FileManager::type(file), FileInfo::File);
    EXPECT_EQ(FileManager::type(dir), FileInfo::Directory);
    // 0 stands for nothing there, so it must stay apart from the values for files and folders.
    EXPECT_EQ(FileManager::type(dir + "/none"), 0);
    EXPECT_TRUE(FileManager::exists(file));
    EXPECT_FALSE(FileManager::exists(dir + "/none"));

    EXPECT_EQ(FileManager::mkdir(dir + "/d"), 0);
    // Making a folder that exists succeeds. A file of that name or a missing parent gives -1, so
    // parents are not created on the way.
    EXPECT_EQ(FileManager::mkdir(dir + "/d"), 0);
    EXPECT_EQ(FileManager::mkdir(file), -1);
    EXPECT_EQ(FileManager::mkdir(dir + "/none/d"), -1);

    EXPECT_EQ(FileManager::rename(file, dir + "/d/g.g"), 0);
    // The file has moved away in the line above, so the old path no longer exists.
    EXPECT_EQ(FileManager::rename(file, dir + "/d/h.g"), -ENOENT);
    make("d/e/x.g");  // fails quietly: e does not exist
    ASSERT_EQ(FileManager::mkdir(dir + "/d/e"), 0);
    make("d/e/x.g");
    EXPECT_EQ(FileManager::removeDir(dir + "/d/g.g", false), -1);
    // With true the contents go, subfolders included, and the folder stays.
    EXPECT_EQ(FileManager::removeDir(dir + "/d", true), 0);
    EXPECT_EQ(FileManager::type(dir + "/d"), FileInfo::Directory);
    EXPECT_FALSE(FileManager::exists(dir + "/d/e"));
    EXPECT_EQ(FileManager::remove(dir + "/d"), 0);
    EXPECT_FALSE(FileManager::exists(dir + "/d"));
    // Removing what is already gone is a success for both calls.
    EXPECT_EQ(FileManager::remove(dir + "/d"), 0);
    EXPECT_EQ(FileManager::removeDir(dir + "/d", false), 0);
}

TEST_F(TempDir, OneAsynchronousWorkerAtATime)
{
    const std::string source = make("big.bin", std::string(40000, 'b'));
    FileManager manager(source);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<int> result;
    std::atomic<int> progressCalls{0};
    // The first progress call holds the worker until the test releases it. Without that, the copy
    // might end before the two busy checks and they would start real work.
    ASSERT_EQ(manager.asyncCopy(
                  dir + "/copy.bin",
                  [&](int64_t, int64_t) {
                      if (progressCalls++ == 0)
                          released.wait();
                  },
                  [&](int r) { result.set_value(r); }),
              0);
    // Copying and listing share the one worker of a manager, so either is refused while the copy
    // runs.
    EXPECT_EQ(manager.asyncCopy(dir + "/other.bin", nullptr, nullptr), FileManager::kBusy);
    EXPECT_EQ(manager.asyncEntryList(nullptr, false, true, true, "", {}), FileManager::kBusy);
    // This has to come before waiting for the result, or the worker and the test would wait for
    // each other.
    release.set_value();
    EXPECT_EQ(result.get_future().get(), 0);
    // 40000 bytes are reported at 16384, 32768 and 40000.
    EXPECT_EQ(progressCalls.load(), 3);

    // Once the first has ended, the next starts.
    FileManager lister(dir);
    std::promise<std::vector<FileInfo>> listed;
    // The worker counts as running until just after it has called done.
    auto waitCopy = [&] {
        // A poll that gets 0 has itself started a listing, so the wait also proves that the
        // manager takes new work.
        return testsupport::waitUntil([&] { return manager.asyncEntryList(nullptr, false, true, false, "", {}) == 0; });
    };
    EXPECT_TRUE(waitCopy());
    ASSERT_EQ(lister.asyncEntryList([&](int r, const std::vector<FileInfo> &list) { listed.set_value(list); },
                                    false, true, false, "", {".bin"}),
              0);
    // The two are big.bin and copy.bin. The refused copy never created other.bin.
    EXPECT_EQ(listed.get_future().get().size(), 2u);
}
