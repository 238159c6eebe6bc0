#include "Files/settingsfile.h"

#include "platform/rootpath.h"
#include "platform/timescale.h"

#include <QDebug>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TOP_DIR;

namespace FILESNAMESPACE {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kShared = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr const char *kTempSuffix = ".tmp";

std::mutex g_hookMutex;
std::function<void(const QString &)> g_beforeReplace;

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

// Makes a rename in `folder` durable and pushes the file system to storage.
void syncFolder(const QByteArray &folder)
{
    int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        ::sync();
        return;
    }
    (void)::fsync(dfd);
    // Only the settings' own file system, so a write does not wait for every disk.
    (void)::syncfs(dfd);
    ::close(dfd);
}

}  // namespace

QString defaultTopDir()
{
    return QString::fromStdString(tessaro::rootPath(kTopDir));
}

void settingsPauseUs(int us)
{
    // Real 10 ms on the printer; tests and fuzzing shrink it through the time scale.
    tessaro::scaledSleepUs(us);
}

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
    return QString::fromUtf8(bytes.trimmed());
}

float storedFloat(const QString &text)
{
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

QString keyedValue(const QString &text, bool wholeRest)
{
    int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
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

SettingsFile::SettingsFile(const char *fileName, bool credential) : m_credential(credential)
{
    // A top folder left unset must never put settings at the real root.
    const QString top = TOP_DIR.isEmpty() ? defaultTopDir() : TOP_DIR;
    m_file.setFileName(top + QLatin1Char('/') + QLatin1String(fileName));
}

void SettingsFile::ensureDefault(const QByteArray &content, qint64 sizeLimit)
{
    QFileInfo info(m_file.fileName());
    if (info.exists() && (sizeLimit == kOnlyWhenMissing || info.size() > sizeLimit)) {
        if (m_credential)
            (void)::chmod(QFile::encodeName(m_file.fileName()).constData(), kOwnerOnly);
        return;
    }
    rewrite(content);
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

QString SettingsFile::readKeyed(int n, const std::vector<int> &pauseBefore, bool wholeRest)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return keyedValue(keyedLineText(*this, n, pauseBefore), wholeRest);
}

QList<QByteArray> SettingsFile::readLines(int count, const std::vector<int> &pauseBefore)
{
    QList<QByteArray> lines;
    bool open = m_file.open(QIODevice::ReadOnly);
    for (int n = 1; n <= count; ++n) {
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
    const QByteArray temp = target + kTempSuffix;
    const QByteArray folder = QFile::encodeName(QFileInfo(m_file.fileName()).absolutePath());

    int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                    m_credential ? kOwnerOnly : kShared);
    if (fd < 0) {
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot create" << m_file.fileName() + kTempSuffix
                    << strerror(errno);
        return false;
    }
    // The new file takes the old one's permissions; a credential file is always owner-only.
    struct stat old;
    if (m_credential)
        (void)::fchmod(fd, kOwnerOnly);
    else if (::stat(target.constData(), &old) == 0)
        (void)::fchmod(fd, old.st_mode & 07777);
    settingsPauseUs(kStepPauseUs);
    bool ok = writeAll(fd, content);
    settingsPauseUs(kStepPauseUs);
    ok = ok && ::fsync(fd) == 0;
    settingsPauseUs(kStepPauseUs);
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        // Full storage or an I/O error: the old file stays as it was.
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot write" << m_file.fileName() << strerror(errno);
        (void)::unlink(temp.constData());
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(g_hookMutex);
        if (g_beforeReplace)
            g_beforeReplace(m_file.fileName());
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        qCritical() << "Files/settingsfile" << "rewrite" << "cannot replace" << m_file.fileName() << strerror(errno);
        (void)::unlink(temp.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

void SettingsFile::remove()
{
    (void)::unlink(QFile::encodeName(m_file.fileName()).constData());
    settingsPauseUs(kStepPauseUs);
}

bool setKeyedLine(SettingsFile &file, const KeyedLayout &layout, int n, const char *key,
                  const QString &value, const char *function, const std::vector<int> &pauseBefore)
{
    if (!fitsOnOneLine(value)) {
        // A printer name from the LAN could otherwise shift every later line.
        qCritical() << layout.source << function << "refused a value with a line break or NUL";
        return false;
    }
    const int count = static_cast<int>(layout.defaults.size());
    QList<QByteArray> lines = file.readLines(count, pauseBefore);
    QByteArray content;
    for (int i = 0; i < count; ++i) {
        QByteArray line = lines.at(i);
        if (i + 1 == n)
            line = QByteArray(key) + ':' + encodeValue(value) + "\r\n";
        else if (line.isEmpty())
            line = layout.defaults[static_cast<size_t>(i)];
        else if (!line.endsWith('\n'))
            line += "\r\n";
        content += line;
    }
    return file.rewrite(content);
}

QString keyedLineText(SettingsFile &file, int n, const std::vector<int> &pauseBefore)
{
    return lineText(file.readLines(n, pauseBefore).value(n - 1));
}

void setKeyedLineLocked(SettingsFile &file, const KeyedLayout &layout, int n, const char *key,
                        const QString &value, const char *function, const std::vector<int> &pauseBefore)
{
    std::lock_guard<std::mutex> guard(file.mutex());
    setKeyedLine(file, layout, n, key, value, function, pauseBefore);
}

QByteArray keyedDefault(const KeyedLayout &layout)
{
    QByteArray content;
    for (const QByteArray &line : layout.defaults)
        content += line;
    return content;
}

void setBeforeReplaceHook(std::function<void(const QString &)> hook)
{
    std::lock_guard<std::mutex> guard(g_hookMutex);
    g_beforeReplace = std::move(hook);
}

}  // namespace FILESNAMESPACE
