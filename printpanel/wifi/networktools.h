#pragma once
// The OpenWrt network tools as the panel runs them: at their fixed paths on
// the target (root-prefixed), from an argument vector, never through a shell,
// with a time limit. Text from a user or from the air (an SSID, a key) is one
// whole argument, so no quote, ";", "$" or line end in it changes a command.
#include <string>
#include <vector>

namespace WIFINAMESPACE {

constexpr const char *kUciTool = "/sbin/uci";
constexpr const char *kWifiTool = "/sbin/wifi";
constexpr const char *kNetworkInitScript = "/etc/init.d/network";
constexpr const char *kKillallTool = "/usr/bin/killall";

// Time limits: a configuration command is quick; a network restart or a scan may take a while.
constexpr int kToolTimeoutMs = 10000;
constexpr int kRestartTimeoutMs = 60000;
constexpr int kScanTimeoutMs = 30000;

struct ToolOutput {
    bool started = false;
    bool finished = false;  // ended within its time limit
    int exitCode = -1;
    std::string output;     // standard output
    std::string errorText;  // why it could not be started
};

// Runs argv (argv[0] a fixed target path, prefixed here) and, with capture,
// collects its standard output. Each run is written to the debug log, with
// the value of every "*.key=" option replaced by "***".
ToolOutput runNetworkTool(const std::vector<std::string> &argv, int timeoutMs, bool capture = false);

// True when UTF-8 text holds a control character (C0, DEL or C1): no value
// with one is ever handed to uci, whose files are line-based.
bool hasControlBytes(const std::string &text);

// "uci set OPTION=VALUE" with the value whole, whatever quotes or "$" it
// holds; a value with a control character is refused (not started).
ToolOutput uciSet(const std::string &option, const std::string &value);

// The argument vector as the log shows it (keys masked).
std::string describeForLog(const std::vector<std::string> &argv);

}  // namespace WIFINAMESPACE
