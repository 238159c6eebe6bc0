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

ToolOutput uciSet(const std::string &option, const std::string &value)
{
    return runNetworkTool({kUciTool, "set", option + "=" + value}, kToolTimeoutMs);
}

}  // namespace WIFINAMESPACE
