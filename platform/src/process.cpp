#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tessaro {
namespace {

using Clock = std::chrono::steady_clock;

// After the child ended: how long its output is still collected, at most, and
// how long a quiet pipe is waited on before it counts as drained.
constexpr int kDrainLimitMs = 1000;
constexpr int kDrainIdleMs = 20;

std::vector<std::string> mergedEnvironment(const std::vector<std::string> &extra)
{
    std::vector<std::string> env;
    for (char **e = environ; e != nullptr && *e != nullptr; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto &x : extra)
            if (x.compare(0, name.size() + 1, name + "=") == 0)
                replaced = true;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::vector<char *> cPointers(std::vector<std::string> &strings)
{
    std::vector<char *> out;
    out.reserve(strings.size() + 1);
    for (auto &s : strings)
        out.push_back(&s[0]);
    out.push_back(nullptr);
    return out;
}

}  // namespace

Process::~Process()
{
    if (running()) {
        kill(SIGKILL);
        wait(-1);
    }
    if (m_outFd >= 0)
        ::close(m_outFd);
}

bool Process::start(const std::vector<std::string> &argvIn, const ProcessOptions &options)
{
    m_result = ProcessResult();
    m_ended = false;
    m_group = options.newProcessGroup;
    if (argvIn.empty() || argvIn[0].empty()) {
        m_result.errorText = "empty command";
        return false;
    }
    std::vector<std::string> argv = argvIn;
    std::vector<std::string> env = mergedEnvironment(options.extraEnv);
    std::vector<char *> cargv = cPointers(argv);
    std::vector<char *> cenv = cPointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);

    // The child starts with default signal handling and an empty mask, whatever
    // this process has set up (SIGPIPE ignored, SIGALRM blocked, ...).
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    if (options.newProcessGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, flags);

    int pipeFds[2] = {-1, -1};
    if (options.captureOutput) {
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            m_result.errorText = std::strerror(errno);
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attr);
            return false;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        if (!options.outputOnly)
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    }
    if (!options.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.workingDir.c_str());

    pid_t pid = -1;
    int rc = options.searchPath
        ? posix_spawnp(&pid, cargv[0], &actions, &attr, cargv.data(), cenv.data())
        : posix_spawn(&pid, cargv[0], &actions, &attr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (pipeFds[1] >= 0)
        ::close(pipeFds[1]);
    if (rc != 0) {
        if (pipeFds[0] >= 0)
            ::close(pipeFds[0]);
        m_result.errorText = std::strerror(rc);
        return false;
    }
    m_pid = pid;
    m_outFd = pipeFds[0];
    m_result.started = true;
    return true;
}

void Process::readOutput(int timeoutMs)
{
    if (m_outFd < 0)
        return;
    struct pollfd p = {m_outFd, POLLIN, 0};
    int n = ::poll(&p, 1, timeoutMs);
    if (n <= 0)
        return;
    char buf[4096];
    ssize_t got = ::read(m_outFd, buf, sizeof buf);
    if (got > 0) {
        m_result.output.append(buf, static_cast<size_t>(got));
    } else if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
        ::close(m_outFd);
        m_outFd = -1;
    }
}

void Process::reap(int status)
{
    m_ended = true;
    if (WIFEXITED(status))
        m_result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        m_result.signal = WTERMSIG(status);
    // Collect what the child left in the pipe, but never wait for its end: a
    // program it started in the background may hold the pipe open for ever.
    // What the child wrote before it ended is already in the pipe.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kDrainLimitMs);
    while (m_outFd >= 0 && Clock::now() < deadline) {
        const size_t before = m_result.output.size();
        readOutput(kDrainIdleMs);
        if (m_outFd >= 0 && m_result.output.size() == before)
            break;
    }
    if (m_outFd >= 0) {
        ::close(m_outFd);
        m_outFd = -1;
    }
}

bool Process::wait(int timeoutMs)
{
    if (m_pid <= 0)
        return true;
    if (m_ended)
        return true;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    int sleepMs = 1;
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            reap(status);
            return true;
        }
        if (r < 0 && errno != EINTR) {
            m_ended = true;
            m_result.errorText = std::strerror(errno);
            return true;
        }
        int waitMs = sleepMs;
        if (timeoutMs >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            if (waitMs > left)
                waitMs = static_cast<int>(left);
        }
        if (m_outFd >= 0)
            readOutput(waitMs);
        else
            ::usleep(static_cast<useconds_t>(waitMs) * 1000);
        if (sleepMs < 20)
            sleepMs *= 2;
    }
}

void Process::kill(int sig)
{
    if (m_pid > 0 && !m_ended)
        ::kill(m_group ? -m_pid : m_pid, sig);
}

ProcessResult runProcess(const std::vector<std::string> &argv, int timeoutMs, const ProcessOptions &optionsIn)
{
    // A tool runs in a process group of its own, so that the time limit ends
    // whatever it started too.
    ProcessOptions options = optionsIn;
    options.newProcessGroup = true;
    Process p;
    if (!p.start(argv, options))
        return p.result();
    if (!p.wait(timeoutMs)) {
        p.kill(SIGKILL);
        // Only the child is waited for; a program that left the group and
        // holds the output pipe is not.
        p.wait(-1);
        ProcessResult r = p.result();
        r.timedOut = true;
        return r;
    }
    return p.result();
}

}  // namespace tessaro
