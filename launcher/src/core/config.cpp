/*
 * Turns the command line and one ini file into the process-wide records. parseConfigs runs getopt
 * first, answers help and version requests next and opens the ini file last, so parseConfig can
 * see what the flags have set: RootPath, AppName and AppArgs are taken from the file only while
 * still empty, and a flag therefore wins. Ini values that name paths go through helpers that are
 * given the ini file's own folder. Text that cannot be read as a number or boolean leaves the
 * value held so far in place.
 */
#include "config.h"

#include "ini.h"
#include "logger/logger.h"
#include "paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <sys/stat.h>

namespace core {

CommonConfig commCfg;
StartupConfig startupCfg;
EnvConfig envCfg;
std::string cfgName;
std::string appArgs;
bool helpFlag = false;
bool verFlag = false;

namespace {

constexpr int kFlagErrorStatus = 2;
constexpr const char *kEnvFileKey = "EnvFile";

// Holds text for the printed list; what getopt accepts is the separate options table in
// parseConfigs, so a new flag needs an entry in both and a case in the switch there.
struct FlagHelp {
    const char *name;
    bool isString;
    const char *help;
};

// In name order, as the flag list prints them.
const FlagHelp kFlags[] = {
    {"P", true, "root path"},
    {"a", true, "execute application args, separated by semicolon(;)"},
    {"e", true, "execute application name"},
    {"f", true, "config file"},
    {"h", false, "display thi help message and exit"},
    {"v", false, "output version information and exit"},
};

void printFlagList()
{
    for (const FlagHelp &f : kFlags) {
        if (f.isString)
            std::fprintf(stderr, "  -%s string\n    \t%s\n", f.name, f.help);
        else
            std::fprintf(stderr, "  -%s\t%s\n", f.name, f.help);
    }
    std::fflush(stderr);
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A switch given as -h, -h=true or -h=false.
bool switchValue(const char *arg, bool &out)
{
    // getopt leaves optarg null for a bare -h, and a null pointer must not reach parseBool, which
    // would build a std::string from it.
    if (arg == nullptr) {
        out = true;
        return true;
    }
    auto v = parseBool(arg);
    if (!v)
        return false;
    out = *v;
    return true;
}

}  // namespace

void resetConfigs()
{
    commCfg = CommonConfig();
    startupCfg = StartupConfig();
    envCfg = EnvConfig();
    cfgName.clear();
    appArgs.clear();
    helpFlag = false;
    verFlag = false;
}

// Spelling is matched exactly, so "1" and "True" are read while "yes", "tRUE" and an empty text
// give nothing.
std::optional<bool> parseBool(const std::string &text)
{
    static const char *const truths[] = {"1", "t", "T", "TRUE", "true", "True"};
    static const char *const falsities[] = {"0", "f", "F", "FALSE", "false", "False"};
    for (const char *t : truths)
        if (text == t)
            return true;
    for (const char *f : falsities)
        if (text == f)
            return false;
    return std::nullopt;
}

std::optional<int> parseInt(const std::string &text, std::string *reason)
{
    // Digits are checked before strtoll, which would skip leading blanks and stop quietly at the
    // first stray character. "+30" passes with i = 1; a lone "-" fails because i reaches the size
    // of 1.
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i >= text.size() || text.find_first_not_of("0123456789", i) != std::string::npos) {
        if (reason)
            *reason = "not a decimal number";
        return std::nullopt;
    }
    // strtoll does not clear errno on success, so an old ERANGE would look like an overflow. The
    // INT limits catch what fits a long long but not an int, such as 2147483648.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        if (reason)
            *reason = "value out of range";
        return std::nullopt;
    }
    return static_cast<int>(v);
}

