#pragma once
// The application's log file: one line per message (UTC time, level, text),
// written straight through, rotated through ".1" (newest) to ".N" at a size limit.
#include <QString>
#include <QtGlobal>

#include "platform/systempaths.h"

#include <mutex>
#include <string>

class Log {
public:
    Log(const char *directory, const char *fileName, int sizeLimit, int keptFiles);
    ~Log();
    Log(const Log &) = delete;
    Log &operator=(const Log &) = delete;

    // Results: 0, or the negated errno of the failing step (reported on standard error).
    int openLog();
    int closeLog();
    int getFileSize();
    int shiftFiles();
    int saveLog(QtMsgType level, const QString &text);

    // Lowest level that the message handler writes (0 debug .. 3 fatal).
    static int logType;

private:
    int openLocked();
    int fileSizeLocked();
    int shiftLocked();

    std::string m_directory;
    std::string m_fileName;
    int m_sizeLimit;
    int m_keptFiles;
    int m_fd;
    std::string m_path;
    std::mutex m_mutex;  // one line, with its size check and rotation, at a time
};

// The level word written into a line (" <DEBUG> ", ..., " <UNKNOWN> ").
const char *logLevelWord(int level);

// What start-up uses to make the program's one log.
constexpr auto kLogFileDir = tessaro::SystemPath::LogDir;
constexpr int kLogSizeLimit = 1024000;
constexpr int kLogKeptFiles = 9;

// The log folder and the process-wide log that the message handler writes to.
extern QString LOGFILEDIR;
extern Log *logFlag;

// The message handler: drops messages below Log::logType, writes the rest to logFlag.
void onShowMsg(QtMsgType type, const QMessageLogContext &context, const QString &message);
