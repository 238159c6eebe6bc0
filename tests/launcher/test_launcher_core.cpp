// The launcher's library: ini reader, path rules, flags and ini into the records,
// version names and the scan of package folders, the placeholder, and the log.
#include "core/config.h"
#include "core/core.h"
#include "core/entry.h"
#include "core/ini.h"
#include "core/paths.h"
#include "logger/logger.h"
#include "launcher_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

using launchertest::TempTree;
using namespace core;

namespace {

// One text holds every rule of the format, it is parsed once, and each table row then asks value()
// for one of them. A new rule needs a line in the text and a row in the table.
TEST(LauncherIni, ReadsValuesByTheFileRules)
{
    // The text opens with a UTF-8 byte order mark and its first line ends in CRLF. The row for
    // "top" expects exactly "T", so neither the mark nor the carriage return may end up in a key
    // or a value. Keys above the first header belong to the section named "".
    const std::string text =
        "\xEF\xBB\xBF"
        "top = T\r\n"
        "# comment\n"
        "; comment = not a key\n"
        "\n"
        "  [startup]  \n"
        "   RootPath   =   /opt/x   \n"
        "Url: http://a:b=c\n"
        "AppArgs = a ;b;;c\n"
        "Dup = first\n"
        "Dup = last\n"
        "Ref = %(top)s/%(local)s/%(none)s\n"
        "local = L%(top)s\n"
        "top = shadowed by the default section\n"
        "Chain = %(c1)s\n"
        "c1 = %(c2)s!\n"
        "c2 = end\n"
        "Long = " + std::string(500, 'x') + "\n"
        "[env]\n"
        "Self = %(Self)s%(Self)s\n";
    IniFile ini;
    std::string error;
    // A failed parse ends the test here, since the value checks below would then only repeat that
    // one failure.
    ASSERT_TRUE(ini.parse(text, error)) << error;

    // The expected value is optional because "no such value" and "an empty value" are different
    // answers.
    struct Case { const char *section, *key; std::optional<std::string> expected; };
    // Ref shows the lookup order: %(top)s gives T from the default section although [startup] has
    // its own top, %(local)s gives "L%(top)s" and so LT, and %(none)s gives nothing, which makes
    // "T/LT/". Chain goes from %(c1)s to "%(c2)s!" and then to "end!".
    const Case cases[] = {
        {"", "top", std::string("T")},
        {"startup", "RootPath", std::string("/opt/x")},
        {"startup", "Url", std::string("http://a:b=c")},     // first of "=" or ":" separates
        {"startup", "AppArgs", std::string("a ;b;;c")},      // no inline comments
        {"startup", "Dup", std::string("last")},
        {"startup", "Ref", std::string("T/LT/")},            // default section first, then own, else empty
        {"startup", "Chain", std::string("end!")},           // references brought in are replaced too
        {"startup", "Long", std::string(500, 'x')},
        {"startup", "comment", std::nullopt},
        {"startup", "missing", std::nullopt},
        {"common", "top", std::nullopt},
        {"env", "Self", std::nullopt},                       // doubling itself: unreadable, not a blow-up
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // Only a header that stands in the text makes a section. Asking for a key of the absent
    // [common] above gave no value instead of an error.
    EXPECT_TRUE(ini.hasSection("startup"));
    EXPECT_FALSE(ini.hasSection("common"));
}

TEST(LauncherIni, AKeyLineWithoutSeparatorMakesTheFileUnreadable)
{
    // The three texts break the format inside a section, above any header, and by a header without
    // its closing bracket after a good key. One bad line spoils the whole file, whatever came
    // before it.
    for (const char *text : {"[startup]\nfoo\n", "foo\n", "[env]\nA=1\n[broken\n"}) {
        IniFile ini;
        std::string error;
        EXPECT_FALSE(ini.parse(text, error)) << text;
        // The error text is what the user gets to see, so a refusal without one would be useless.
        EXPECT_FALSE(error.empty());
    }
}

TEST(LauncherPaths, RelativeValuesAreMadeWholeAgainstTheIniFolder)
{
    struct Case { const char *value, *expected; };
    // Only ".", or a value starting with "./" or "../", is joined to the folder and then tidied,
    // so "./a//b/" becomes "/etc/zt/a/b". Climbing above the root stops there: "../../../x" gives
    // "/x". Everything else comes back as it was: "pkg" may be a name to look up, ".hidden" merely
    // starts with a dot, and "/abs/./p" is not even tidied.
    const Case cases[] = {
        {".", "/etc/zt"}, {"./pkg", "/etc/zt/pkg"}, {"./a//b/", "/etc/zt/a/b"},
        {"../lib", "/etc/lib"}, {"../../../x", "/x"}, {"pkg", "pkg"}, {"/abs/./p", "/abs/./p"},
        {".hidden", ".hidden"}, {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MakeFullPath(c.value, "/etc/zt"), c.expected) << c.value;

    // Each piece is treated alone and empty pieces stay, so the "::" of a search path survives.
    EXPECT_EQ(MakeFullPaths("./lib:/usr/lib::x", "/d", ':'), "/d/lib:/usr/lib::x");
    // Trailing separators count: "./x;y;;" has four pieces, the last two empty.
    EXPECT_EQ(SplitAndMakeFullPath("./x;y;;", "/d", ';'), (std::vector<std::string>{"/d/x", "y", "", ""}));
    // An empty text gives no pieces at all, not one empty piece. An empty AppArgs therefore means
    // no arguments.
    EXPECT_TRUE(SplitAndMakeFullPath("", "/d", ';').empty());

    char cwd[4096];
    // FullDir resolves a relative file name against the current folder, so the expected values
    // below have to be built from it at run time.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(FullDir("/etc/zt/startup.ini"), "/etc/zt");
    EXPECT_EQ(FullDir("startup.ini"), std::string(cwd));
    EXPECT_EQ(FullDir("conf/startup.ini"), std::string(cwd) + "/conf");
    // joinPath tidies the joined path: "1.0.0/.." cancels out and the double slash shrinks to one.
    // With an empty first part no slash is put in front, which would turn a relative path into an
    // absolute one.
    EXPECT_EQ(joinPath("/r/", "software/1.0.0/../1.0.1//app"), "/r/software/1.0.1/app");
    EXPECT_EQ(joinPath("", "app"), "app");
}

TEST(LauncherPaths, EnvironmentReferencesExpandFromTheLaunchersEnvironment)
{
    ::setenv("ZT_TEST_HOME", "/home/zt", 1);
    ::unsetenv("ZT_TEST_UNSET");
    struct Case { const char *text, *expected; };
    // A name ends at the first character that can't belong to it, so "$ZT_TEST_UNSET:b" keeps ":b"
    // and the unset variable becomes nothing. Braces are needed where a letter follows directly,
    // as in "${ZT_TEST_HOME}x". A dollar sign that starts no complete reference stays as plain
    // text.
    const Case cases[] = {
        {"$ZT_TEST_HOME/lib", "/home/zt/lib"}, {"${ZT_TEST_HOME}x", "/home/ztx"},
        {"a$ZT_TEST_UNSET:b", "a:b"}, {"cost $", "cost $"}, {"$-x", "$-x"}, {"${}", "${}"}, {"${open", "${open"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(expandEnv(c.text), c.expected) << c.text;
}

// parseConfigs writes into the global records commCfg, startupCfg and envCfg. They are reset
// before and after each test so that no test sees values left by another.
class LauncherFlags : public ::testing::Test {
protected:
    void SetUp() override { resetConfigs(); }
    void TearDown() override { resetConfigs(); }

    // Runs the configuration step on args. A number in the result means the program is to end with
    // that status, and nullopt means the launch goes on. What was printed on standard output is
    // handed back through out when the caller wants it.
    std::optional<int> parse(std::vector<std::string> args, std::string *out = nullptr)
    {
        args.insert(args.begin(), "ztstartup");
        std::vector<char *> argv;
        // The loop must go by reference: argv points into the strings held by args, and pointers
        // into copies would dangle. For the same reason args may not change after this point.
        for (auto &a : args)
            argv.push_back(&a[0]);
        // The closing null pointer follows the C rule for argv and is not counted, so the count
        // passed below is args.size().
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        auto status = parseConfigs(static_cast<int>(args.size()), argv.data());
        std::string printed = testing::internal::GetCapturedStdout();
        // The capture has to be ended even though its text is not used.
        testing::internal::GetCapturedStderr();
        if (out)
            *out = printed;
        return status;
    }

    TempTree tree;
};

TEST_F(LauncherFlags, StatusOfEachWayTheConfigurationStepEnds)
{
    tree.write("bad.ini", "[startup]\nfoo\n");
    tree.mkdir("folder.ini");
    struct Case { std::vector<std::string> args; std::optional<int> status; const char *printed; };
    // Rows with status 0 or 2 end the program, rows with nullopt let it go on. "-hv" is one
    // unknown flag, not two short ones, and "-v=false" leaves the version unprinted. A missing or
    // unreadable ini file ends with 0, but a folder in its place is only reported. In the last row
    // "stop" ends the flags, so the unknown "-x" after it does no harm.
    const Case cases[] = {
        {{"-h"}, 0, "Usage of ztstartup:"},
        {{"-v", "-h"}, 0, "Usage of ztstartup:"},
        {{"--v"}, 0, "Version of ztstartup: 1.0.0"},
        {{"-v=false"}, std::nullopt, ""},
        {{"-x"}, 2, ""},
        {{"-hv"}, 2, ""},
        {{"-h=maybe"}, 2, ""},
        {{"-f"}, 2, ""},
        {{"-f", tree.path("missing.ini")}, 0, "config file not exit:  "},
        {{"-f", tree.path("bad.ini")}, 0, "parse config error,  "},
        {{"-f", tree.path("folder.ini")}, std::nullopt, "config file not regular:  "},
        {{"stop", "-x"}, std::nullopt, ""},
    };
    for (const Case &c : cases) {
        // The records are global, so each row needs a fresh start within the test too.
        resetConfigs();
        std::string printed;
        EXPECT_EQ(parse(c.args, &printed), c.status) << c.args[0];
        // An empty expected text is found in any output, so those rows check the status alone.
        EXPECT_NE(printed.find(c.printed), std::string::npos) << c.args[0] << ": " << printed;
    }
}

TEST_F(LauncherFlags, FlagsWinOverTheIniFileAndRelativePathsFollowIt)
{
    // The ini file lies in a subfolder, so a path resolved against the tree or the current folder
    // instead of conf would not match the values expected below.
    tree.write("conf/startup.ini",
               "[common]\nLogDir = .\nLogLevel = x\nLogConsole = True\n"
               "[startup]\nRootPath = ./pkg\nAppName = software/%VERSION%/app\nAppArgs = ./x;y\n"
               "Kernel =\nControl = ctl\nBeforeRun = ./pre.sh;/bin/true\nDuration = 1m\nRemoveFlag = no\n");
    std::string printed;
    ASSERT_EQ(parse({"-f", tree.path("conf/startup.ini")}, &printed), std::nullopt);
    EXPECT_EQ(commCfg.LogDir, tree.path("conf"));
    // "x" is no number, and the level ends up as 1.
    EXPECT_EQ(commCfg.LogLevel, 1);
    EXPECT_TRUE(commCfg.LogConsole);
    EXPECT_EQ(startupCfg.RootPath, tree.path("conf/pkg"));
    EXPECT_EQ(startupCfg.AppName, "software/%VERSION%/app");
    // The list is split at ";" first and each piece is then made whole alone: "./x" gets the
    // folder, "y" does not.
    EXPECT_EQ(startupCfg.AppArgs, (std::vector<std::string>{tree.path("conf/x"), "y"}));
    // A key with an empty value is not the same as a missing key: "Kernel =" empties the name,
    // while Library, which the file leaves out, keeps its default "library".
    EXPECT_EQ(startupCfg.Kernel, "");
    EXPECT_EQ(startupCfg.Control, "ctl");
    EXPECT_EQ(startupCfg.Library, "library");
    EXPECT_EQ(startupCfg.BeforeRun, (std::vector<std::string>{tree.path("conf/pre.sh"), "/bin/true"}));
    // "1m" is not read as one minute. The duration is 30 and the refused value is printed with a
    // message.
    EXPECT_EQ(startupCfg.Duration, 30);
    EXPECT_NE(printed.find("Duration not valid (1m), "), std::string::npos) << printed;
    EXPECT_TRUE(startupCfg.RemoveFlag);
    // Without an [env] section the map is absent, not empty.
    EXPECT_FALSE(envCfg.Envs.has_value());

    resetConfigs();
    // Both spellings are used, "-P value" and "--e=value". The second -a replaces the first
    // instead of adding to it, and "c;;d" keeps its empty middle piece.
    ASSERT_EQ(parse({"-P", "/x", "--e=other", "-a", "a;;b", "-a", "c;;d", "-f", tree.path("conf/startup.ini")}),
              std::nullopt);
    EXPECT_EQ(startupCfg.RootPath, "/x");
    EXPECT_EQ(startupCfg.AppName, "other");
    EXPECT_EQ(startupCfg.AppArgs, (std::vector<std::string>{"c", "", "d"}));

    resetConfigs();
    tree.write("plain.ini", "[startup]\nRootPath = pkg\nAppArgs =\n");
    ASSERT_EQ(parse({"-f", tree.path("plain.ini"), "-P", "/late"}), std::nullopt);
    EXPECT_EQ(startupCfg.RootPath, "/late");  // all flags are read before the file
    resetConfigs();
    // The word "app" ends the reading of flags, so the -P behind it is not seen and RootPath comes
    // from the file.
    ASSERT_EQ(parse({"-f", tree.path("plain.ini"), "app", "-P", "/never"}), std::nullopt);
    EXPECT_EQ(startupCfg.RootPath, "pkg");
    EXPECT_TRUE(startupCfg.AppArgs.empty());
    // The default "." stays as it is. Only values read from the ini file are tied to its folder,
    // and plain.ini sets no LogDir.
    EXPECT_EQ(commCfg.LogDir, ".");
}

TEST_F(LauncherFlags, EnvSectionBecomesTheEnvironmentMap)
{
    ::setenv("HOME", "/home/zt", 1);
    // LD_LIBRARY_PATH goes through two steps: its pieces are made whole against the ini folder,
    // and $HOME is replaced from the launcher's own environment.
    tree.write("e.ini", "[env]\nLD_LIBRARY_PATH = ./lib:/usr/lib:$HOME/lib\nEnvFile = ./a.env;/b.env\nEMPTY =\n");
    ASSERT_EQ(parse({"-f", tree.path("e.ini")}), std::nullopt);
    // The map must exist before it is dereferenced below.
    ASSERT_TRUE(envCfg.Envs.has_value());
    EXPECT_EQ(envCfg.Envs->at("LD_LIBRARY_PATH"), tree.path("lib") + ":/usr/lib:/home/zt/lib");
    // An empty value still makes an entry, so the variable is set to nothing rather than left out.
    EXPECT_EQ(envCfg.Envs->at("EMPTY"), "");
    // EnvFile is an instruction to the launcher, not a variable: it is taken out of the map and
    // its list goes to EnvFiles.
    EXPECT_EQ(envCfg.Envs->count("EnvFile"), 0u);
    EXPECT_EQ(envCfg.EnvFiles, (std::vector<std::string>{tree.path("a.env"), "/b.env"}));
}

TEST(LauncherVersions, NamesCompareNumberByNumber)
{
    // The order is 1, -1 or 0. A failed comparison also gives 0, so a caller has to look at the
    // error text to tell a failure from a tie.
    struct Case { const char *a, *b; int order; bool error; };
    // Numbers are compared as numbers: 10 is above 9 and 007 equals 7. A tie doesn't mean equal
    // names, since 1.2 ties with both 1.2.0 and 1.2.0.9. A number too large to hold, an empty
    // piece, a letter or a sign is an error.
    const Case cases[] = {
        {"1.0.10", "1.0.9", 1, false}, {"1.9", "1.10", -1, false}, {"1.2", "1.2.0", 0, false},
        {"1.2", "1.2.0.9", 0, false}, {"2", "1.99.99", 1, false}, {"007.1", "7.1", 0, false},
        {"99999999999.0", "1.0", 0, true}, {"1.x", "1.0", 0, true}, {"1..0", "1.0", 0, true},
        {"-1.0", "1.0", 0, true}, {"", "1", 0, true},
    };
    for (const Case &c : cases) {
        std::string error;
        EXPECT_EQ(versionCompare(c.a, c.b, error), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(!error.empty(), c.error) << c.a << " vs " << c.b;
    }
    // isVersionName judges the form alone. 99999999999.0 passes here and still fails in
    // versionCompare above, so code that picks a version needs both checks.
    for (const char *good : {"2", "1.3", "1.3.7", "1.3.7.2", "99999999999.0"})
        EXPECT_TRUE(isVersionName(good)) << good;
    // The whole name must match: a line end behind "1.0" or a blank before "1" is enough to refuse
    // it.
    for (const char *bad : {"", "x1.0", "1.", ".1", "1..2", "1.0-rc", "1.0\n", " 1"})
        EXPECT_FALSE(isVersionName(bad)) << bad;
}

// The scan reports refusals through the log, so the log is opened in the test's own tree where the
// tests can read it. Level 0 lets every message through.
class LauncherScan : public ::testing::Test {
protected:
    void SetUp() override { logger::Config(tree.path("scan.log"), 0, false); }
    // TearDown runs before the members are destroyed, so the log file is closed while its tree
    // still exists.
    void TearDown() override { logger::Close(); }

    // Builds a package root with just the given folders, scans it, and returns what the version
    // map holds for "software", or nullopt when initVersion refuses.
    std::optional<VersionInfo> scan(const std::vector<std::string> &folders)
    {
        TempTree pkg;
        pkg.mkdir("software");
        for (const auto &f : folders)
            pkg.mkdir("software/" + f);
        if (!initVersion(pkg.root(), "software", kSoftwareType))
            return std::nullopt;
        auto map = versionMapSnapshot();
        VersionInfo info = map.at("software");
        // The temp path lies in a tree that is gone after the return and has a different name on
        // each run, so a fixed word takes its place.
        if (!info.Temp.empty())
            info.Temp = "temp";
        return info;
    }

    TempTree tree;
};

TEST_F(LauncherScan, NewestIsLatestAndTheNextNewestIsKept)
{
    struct Case { std::vector<std::string> folders; const char *latest, *secondary; std::vector<std::string> olds; };
    // A row gives the folders present, then the version to run, the one to fall back on, and the
    // rest. With 1.0.9 and 1.0.10 the newest comes first by name but wins by number. A folder
    // called temp is no version, and with no version at all the names are just empty.
    const Case cases[] = {
        {{"1.0.0", "1.0.1", "1.0.2"}, "1.0.2", "1.0.1", {"1.0.0"}},
        {{"1.0.9", "1.0.10"}, "1.0.10", "1.0.9", {}},
        {{"1.2", "1.2.0"}, "1.2", "1.2.0", {}},
        // 1.2.0 and 1.2 tie: the one met first among the olds (1.2.0) is kept
        {{"1.2.0", "1.1", "1.3", "0.9", "1.2"}, "1.3", "1.2.0", {"0.9", "1.1", "1.2"}},
        {{"3"}, "3", "", {}},
        {{"temp"}, "", "", {}},
        {{}, "", "", {}},
        // an uncomparable name is never taken, even when it sorts first
        {{"10000000000.0", "2.0"}, "2.0", "", {}},
        {{"1.0.0", "x1.0", "1.0-rc", "99999999999.0"}, "1.0.0", "", {}},
    };
    for (const Case &c : cases) {
        auto info = scan(c.folders);
        // A package folder without any version still scans well. What to do about an empty Latest
        // is left to the caller.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->Latest, c.latest) << ::testing::PrintToString(c.folders);
        EXPECT_EQ(info->Secondary, c.secondary) << ::testing::PrintToString(c.folders);
        EXPECT_EQ(info->Olds, c.olds) << ::testing::PrintToString(c.folders);
        EXPECT_EQ(info->Type, kSoftwareType);
    }
    // All rows share the log opened in SetUp, so the failed comparison of the last row can be
    // looked up after the loop.
    EXPECT_NE(tree.read("scan.log").find("versionCompare(99999999999.0, 1.0.0) error, "), std::string::npos);
}

TEST_F(LauncherScan, FilesLinksAndMissingPackagesAreNotVersions)
{
    TempTree pkg;
    pkg.mkdir("software/1.0.0");
    pkg.mkdir("software/temp");
    pkg.write("software/1.0.5", "a file");
    // The link leads to a real version folder and its name would make it the newest, yet it must
    // not be counted. The plain file 1.0.5 is the same trap with a file.
    std::filesystem::create_directory_symlink(pkg.path("software/1.0.0"), pkg.path("software/1.0.6"));
    pkg.write("library", "not a folder");
    ASSERT_TRUE(initVersion(pkg.root(), "software", kSoftwareType));
    VersionInfo info = versionMapSnapshot().at("software");
    EXPECT_EQ(info.Latest, "1.0.0");
    EXPECT_EQ(info.Secondary, "");
    // Temp holds the full path of the folder, whereas Latest and Secondary hold bare names.
    EXPECT_EQ(info.Temp, pkg.path("software/temp"));
    // A missing folder and a file in its place both give false. Only the log tells them apart, by
    // the two messages checked below.
    EXPECT_FALSE(initVersion(pkg.root(), "kernel", kKernelType));
    EXPECT_FALSE(initVersion(pkg.root(), "library", kLibraryType));
    const std::string log = tree.read("scan.log");
    EXPECT_NE(log.find("path (" + pkg.path("kernel") + ") not exist"), std::string::npos) << log;
    EXPECT_NE(log.find("ReadDir(" + pkg.path("library") + ") error, "), std::string::npos) << log;
}

// Package names come from the configuration; the clean-up removes folders
// under them, so a name must not lead out of RootPath.
TEST_F(LauncherScan, NamesThatLeaveTheRootAreRefusedAndNothingIsRemoved)
{
    // The root lies one level down, so ".." leads to outer itself and "../victim" to a folder
    // beside the root. Both hold real version folders, which gives a name that leaves the root
    // something to remove.
    TempTree outer;
    outer.mkdir("root/software/1.0.0");
    for (const char *v : {"1.0.0", "1.0.1", "1.0.2"}) {
        outer.mkdir(std::string("victim/") + v);
        outer.mkdir(v);
    }
    outer.mkdir("temp");
    // This folder exists inside the root, so "sub/victim" is refused for its form and not because
    // nothing is there.
    outer.mkdir("root/sub/victim");
    const std::string root = outer.path("root");
    // A name has to be a single folder name. Any slash is refused, even where the path stays
    // inside the root, and so is ".." in the middle of a name, as in "a..b".
    struct Case { const char *name; bool refused; } cases[] = {
        {"..", true}, {"../victim", true}, {"sub/../../victim", true}, {"sub/victim", true},
        {"a..b", true}, {"/victim", true}, {"software", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPackageName(c.name), !c.refused);
        if (c.refused) {
            EXPECT_FALSE(initVersion(root, c.name, kSoftwareType));
            EXPECT_NE(tree.read("scan.log").find(std::string("package name (") + c.name + ") refused"),
                      std::string::npos);
        }
    }
    // Even a map that holds such a name (filled by other code) removes nothing under it.
    {
        // The map is shared, so it is filled under its mutex. Writing to it directly bypasses the
        // check in initVersion and shows whether the removing functions check for themselves.
        std::lock_guard<std::mutex> guard(versionMapMutex);
        versionMap.clear();
        versionMap[".."] = VersionInfo{kSoftwareType, "1.0.2", "1.0.1", root + "/../temp", {"1.0.0"}};
        versionMap["../victim"] = VersionInfo{kSoftwareType, "1.0.2", "1.0.1", "", {"1.0.0"}};
    }
    // Each kind of removal gets its turn: the temp folder, the old versions, and removeVersions
    // with both values of its flag. Every version named in the map exists on disk, so a removal
    // would show in the checks that follow.
    removeTempFolder(root);
    removeOldVersions(root);
    removeVersions(root, false);
    removeVersions(root, true);
    for (const char *v : {"1.0.0", "1.0.1", "1.0.2"}) {
        EXPECT_TRUE(outer.exists(std::string("victim/") + v)) << v;
        EXPECT_TRUE(outer.exists(v)) << v;
    }
    EXPECT_TRUE(outer.exists("temp"));
}

TEST_F(LauncherScan, APackageFolderThatIsALinkIsRunButNeverRemovedThrough)
{
    TempTree outer;
    for (const char *v : {"1.0.0", "1.0.1", "1.0.2", "temp"})
        outer.mkdir(std::string("elsewhere/") + v);
    outer.mkdir("root");
    // The package folder itself is the link here. The scan follows it and finds 1.0.2, whereas a
    // link in the place of a version folder is skipped.
    std::filesystem::create_directory_symlink(outer.path("elsewhere"), outer.path("root/software"));
    const std::string root = outer.path("root");
    ASSERT_TRUE(initVersion(root, "software", kSoftwareType));
    EXPECT_EQ(versionMapSnapshot().at("software").Latest, "1.0.2");
    removeTempFolder(root);
    removeOldVersions(root);
    removeVersions(root, false);
    for (const char *v : {"1.0.0", "1.0.1", "1.0.2", "temp"})
        EXPECT_TRUE(outer.exists(std::string("elsewhere/") + v)) << v;
    const std::string log = tree.read("scan.log");
    EXPECT_NE(log.find("package folder (" + root + "/software) is a symbolic link: nothing removed through it"),
              std::string::npos) << log;
    // No removal may even have been logged. The surviving folders alone would not rule out an
    // attempt that failed.
    EXPECT_EQ(log.find("remove path("), std::string::npos) << log;
}

TEST_F(LauncherScan, PlaceholderTakesTheVersionOfThePackageBeforeIt)
{
    {
        std::lock_guard<std::mutex> guard(versionMapMutex);
        versionMap.clear();
        // Software has a version to fall back on and library has none, which the rows below need.
        versionMap["software"] = VersionInfo{kSoftwareType, "1.3.7", "1.3.6", "", {}};
        versionMap["library"] = VersionInfo{kLibraryType, "2.0", "", "", {}};
    }
    struct Case { const char *text; bool latest; bool ok; const char *expected; };
    // The piece before the first exact %VERSION% names the package, and its version then replaces
    // every placeholder in the text, also the one in "lib:%VERSION%". With latest false, software
    // gives 1.3.6, but library has no secondary and gives its latest, 2.0. An empty piece before
    // the placeholder, nothing before it, or a package not in the map makes the call fail.
    const Case cases[] = {
        {"software/%VERSION%/printpanel", true, true, "software/1.3.7/printpanel"},
        {"software/%VERSION%/printpanel", false, true, "software/1.3.6/printpanel"},
        {"/r/library/%VERSION%/lib:%VERSION%", false, true, "/r/library/2.0/lib:2.0"},
        {"no placeholder", false, true, "no placeholder"},
        {"x/software/v%VERSION%", true, false, ""},   // no exact piece: the last piece names the package
        {"%VERSION%/app", true, false, ""},
        {"software//%VERSION%", true, false, ""},
        {"kernel/%VERSION%/zImage", true, false, ""},
    };
    for (const Case &c : cases) {
        std::string out;
        EXPECT_EQ(replaceVersionString(c.text, c.latest, out), c.ok) << c.text;
        // The output is compared only on success; after a failure its content is left open.
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.text;
        }
    }
    const std::string log = tree.read("scan.log");
    EXPECT_NE(log.find("path (%VERSION%/app) is invalid"), std::string::npos) << log;
    EXPECT_NE(log.find("path (kernel/%VERSION%/zImage) package type (kernel) not valid"), std::string::npos);
}

class LauncherLog : public ::testing::Test {
protected:
    // A test may end with its log still open, so it is closed here before the tree goes.
    void TearDown() override { logger::Close(); }
    TempTree tree;
};

TEST_F(LauncherLog, LevelsTagsAndConsole)
{
    struct Case { int level; bool debug, info, error; };
    // Level 0 shows everything, 1 drops debug lines and 2 drops info lines too. Outside that
    // range, -1 behaves like 0, 3 still shows errors and 4 silences even those.
    const Case cases[] = {{-1, true, true, true}, {0, true, true, true}, {1, false, true, true},
                          {2, false, false, true}, {3, false, false, true}, {4, false, false, false}};
    for (const Case &c : cases) {
        // Each level writes to its own file, so no line of an earlier row can satisfy a later
        // check.
        const std::string name = "level" + std::to_string(c.level) + ".log";
        logger::Config(tree.path(name), c.level, false);
        logger::Debug("d %s", "x");
        // The format takes %t for a truth value and %v for a plain value besides the usual ones.
        // %f prints six decimals, hence "1.500000" below.
        logger::Info("i %d %t %f", 7, false, 1.5);
        logger::Error("e %v\n", "y");
        logger::Close();
        const std::string log = tree.read(name);
        EXPECT_EQ(log.find("[DEBUG]") != std::string::npos, c.debug) << c.level;
        EXPECT_EQ(log.find("[INFO]") != std::string::npos, c.info) << c.level;
        EXPECT_EQ(log.find("[ERROR]") != std::string::npos, c.error) << c.level;
        if (c.info) {
            EXPECT_NE(log.find(" i 7 false 1.500000\n"), std::string::npos) << log;
        }
    }
    const std::string log = tree.read("level1.log");
    // At level 1 the info and the error line are left. The count must be right before the first
    // line is taken.
    ASSERT_EQ(launchertest::lines(log).size(), 2u) << log;  // a message's own line end is not doubled
    const std::string first = launchertest::lines(log)[0];
    // "[INFO]YYYY/MM/DD HH:MM:SS i ..."
    ASSERT_GE(first.size(), 26u);
    // The positions follow from the widths: the tag fills 0 to 5, the year 6 to 9, slashes stand
    // at 10 and 13, a blank at 16, the first colon at 19, and the time ends at 24 with a blank
    // behind it.
    EXPECT_EQ(first.substr(0, 6), "[INFO]");
    EXPECT_EQ(first[10], '/');
    EXPECT_EQ(first[13], '/');
    EXPECT_EQ(first[16], ' ');
    EXPECT_EQ(first[19], ':');
    EXPECT_EQ(first[25], ' ');

    logger::Config(tree.path("console.log"), 1, true);
    testing::internal::CaptureStderr();
    logger::Info("to %s", "both");
    logger::Debug("hidden");
    const std::string err = testing::internal::GetCapturedStderr();
    // The console copy carries the tag but no time, and it obeys the same level, so the debug line
    // is missing here too.
    EXPECT_EQ(err, "[INFO]to both\n");
}

TEST_F(LauncherLog, AFullLogIsMovedAsideOnceAtStart)
{
    struct Case { long long size; bool rolled; };
    // The limit itself counts as full: one byte less and the file is continued, exactly kRollSize
    // and it is moved aside.
    for (const Case c : {Case{logger::kRollSize - 1, false}, Case{logger::kRollSize, true}}) {
        tree.write("z.log", std::string(static_cast<size_t>(c.size), 'a'));
        // An earlier moved log is already there. Rolling must replace it, and not rolling must
        // leave it alone.
        tree.write("z.log.old", "older");
        testing::internal::CaptureStdout();
        logger::Config(tree.path("z.log"), 1, false);
        const std::string printed = testing::internal::GetCapturedStdout();
        logger::Info("fresh");
        logger::Close();
        const std::string log = tree.read("z.log");
        if (c.rolled) {
            EXPECT_EQ(tree.read("z.log.old").size(), static_cast<size_t>(c.size));
            EXPECT_EQ(log.substr(0, 6), "[INFO]");
            EXPECT_NE(printed.find("file size (1048576), need roll"), std::string::npos) << printed;
        } else {
            EXPECT_EQ(tree.read("z.log.old"), "older");
            // The new line is added behind the old content, so the file has to be larger than
            // before.
            EXPECT_GT(log.size(), static_cast<size_t>(c.size));
            EXPECT_EQ(printed, "");
        }
    }
    testing::internal::CaptureStdout();
    // A log that can't be opened is reported on standard output, and the call still returns.
    logger::Config(tree.path("no/such/dir/z.log"), 1, false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("OpenFile("), std::string::npos);
    // The log takes its name from the last part of the program's path. A folder of "." adds no
    // "./" in front.
    EXPECT_EQ(logFilePath("/var/log", "/usr/bin/ztstartup"), "/var/log/ztstartup.log");
    EXPECT_EQ(logFilePath(".", "ztstartup"), "ztstartup.log");
}

TEST(LauncherEntry, EverySequenceEndsWithStatusZeroAndItsOwnLastLine)
{
    // The startup function is passed in, so each way it can end is tried without launching
    // anything. The closing flag tells whether the "end" line is expected: it is written when
    // startup returns, even with false, but not when it throws.
    struct Case {
        const char *name;
        core::StartupFunction startup;
        std::vector<std::string> lines;  // in order
        bool closing;
    };
    const Case cases[] = {
        {"good launch", [](StartupConfig s, EnvConfig) { return s.RootPath == "/pkg"; }, {}, true},
        {"failed launch", [](StartupConfig, EnvConfig) { return false; }, {"[ERROR]", "core.startup error"}, true},
        {"exception", [](StartupConfig, EnvConfig) -> bool { throw std::runtime_error("scan blew up"); },
         {"[ERROR]", "panic in scan blew up"}, false},
        {"anything thrown", [](StartupConfig, EnvConfig) -> bool { throw 7; },
         {"[ERROR]", "panic in unknown failure"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.write("zt.ini", "[common]\nLogDir = .\n");
        resetConfigs();
        // The arguments need writable storage that outlives the call, hence named strings instead
        // of literals.
        std::string argv0 = "/usr/bin/ztstartup", f = "-f", ini = tree.path("zt.ini"), p = "-P", root = "/pkg";
        char *argv[] = {&argv0[0], &f[0], &ini[0], &p[0], &root[0], nullptr};
        EXPECT_EQ(runEntrySequence(5, argv, c.startup), 0);
        // Closing comes before reading the file and before this row's tree is destroyed.
        logger::Close();
        const auto all = launchertest::lines(tree.read("ztstartup.log"));
        ASSERT_FALSE(all.empty());
        EXPECT_NE(all.front().find("/usr/bin/ztstartup version: 1.0.0"), std::string::npos);
        int at = 0;
        for (const auto &needle : c.lines) {
            // The search starts again on the line just found, so "[ERROR]" and the message behind
            // it may stand on the same line.
            at = launchertest::findLine(all, needle, at);
            ASSERT_GE(at, 0) << needle;
        }
        EXPECT_EQ(all.back().find("/usr/bin/ztstartup end") != std::string::npos, c.closing) << all.back();
    }
    // This test has no fixture to reset the global records for the tests after it.
    resetConfigs();
}

}  // namespace
