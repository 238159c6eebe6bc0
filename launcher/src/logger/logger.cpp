/*
 * Formats log lines and writes them to a file, to standard error or to both. The templates in the
 * header format the message first; the level is checked afterwards, when the line is written. One
 * global record holds level, console flag and descriptor, and its mutex is held while these are
 * set, reset or used, so lines from several threads do not mix. Configuring also rolls a full log
 * before opening it.
 */
#include "logger.h"

#include "platform/filemodes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logger {

Logger fileLog;

namespace {

// Goes on after short writes and interrupted calls; on another error the rest of the text is
// dropped without a report.
void writeAll(int fd, const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

std::string localStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S ", &tm);
    return buf;
}

}  // namespace

// The kind stays Text, so a double shows six decimals under every placeholder.
Arg::Arg(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    m_text = buf;
}

std::string Arg::render(char verb) const
{
    if (verb == 'f' && m_kind == Kind::Int) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", std::strtod(m_text.c_str(), nullptr));
        return buf;
    }
    return m_text;
}

// Values are used up in order: "%d of %d" with the single value 3 gives "3 of %d". An unknown
// letter is copied and uses up no value.
std::string format(const char *fmt, const std::vector<Arg> &args)
{
    std::string out;
    size_t next = 0;
    for (const char *p = fmt; *p != '\0'; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        const char verb = *++p;
        if (verb == '%') {
            out += '%';
        } else if (std::strchr("sdftv", verb) != nullptr && next < args.size()) {
            out += args[next++].render(verb);
        } else {
            out += '%';
            out += verb;
        }
    }
    return out;
}

bool NeedRoll(const std::string &file)
{
    struct stat st{};
    if (::stat(file.c_str(), &st) != 0)
        return false;
    if (st.st_size < kRollSize)
        return false;
    // Printed, not logged: Config holds the log's mutex here, and write would wait for it for
    // ever.
    std::printf("file size (%lld), need roll\n", static_cast<long long>(st.st_size));
    return true;
}

void RollFile(const std::string &file)
{
    if (!NeedRoll(file))
        return;
    const std::string old = file + ".old";
    // A missing old log is the normal case at the first roll and is not reported.
    if (::unlink(old.c_str()) == 0)
        std::printf("remove filename (%s) success\n", old.c_str());
    else if (errno != ENOENT)
        std::printf("remove filename (%s) error, %s\n", old.c_str(), std::strerror(errno));
    // If this fails, the full log stays in place and Config goes on appending to it.
    if (::rename(file.c_str(), old.c_str()) == 0)
        std::printf("rename filename(%s) to (%s) success\n", file.c_str(), old.c_str());
    else
        std::printf("rename filename(%s) to (%s) error, %s\n", file.c_str(), old.c_str(), std::strerror(errno));
    std::fflush(stdout);
}

bool Config(const std::string &file, int level, bool console)
{
    std::lock_guard<std::mutex> guard(fileLog.lock);
    fileLog.level = level;
    fileLog.console = console;
    // An empty name changes only level and console; a file already open stays in use.
    if (file.empty())
        return true;
    if (fileLog.file >= 0) {
        ::close(fileLog.file);
        fileLog.file = -1;
    }
    RollFile(file);
    // Close-on-exec keeps the descriptor out of the programs the launcher starts.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, tessaro::kFileMode);
    if (fd < 0) {
        std::printf("OpenFile(%s) error, %s\n", file.c_str(), std::strerror(errno));
        std::fflush(stdout);
        return true;
    }
    fileLog.file = fd;
    return true;
}

void Close()
{
    std::lock_guard<std::mutex> guard(fileLog.lock);
    if (fileLog.file >= 0)
        ::close(fileLog.file);
    fileLog.file = -1;
    fileLog.level = 0;
    fileLog.console = false;
}

void write(const char *tag, int lineLevel, const std::string &message)
{
    std::lock_guard<std::mutex> guard(fileLog.lock);
    // Level 1 drops debug lines (0) and keeps info (1) and error (3).
    if (fileLog.level > lineLevel)
        return;
    const bool ended = !message.empty() && message.back() == '\n';
    if (fileLog.file >= 0)
        writeAll(fileLog.file, tag + localStamp() + message + (ended ? "" : "\n"));
    // The console copy carries no time stamp.
    if (fileLog.console)
        writeAll(STDERR_FILENO, tag + message + (ended ? "" : "\n"));
}

}  // namespace logger
