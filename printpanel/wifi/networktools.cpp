/*
 * Runs the network tools as child processes and reports how each run ended. uciSet builds an
 * argument vector and hands it to runNetworkTool, which logs a masked copy, prefixes the program
 * path and runs it under the time limit. A result with started false covers an empty vector, a
 * refused value and a failed start alike.
 */
#include "wifi/networktools.h"

#include <QtCore/QDebug>

#include "platform/process.h"
#include "platform/rootpath.h"

namespace WIFINAMESPACE {

std::string describeForLog(const std::vector<std::string> &argv)
{
    std::string line;
    for (const std::string &arg : argv) {
        if (!line.empty())
            line += ' ';
        // The first "=" ends the name, so a key that holds "=" itself is still masked whole:
        // "wireless.sta.key=a=b" is logged as "wireless.sta.key=***".
        const size_t eq = arg.find('=');
        const std::string name = eq == std::string::npos ? std::string() : arg.substr(0, eq);
        // "wireless.sta.key=...", "wireless.ap.key=...": a Wi-Fi key never reaches the log.
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".key") == 0)
            line += name + "=***";
        else
            line += arg;
    }
    return line;
}

ToolOutput runNetworkTool(const std::vector<std::string> &argv, int timeoutMs, bool capture)
{
    ToolOutput out;
    if (argv.empty())
        return out;
    qDebug() << "wifi/networktools" << "run" << QString::fromStdString(describeForLog(argv));
    std::vector<std::string> rooted = argv;
    rooted[0] = tessaro::rootPath(argv[0]);
    tessaro::ProcessOptions options;
    options.captureOutput = capture;
    options.outputOnly = true;
    options.searchPath = false;
    const tessaro::ProcessResult r = tessaro::runProcess(rooted, timeoutMs, options);
    out.started = r.started;
    // Says only that the process ended in time. A tool that failed has it true as well, so success
    // also needs a look at exitCode.
    out.finished = r.started && !r.timedOut;
    out.exitCode = r.exitCode;
    out.output = r.output;
    out.errorText = r.errorText;
    if (!r.started)
        qCritical() << "wifi/networktools" << "cannot run" << QString::fromStdString(argv[0])
                    << QString::fromStdString(r.errorText);
    else if (r.timedOut)
        qCritical() << "wifi/networktools" << "time limit passed" << QString::fromStdString(argv[0]);
    return out;
}

bool hasControlBytes(const std::string &text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative and count as below
        // 0x20; the cast prevents that.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f)
            return true;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f)
            return true;
    }
    return false;
}

ToolOutput uciSet(const std::string &option, const std::string &value)
{
    if (hasControlBytes(value)) {
        ToolOutput refused;
        refused.errorText = "a control character in the value";
        // Names the option but not the value, which may be a key.
        qCritical() << "wifi/networktools" << "refused: uci set" << QString::fromStdString(option)
                    << "with a control character";
        return refused;
    }
    return runNetworkTool({kUciTool, "set", option + "=" + value}, kToolTimeoutMs);
}

}  // namespace WIFINAMESPACE
