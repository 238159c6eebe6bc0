/*
 * Reads, creates and replaces the small text files that hold the settings. Reads go line by line
 * and are cut to a value by lineText and keyedValue; every write ends in rewrite, which fills a
 * temporary file, syncs it and renames it over the old one, so a power cut leaves either the old
 * content or the new. readValue, writeValue, removeFile and readKeyed lock the file's mutex, while
 * readLines, rewrite, remove and setKeyedLine expect the caller to hold it. The mutex is not
 * recursive, so the two groups must not be nested the wrong way round.
 */
#include "Files/settingsfile.h"

#include "platform/filemodes.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"

#include <QDebug>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Read only when a SettingsFile is constructed; a later change does not move objects that already
// exist.
QString TOP_DIR;

namespace FILESNAMESPACE {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kShared = tessaro::kFileMode;
// Kept from an old file's mode, less the write bits of group and others.
constexpr mode_t kKeptModeBits = 07755;
constexpr const char *kTempSuffix = ".tmp";

std::mutex g_hookMutex;
std::atomic<int64_t> g_pausedUs{0};
std::function<void(const QString &)> g_beforeReplace;

// Loops because write may accept only part of the bytes or be interrupted by a signal. A result of
// 0 counts as failure, which keeps the loop from spinning without progress.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Makes a rename in `folder` durable. With the new file's own data synced
// before the rename, that is all a setting needs: a sync of the whole file
// system would also wait for every other write on it (a print file arriving
// over the LAN), and hold the screen that long.
void syncFolder(const QByteArray &folder)
{
    int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When the folder cannot be opened, a sync of everything is the slower way to get the rename
    // onto the disk.
    if (dfd < 0) {
        ::sync();
        return;
    }
    (void)::fsync(dfd);
    ::close(dfd);
}

}  // namespace

void settingsPauseUs(int us)
{
    // Real 10 ms on the printer; tests and fuzzing shrink it through the time scale.
    tessaro::scaledSleepUs(us);
    // Adds the scaled time, so the total matches what was really waited and not the nominal pause.
    g_pausedUs += tessaro::scaledUs(us);
}

int64_t settingsPausedUs() { return g_pausedUs.load(); }

QByteArray encodeValue(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

QString lineText(const QByteArray &line)
{
    QByteArray bytes = line;
    int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Trimming also removes the "\r\n" that readLines leaves on each line.
    return QString::fromUtf8(bytes.trimmed());
}

float storedFloat(const QString &text)
{
    const float value = text.toFloat();
    // "1e39" is beyond the largest float, about 3.4e38, and so reads as 0.
    return std::isfinite(value) ? value : 0.0f;
}

QString keyedValue(const QString &text, bool wholeRest)
{
    int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    // For "QRCODE:a:b" the rest is "a:b"; without wholeRest it is cut at the next colon to "a".
    // The key itself is not compared, so a line is known by its position alone.
    QString rest = text.mid(colon + 1);
    if (!wholeRest) {
        int next = rest.indexOf(QLatin1Char(':'));
        if (next >= 0)
            rest.truncate(next);
    }
    return rest.trimmed();
}

bool fitsOnOneLine(const QString &value)
{
    return !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')) &&
           !value.contains(QChar(0));
}

// m_spec is a reference, so the table row must outlive this object.
SettingsFile::SettingsFile(SettingsId id) : m_spec(settingsSpec(id))
{
    // A top folder left unset must never put settings at the real root.
    const QString top =
        TOP_DIR.isEmpty() ? QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir)) : TOP_DIR;
    m_file.setFileName(top + QLatin1Char('/') + QLatin1String(m_spec.name));
}

void SettingsFile::ensureDefault()
{
    QFileInfo info(m_file.fileName());
    // With a threshold of 3, a file of 3 bytes is written anew and one of 4 bytes is kept. With
    // kOnlyWhenMissing even an empty file stays.
    if (info.exists() && (m_spec.sizeThreshold == kOnlyWhenMissing || info.size() > m_spec.sizeThreshold)) {
        if (m_spec.ownerOnly)
            (void)::chmod(QFile::encodeName(m_file.fileName()).constData(), kOwnerOnly);
        return;
    }
    // No lock is taken here: SettingsAccessor calls this from its constructor, before other
    // threads can reach the instance.
    rewrite(m_spec.defaultContent());
}

QString SettingsFile::readValue()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return lineText(readLines(1).value(0));
}

void SettingsFile::writeValue(const QString &value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    rewrite(encodeValue(value));
}

void SettingsFile::removeFile()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    remove();
}

QString SettingsFile::readKeyed(int n)
{
    const KeyedField &field = m_spec.fields.at(static_cast<size_t>(n - 1));
    std::lock_guard<std::mutex> guard(m_mutex);
    return keyedValue(keyedLineText(*this, n, field.readPauses), field.wholeRest);
}

// Lines differ in length, so reading line n means reading all those before it. The list has
// exactly count entries even when the file is short or cannot be opened, which lets setKeyedLine
// index it without a check.
QList<QByteArray> SettingsFile::readLines(int count, const std::vector<int> &pauseBefore)
{
    QList<QByteArray> lines;
    bool open = m_file.open(QIODevice::ReadOnly);
    for (int n = 1; n <= count; ++n) {
        // A line number listed twice pauses twice.
        for (int p : pauseBefore)
            if (p == n)
                settingsPauseUs(kStepPauseUs);
        lines.append(open ? m_file.readLine() : QByteArray());
    }
    m_file.close();
    return lines;
}

QByteArray SettingsFile::readAll()
{
    QByteArray all;
    if (m_file.open(QIODevice::ReadOnly))
        all = m_file.readAll();
    m_file.close();
    return all;
}

