#pragma once
// A helper program that a fixture runs (an installer, a key or password tool,
// a certificate step) runs for as long as the test's own limit allows: a busy
// machine may take minutes over a step that takes a second alone, and that is
// no fault of the code under test. A failure names the program and what it
// printed.
#include <string>
#include <vector>

#include "platform/process.h"
#include "testlimit.h"

namespace testsupport {

struct ToolRun {
    tessaro::ProcessResult result;
    std::string failure;  // empty when the program exited 0
    bool ok() const { return failure.empty(); }
};

inline std::string commandLine(const std::vector<std::string> &argv)
{
    std::string line;
    for (const std::string &a : argv)
        line += (line.empty() ? "" : " ") + a;
    return line;
}

// What went wrong with a finished run, or empty when it succeeded.
inline std::string toolFailure(const std::vector<std::string> &argv, const tessaro::ProcessResult &r)
{
    if (r.ok())
        return std::string();
    std::string why;
    if (!r.started)
        why = "could not be started: " + r.errorText;
    else if (r.timedOut)
        why = "was still running when the test's time ran out";
    else if (r.signal != 0)
        why = "was ended by signal " + std::to_string(r.signal);
    else
        why = "exited with status " + std::to_string(r.exitCode);
    return "\"" + commandLine(argv) + "\" " + why + "; it printed: \"" + r.output + "\"";
}

// Runs argv to its end, its output (and, unless outputOnly, its errors) collected.
inline ToolRun runTool(const std::vector<std::string> &argv, tessaro::ProcessOptions options = tessaro::ProcessOptions())
{
    options.captureOutput = true;
    ToolRun run;
    run.result = tessaro::runProcess(argv, msLeftInTest(), options);
    run.failure = toolFailure(argv, run.result);
    return run;
}

}  // namespace testsupport
