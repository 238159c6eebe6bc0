#pragma once
// The launcher's own log: one file, rolled once at start, lines tagged by level,
// optionally copied to standard error.
#include <mutex>
#include <string>
#include <vector>

namespace logger {

// Levels: a line is written when the configured level is at most its own.
constexpr int kDebugLevel = 0;
constexpr int kInfoLevel = 1;
constexpr int kErrorLevel = 3;

// A log file this large (or larger) is moved aside at start.
constexpr long long kRollSize = 0x100000;

struct Logger {
    bool console = false;
    int level = 0;
    int file = -1;  // descriptor of the open log file, or -1
    std::mutex lock;
};

// The process-wide log. Until Config runs there is no file and no console, so
// nothing is written anywhere.
extern Logger fileLog;

// One value for the launcher's formats (%s, %d, %f, %t, %v).
class Arg {
public:
    Arg(const std::string &s) : m_text(s) {}
    Arg(const char *s) : m_text(s ? s : "") {}
    Arg(bool b) : m_text(b ? "true" : "false") {}
    Arg(int v) : Arg(static_cast<long long>(v)) {}
    Arg(long v) : Arg(static_cast<long long>(v)) {}
    Arg(long long v) : m_text(std::to_string(v)), m_kind(Kind::Int) {}
    Arg(unsigned v) : Arg(static_cast<long long>(v)) {}
    Arg(unsigned long v) : m_text(std::to_string(v)), m_kind(Kind::Int) {}
    Arg(double v);

    std::string render(char verb) const;

private:
    enum class Kind { Text, Int };
    std::string m_text;
    Kind m_kind = Kind::Text;  // an integer given to %f still prints with six decimals
};

// Formats with the launcher's placeholders; a value without a placeholder is dropped,
// a placeholder without a value stays as written.
std::string format(const char *fmt, const std::vector<Arg> &args);

// Sets level and console; with a file name, rolls it and opens it for appending.
// Always succeeds: a file that cannot be opened is reported on standard output.
bool Config(const std::string &file, int level, bool console);
// Closes the log file (tests; the launcher keeps it open until it ends).
void Close();

// True when file exists and has reached kRollSize.
bool NeedRoll(const std::string &file);
// Moves a full log to file + ".old", replacing an older one.
void RollFile(const std::string &file);

void write(const char *tag, int lineLevel, const std::string &message);

template <typename... T>
void Debug(const char *fmt, const T &...values)
{
    write("[DEBUG]", kDebugLevel, format(fmt, {Arg(values)...}));
}
template <typename... T>
void Info(const char *fmt, const T &...values)
{
    write("[INFO]", kInfoLevel, format(fmt, {Arg(values)...}));
}
template <typename... T>
void Error(const char *fmt, const T &...values)
{
    write("[ERROR]", kErrorLevel, format(fmt, {Arg(values)...}));
}

}  // namespace logger