bool SettingsFile::rewrite(const QByteArray &content)
{
    const QByteArray target = QFile::encodeName(m_file.fileName());
    // The same folder means the same file system, which rename needs to swap the files in one
    // step.
    const QByteArray temp = target + kTempSuffix;
    const QByteArray folder = QFile::encodeName(QFileInfo(m_file.fileName()).absolutePath());

    // O_TRUNC empties a temporary file left by an interrupted write, and O_NOFOLLOW makes the open
    // fail if that name is a symbolic link, so the content cannot land in the link's target.
    int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                    m_spec.ownerOnly ? kOwnerOnly : kShared);
    if (fd < 0) {
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot create" << m_file.fileName() + kTempSuffix
                    << strerror(errno);
        return false;
    }
    // The new file takes the old one's permissions; a credential file is always owner-only.
    struct stat old;
    // Done before the first byte is written. The mode given to open counts only for a newly
    // created file and is reduced by the umask, so a leftover temporary file would keep its old
    // mode. A shared file that had 0666 comes out as 0644.
    if (m_spec.ownerOnly)
        (void)::fchmod(fd, kOwnerOnly);
    else if (::stat(target.constData(), &old) == 0)
        (void)::fchmod(fd, old.st_mode & kKeptModeBits);
    settingsPauseUs(kStepPauseUs);
    bool ok = writeAll(fd, content);
    settingsPauseUs(kStepPauseUs);
    // Must come before the rename: otherwise a power cut could leave the final name on a file
    // whose data never reached the disk.
    ok = ok && ::fsync(fd) == 0;
    settingsPauseUs(kStepPauseUs);
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        // Full storage or an I/O error: the old file stays as it was.
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot write" << m_file.fileName() << strerror(errno);
        (void)::unlink(temp.constData());
        return false;
    }
    {
        // The hook runs with this mutex held, so it must not call setBeforeReplaceHook. The caller
        // of rewrite normally holds the file's own mutex as well, which rules out locked
        // operations on the same file.
        std::lock_guard<std::mutex> guard(g_hookMutex);
        if (g_beforeReplace)
            g_beforeReplace(m_file.fileName());
    }
    // The replacement is atomic: another reader opens either the whole old file or the whole new
    // one.
    if (::rename(temp.constData(), target.constData()) != 0) {
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot replace" << m_file.fileName() << strerror(errno);
        (void)::unlink(temp.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

// A file that is already gone is no error, as the result of unlink is ignored.
void SettingsFile::remove()
{
    (void)::unlink(QFile::encodeName(m_file.fileName()).constData());
    settingsPauseUs(kStepPauseUs);
}

bool setKeyedLine(SettingsFile &file, int n, const QString &value, const char *function)
{
    const SettingsSpec &spec = file.spec();
    if (!fitsOnOneLine(value)) {
        // A printer name from the LAN could otherwise shift every later line.
        qCritical() << spec.source << function << "refused a value with a line break or NUL";
        return false;
    }
    const KeyedField &field = spec.fields.at(static_cast<size_t>(n - 1));
    // The row's defaults fix how many lines the file has; anything beyond them is not read and so
    // not carried over.
    const int count = static_cast<int>(spec.defaults.size());
    QList<QByteArray> lines = file.readLines(count, field.writePauses);
    QByteArray content;
    for (int i = 0; i < count; ++i) {
        QByteArray line = lines.at(i);
        if (i + 1 == n)
            line = QByteArray(field.setKey) + ':' + encodeValue(value) + "\r\n";
        else if (line.isEmpty())
            line = spec.defaults[static_cast<size_t>(i)];
        else if (!line.endsWith('\n'))
            line += "\r\n";
        content += line;
    }
    return file.rewrite(content);
}

QString keyedLineText(SettingsFile &file, int n, const std::vector<int> &pauseBefore)
{
    // n counts from 1 and the list from 0.
    return lineText(file.readLines(n, pauseBefore).value(n - 1));
}

void setKeyedLineLocked(SettingsFile &file, int n, const QString &value, const char *function)
{
    std::lock_guard<std::mutex> guard(file.mutex());
    setKeyedLine(file, n, value, function);
}

// Takes no lock, so it must run while no settings write is under way: unlinking a temporary file
// in use would make that write's rename fail.
int removeLeftoverTemps(const QString &topDir)
{
    int removed = 0;
    for (const SettingsSpec &spec : settingsTable()) {
        const QByteArray temp = QFile::encodeName(topDir + QLatin1Char('/') + QLatin1String(spec.name)) + kTempSuffix;
        struct stat st;
        // lstat looks at the link itself, so a dangling link is still found and removed.
        if (::lstat(temp.constData(), &st) != 0)
            continue;
        // unlink does not remove a folder, and rewrite cannot open its temporary file while one
        // has that name.
        if (S_ISDIR(st.st_mode)) {
            qCritical() << "Files/settingsfile" << "removeLeftoverTemps" << "a folder blocks" << temp;
            continue;
        }
        // unlink removes a link itself, never what it points to.
        if (::unlink(temp.constData()) == 0) {
            qCritical() << "Files/settingsfile" << "removeLeftoverTemps" << "removed" << temp;
            ++removed;
        } else {
            qCritical() << "Files/settingsfile" << "removeLeftoverTemps" << "cannot remove" << temp << strerror(errno);
        }
    }
    return removed;
}

// An empty function switches the hook off, since rewrite tests it before the call.
void setBeforeReplaceHook(std::function<void(const QString &)> hook)
{
    std::lock_guard<std::mutex> guard(g_hookMutex);
    g_beforeReplace = std::move(hook);
}

}  // namespace FILESNAMESPACE
