#pragma once
// The one way this system starts another program: an argument vector, never a
// shell, so that no file or folder name can change what is run.
#include <string>
#include <sys/types.h>
#include <vector>

namespace tessaro {

struct ProcessOptions {
    std::string workingDir;              // empty: inherit
    std::vector<std::string> extraEnv;   // "NAME=value", added to (or replacing in) the environment
    bool captureOutput = false;          // collect standard output and standard error
    bool outputOnly = false;             // with captureOutput: standard error is not collected
    bool searchPath = true;              // look argv[0] up on PATH when it has no slash
    bool newProcessGroup = false;        // own process group, so kill() reaches its children
};

struct ProcessResult {
    bool started = false;   // false: the program could not be started (errorText says why)
    bool timedOut = false;  // killed after the time limit
    int exitCode = -1;      // exit status when it exited normally
    int signal = 0;         // the signal that ended it, or 0
    std::string output;     // with captureOutput
    std::string errorText;
    bool ok() const { return started && !timedOut && signal == 0 && exitCode == 0; }
};

// A started child process.
class Process {
public:
    Process() = default;
    ~Process();  // kills (SIGKILL) and reaps a child still running
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    bool start(const std::vector<std::string> &argv, const ProcessOptions &options = ProcessOptions());
    // Waits up to timeoutMs (negative: for ever). True when the child has ended;
    // its output is collected up to its end, never up to the end of a program
    // it left running in the background.
    bool wait(int timeoutMs);
    // Sends a signal to the child (to its group with newProcessGroup).
    void kill(int sig);

    pid_t pid() const { return m_pid; }
    bool running() const { return m_pid > 0 && !m_ended; }
    const ProcessResult &result() const { return m_result; }

private:
    void readOutput(int timeoutMs);
    void reap(int status);

    pid_t m_pid = -1;
    int m_outFd = -1;
    bool m_ended = false;
    bool m_group = false;
    ProcessResult m_result;
};

// Runs argv to the end or until timeoutMs (negative: no limit), then kills it.
// The tool runs in a process group of its own (newProcessGroup is implied):
// at the limit the whole group is killed. The call returns once the tool has
// ended, without waiting for a program it left running that still holds the
// output pipe; output collected after the tool's end is cut off after a second.
ProcessResult runProcess(const std::vector<std::string> &argv, int timeoutMs,
                         const ProcessOptions &options = ProcessOptions());

}  // namespace tessaro
