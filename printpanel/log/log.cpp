/*
 * Writes Qt messages to a size-limited log file and keeps numbered older copies of it. onShowMsg
 * filters a message by severity and passes it to the Log object in logFlag; saveLog opens the file
 * if needed, rotates it when it is full and appends one line. m_mutex guards the descriptor and
 * the files: the public methods take it, and those ending in Locked expect it to be held. Failures
 * go to stderr and come back as negated errno values.
 */
#include "log/log.h"

#include <QDateTime>

#include "platform/filemodes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Log::logType = QtCriticalMsg;
QString LOGFILEDIR;
Log *logFlag = nullptr;

namespace {
constexpr mode_t kLogFileMode = tessaro::kFileMode;  // never world-writable, whatever the umask
constexpr size_t kRotatedNameRoom = 256;  // room for "<path>.<n>"
constexpr const char *kTimeFormat = "yyyy.MM.dd hh:mm:ss.zzz";

std::string rotatedName(const std::string &path, int n)
{
    char name[kRotatedNameRoom];
    int len = std::snprintf(name, sizeof name, "%s.%d", path.c_str(), n);
    if (len < 0 || static_cast<size_t>(len) >= sizeof name)
        return path + "." + std::to_string(n);  // a long folder must not cut the name
    return name;
}

// Severity order for the level filter: Qt 5's info sits between debug and warning.
int severity(QtMsgType type)
{
    // QtInfoMsg has the value 4, above fatal at 3, so the raw enum values cannot be compared.
    switch (type) {
    case QtDebugMsg: return 0;
    case QtInfoMsg: return 0;
    case QtWarningMsg: return 1;
    case QtCriticalMsg: return 2;
    case QtFatalMsg: return 3;
    }
    return 3;  // unknown levels are never filtered away
}
}  // namespace

const char *logLevelWord(int level)
{
    switch (level) {
    case QtDebugMsg: return " <DEBUG> ";
    case QtWarningMsg: return " <WARNING> ";
    case QtCriticalMsg: return " <CRITICAL> ";
    case QtFatalMsg: return " <FATAL> ";
    case QtInfoMsg: return " <INFO> ";
    default: return " <UNKNOWN> ";
    }
}

// Opens nothing; the first openLog or saveLog creates the file.
Log::Log(const char *directory, const char *fileName, int sizeLimit, int keptFiles)
    : m_directory(directory), m_fileName(fileName), m_sizeLimit(sizeLimit), m_keptFiles(keptFiles),
      m_fd(-1), m_path(m_directory + "/" + m_fileName)
{
}

Log::~Log()
{
    closeLog();
}

int Log::openLog()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return openLocked();
}

int Log::openLocked()
{
    if (m_fd >= 0)
        return 0;
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kLogFileMode);
    if (m_fd < 0) {
        // errno is saved first because fprintf may change it.
        int err = errno;
        std::fprintf(stderr, "open log failed: %s\n", std::strerror(err));
        return -err;
    }
    return 0;
}

int Log::closeLog()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return 0;
}

int Log::getFileSize()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return fileSizeLocked();
}

int Log::fileSizeLocked()
{
    if (m_fd < 0)
        return 0;
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        int err = errno;
        std::fprintf(stderr, "get file size failed: %s\n", std::strerror(err));
        return -err;
    }
    return static_cast<int>(st.st_size);
}

int Log::shiftFiles()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return shiftLocked();
}

int Log::shiftLocked()
{
    // Runs from the highest number down so that each rename finds its target free. With
    // m_keptFiles 3, path.3 is deleted, path.2 becomes path.3, path.1 becomes path.2, and after
    // the loop path becomes path.1. A failure stops the shift with the higher numbers already
    // moved.
    for (int i = m_keptFiles; i >= 1; --i) {
        const std::string name = rotatedName(m_path, i);
        if (::access(name.c_str(), F_OK) != 0)
            continue;  // a gap in the numbers stays a gap
        if (i == m_keptFiles) {
            if (::unlink(name.c_str()) != 0) {
                int err = errno;
                std::fprintf(stderr, "unlink file failed: %s\n", std::strerror(err));
                return -err;
            }
        } else if (::rename(name.c_str(), rotatedName(m_path, i + 1).c_str()) != 0) {
            int err = errno;
            std::fprintf(stderr, "rename file %s failed: %s\n", m_path.c_str(), std::strerror(err));
            return -err;
        }
    }
    // shiftFiles can arrive here with the file open; the descriptor would follow the renamed file
    // and later lines would land in path.1.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (::rename(m_path.c_str(), rotatedName(m_path, 1).c_str()) != 0) {
        int err = errno;
        std::fprintf(stderr, "rename file %s failed: %s\n", m_path.c_str(), std::strerror(err));
        return -err;
    }
    return 0;
}

// The size is checked before the write, so a file may pass the limit by its last line: with a
// limit of 1000, a file of 990 bytes takes a line of 80 and the next call rotates it at 1070.
int Log::saveLog(QtMsgType level, const QString &text)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_fd < 0) {
        int ret = openLocked();
        if (ret < 0)
            return ret;
    }
    int size = fileSizeLocked();
    if (size < 0)
        return size;
    if (size >= m_sizeLimit) {
        ::close(m_fd);
        m_fd = -1;
        int ret = shiftLocked();
        // m_fd stays -1 on this return, so the next call reopens the file and tries the shift
        // again.
        if (ret < 0) {
            std::fprintf(stderr, "shiftFiles failed\n");
            return ret;
        }
        ret = openLocked();
        if (ret < 0)
            return ret;
    }
    const QString line = QDateTime::currentDateTimeUtc().toString(QLatin1String(kTimeFormat)) +
                         QLatin1String(logLevelWord(level)) + text + QLatin1Char('\n');
    const QByteArray bytes = line.toUtf8();
    if (::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
        int err = errno;
        std::fprintf(stderr, "write to log failed: %s\n", std::strerror(err));
        return -err;
    }
    return 0;
}

void onShowMsg(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // logType starts as QtCriticalMsg, which is 2, so debug and info (0) and warnings (1) are
    // dropped while critical (2) and fatal (3) pass.
    if (severity(type) < Log::logType)
        return;
    if (logFlag == nullptr) {
        // Goes to stderr and not through a Qt call, which could come back into this handler.
        std::fprintf(stderr, "log not open\n");
        return;
    }
    // The text up to its first NUL, as the 8-bit round trip of the message would give.
    QString text = message;
    int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    int ret = logFlag->saveLog(type, text);
    if (ret < 0)
        std::fprintf(stderr, "write log error: %s\n", std::strerror(-ret));
}