std::optional<int> parseConfigs(int argc, char *const argv[])
{
    const std::string invocation = (argc > 0 && argv[0]) ? argv[0] : "ztstartup";
    // Long options read with one or two dashes; "+" stops at the first non-flag.
    static const struct option options[] = {
        {"h", optional_argument, nullptr, 'h'}, {"v", optional_argument, nullptr, 'v'},
        {"f", required_argument, nullptr, 'f'}, {"P", required_argument, nullptr, 'P'},
        {"e", required_argument, nullptr, 'e'}, {"a", required_argument, nullptr, 'a'},
        {nullptr, 0, nullptr, 0}};
    optind = 0;  // full re-initialisation of getopt for every parse
    opterr = 1;
    for (;;) {
        const int c = getopt_long_only(argc, argv, "+", options, nullptr);
        if (c == -1)
            break;
        bool good = true;
        switch (c) {
        case 'h': good = switchValue(optarg, helpFlag); break;
        case 'v': good = switchValue(optarg, verFlag); break;
        case 'f': cfgName = optarg; break;
        case 'P': startupCfg.RootPath = optarg; break;
        case 'e': startupCfg.AppName = optarg; break;
        case 'a': appArgs = optarg; break;
        default: good = false; break;
        }
        // An unknown flag or a missing argument comes back as '?' and lands in the default case;
        // getopt has then printed its own message, as opterr is 1. For h and v a failure means
        // optarg was given, so it can be printed.
        if (!good) {
            if (c == 'h' || c == 'v')
                std::fprintf(stderr, "invalid boolean value \"%s\" for -%c\n", optarg, c);
            std::fprintf(stderr, "Usage of %s:\n", invocation.c_str());
            printFlagList();
            return kFlagErrorStatus;
        }
    }
    // Help wins when both switches are set, and "-h=false" leaves helpFlag false, so the launch
    // goes on.
    if (helpFlag) {
        say("Usage of " + invocation + ":");
        printFlagList();
        return 0;
    }
    if (verFlag) {
        say("Version of " + invocation + ": " + kLauncherVersion);
        return 0;
    }
    if (!appArgs.empty())
        startupCfg.AppArgs = splitText(appArgs, ';');
    if (!cfgName.empty()) {
        if (auto error = parseConfig(cfgName)) {
            say("parse config error,  " + *error);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<std::string> parseConfig(const std::string &path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        // The reason is taken before say, because printing may change errno.
        const std::string reason = std::strerror(errno);
        say("config file not exit:  " + path);
        return "stat " + path + ": " + reason;
    }
    if (!S_ISREG(st.st_mode)) {
        say("config file not regular:  " + path);
        return std::nullopt;
    }
    IniFile ini;
    std::string error;
    if (!ini.load(path, error)) {
        say("load config file (" + path + ") failed");
        return error;
    }
    const std::string dir = FullDir(path);

    auto text = [&](const char *section, const char *key) { return ini.value(section, key); };
    if (auto v = text("common", "LogDir"))
        commCfg.LogDir = MakeFullPath(*v, dir);
    if (auto v = text("common", "LogLevel"))
        if (auto n = parseInt(*v))
            commCfg.LogLevel = *n;
    if (auto v = text("common", "LogConsole"))
        if (auto b = parseBool(*v))
            commCfg.LogConsole = *b;

    StartupConfig &s = startupCfg;
    if (auto v = text("startup", "RootPath"); v && s.RootPath.empty())
        s.RootPath = MakeFullPath(*v, dir);
    if (auto v = text("startup", "AppName"); v && s.AppName.empty())
        s.AppName = *v;
    if (auto v = text("startup", "AppArgs"); v && s.AppArgs.empty())
        s.AppArgs = SplitAndMakeFullPath(*v, dir, ';');
    // No flag sets the package names, so the file replaces the defaults outright. initVersionMap
    // skips an empty name, after which Startup fails if it was Library or Software.
    if (auto v = text("startup", "Kernel"))
        s.Kernel = *v;
    if (auto v = text("startup", "Control"))
        s.Control = *v;
    if (auto v = text("startup", "Library"))
        s.Library = *v;
    if (auto v = text("startup", "Software"))
        s.Software = *v;
    if (auto v = text("startup", "BeforeRun"))
        s.BeforeRun = SplitAndMakeFullPath(*v, dir, ';');
    // Bad text keeps the earlier value and is reported with its reason; any number in int range is
    // taken.
    if (auto v = text("startup", "Duration")) {
        std::string reason;
        if (auto n = parseInt(*v, &reason))
            s.Duration = *n;
        else
            say("Duration not valid (" + *v + "), " + reason);
    }
    if (auto v = text("startup", "RemoveFlag"))
        if (auto b = parseBool(*v))
            s.RemoveFlag = *b;

    // The section alone, even without keys, gives Envs a map, and one from an earlier parse is
    // dropped.
    if (ini.hasSection("env")) {
        envCfg.Envs = EnvMap();
        for (const std::string &key : ini.keys("env")) {
            auto v = text("env", key.c_str());
            if (!v)
                continue;
            // This key lists files to load and is not exported as a variable. File names are
            // separated by ';', the parts of a variable's value by ':'. Version placeholders are
            // replaced later, in setEnvs, which is told which version is tried.
            if (key == kEnvFileKey)
                envCfg.EnvFiles = SplitAndMakeFullPath(*v, dir, ';');
            else
                (*envCfg.Envs)[key] = expandEnv(MakeFullPaths(*v, dir, ':'));
        }
    }
    return std::nullopt;
}

std::string logFilePath(const std::string &dir, const std::string &invocation)
{
    // "bin/ztstartup" has its last slash at 3, so the base starts at 4 and the file is
    // "ztstartup.log"; without a slash the whole name is used.
    const size_t slash = invocation.rfind('/');
    const std::string base = slash == std::string::npos ? invocation : invocation.substr(slash + 1);
    return joinPath(dir, base + ".log");
}

void setLog(const std::string &dir, int level, bool console, const std::string &invocation)
{
    logger::Config(logFilePath(dir, invocation), level, console);
}

}  // namespace core
