#pragma once
// Plumbing shared by the settings-file classes: one file of the table directly under TOP_DIR,
// the lock that keeps one instance's operations apart, the creation rule, line
// reading, and the rewrite that survives a power cut at any moment.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "Files/settingstable.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// The application's top folder; start-up sets it before any settings file is used.
extern QString TOP_DIR;

namespace FILESNAMESPACE {


// The pause between the file steps of every write.
constexpr int kStepPauseUs = 10000;

void settingsPauseUs(int us);
// The time all settings pauses of this process have taken so far (the start-up
// measure counts them among its fixed waits).
int64_t settingsPausedUs();

// Bytes of a value as stored: UTF-8 (start-up makes it the locale codec), up to a NUL.
QByteArray encodeValue(const QString &value);
// One line as text: cut at its first NUL, white space trimmed at both ends.
QString lineText(const QByteArray &line);
// The value of a keyed line's text: the piece after the first colon up to the next
// colon (or everything after the first colon with wholeRest), trimmed; "" without a colon.
QString keyedValue(const QString &text, bool wholeRest = false);
// A stored decimal number as a float; 0 when the text is none, and when it is
// too large for a float or not a number ("inf", "nan"), which no setter writes.
float storedFloat(const QString &text);
// A value that would split a keyed line (CR, LF or NUL) is refused.
bool fitsOnOneLine(const QString &value);

class SettingsFile {
public:
    // Bound to TOP_DIR + "/" + the row's file name.
    explicit SettingsFile(SettingsId id);
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    QString path() const { return m_file.fileName(); }
    const SettingsSpec &spec() const { return m_spec; }
    // Held over each whole operation of the owning class.
    std::mutex &mutex() { return m_mutex; }

    // Writes the row's default when the file is missing or at most its threshold long;
    // an existing credential file is made owner-only.
    void ensureDefault();

    // Whole operations of a single-value file, each under the lock.
    QString readValue();                  // first line, trimmed
    void writeValue(const QString &value);  // the bare value, no line end
    void removeFile();
    // Line n of a keyed file with the row's pauses, cut as keyedValue does, under the lock.
    QString readKeyed(int n);
    // The first `count` lines, each with its own line end ("" past the end or when
    // the file cannot be opened); pauses 10 ms before reading each line numbered in pauseBefore.
    QList<QByteArray> readLines(int count, const std::vector<int> &pauseBefore = {});
    QByteArray readAll();
    // Replaces the whole content: a temporary file in the same folder, flushed and
    // fsynced, renamed over the old one, then the folder and file system synced.
    bool rewrite(const QByteArray &content);
    void remove();

private:
    const SettingsSpec &m_spec;
    QFile m_file;
    std::mutex m_mutex;
};

// Rewrites line n (1-based) of a keyed file as the row's key + value + "\r\n"; the caller
// holds the file's lock. The other lines keep their bytes;
// a missing line becomes its default line and a last line without its end gets "\r\n",
// so that every value stays at its position. A value with CR, LF or NUL is refused
// (logged, old value kept). Returns false when refused or not written.
bool setKeyedLine(SettingsFile &file, int n, const QString &value, const char *function);

// The trimmed text of line n (1-based) of a keyed file.
QString keyedLineText(SettingsFile &file, int n, const std::vector<int> &pauseBefore = {});

// setKeyedLine under the file's lock.
void setKeyedLineLocked(SettingsFile &file, int n, const QString &value, const char *function);

// Removes the "<name>.tmp" files that a write cut short (a power loss) left
// beside the settings files in topDir. A link is removed itself, never
// followed; a folder of that name is left and logged. Returns how many went.
int removeLeftoverTemps(const QString &topDir);

// Test seam: runs after the new content is durable in the temporary file, before
// it replaces the old file.
void setBeforeReplaceHook(std::function<void(const QString &path)> hook);

}  // namespace FILESNAMESPACE
