#pragma once
// The launcher's configuration: command-line flags and the ini file fill three
// process-wide records before anything starts.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

constexpr const char *kLauncherVersion = "1.0.0";

// Settings of the launcher itself (section "common").
struct CommonConfig {
    std::string LogDir = ".";
    int LogLevel = 1;
    bool LogConsole = false;
};

// What to start and how (section "startup").
struct StartupConfig {
    std::string RootPath;
    std::string AppName;  // below RootPath, may hold "%VERSION%"; empty: nothing starts
    std::vector<std::string> AppArgs;
    std::string Kernel = "kernel";    // empty: package not used
    std::string Control = "control";  // empty: package not used
    std::string Library = "library";
    std::string Software = "software";
    bool RemoveFlag = true;
    int Duration = 30;  // seconds the application must live to count as started
    std::vector<std::string> BeforeRun;
};

using EnvMap = std::map<std::string, std::string>;

// The application's environment (section "env").
struct EnvConfig {
    std::optional<EnvMap> Envs;  // absent without an "env" section
    std::vector<std::string> EnvFiles;
};

extern CommonConfig commCfg;
extern StartupConfig startupCfg;
extern EnvConfig envCfg;

// Command-line values kept apart from the records.
extern std::string cfgName;
extern std::string appArgs;
extern bool helpFlag;
extern bool verFlag;

// Back to the defaults (tests parse several command lines in one process).
void resetConfigs();

// Reads the flags and the ini file into the records. Returns nothing when the
// launcher goes on, else the status it must end with at once: 0 after -h, -v or
// an ini file that cannot be used, 2 after a bad flag.
std::optional<int> parseConfigs(int argc, char *const argv[]);
// Reads one ini file; an error text when the launcher must stop.
std::optional<std::string> parseConfig(const std::string &path);

// Bool and int forms of ini values; nothing when unreadable.
std::optional<bool> parseBool(const std::string &text);
std::optional<int> parseInt(const std::string &text, std::string *reason = nullptr);

// The log file for an invocation name: dir joined with its last component + ".log".
std::string logFilePath(const std::string &dir, const std::string &invocation);
// Opens the launcher's log (logger::Config) with that file.
void setLog(const std::string &dir, int level, bool console, const std::string &invocation);

}  // namespace core
