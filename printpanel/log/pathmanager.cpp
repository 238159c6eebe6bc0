/*
 * Derives the conf, log and test folders from one program folder. The constructors settle that
 * folder, then initPath() fills the slots and has makeDir() create what is missing.
 */
#include "log/pathmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Without an application object Qt has no program folder: take it from the kernel.
QString runningProgramDir()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    // The link is resolved first; without that, the result would be /proc/self.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// With "/opt/app/bin" and "log" this gives "/opt/app/bin/../log/": the closing separator lets
// callers append a file name directly.
QString besideProgram(const QString &appDir, const char *name)
{
    const QString sep = QDir::separator();
    return appDir + sep + QStringLiteral("..") + sep + QLatin1String(name) + sep;
}
}  // namespace

PathManager::PathManager() : PathManager(runningProgramDir())
{
}

PathManager::PathManager(const QString &applicationDir) : m_applicationDir(applicationDir)
{
    initPath();
}

void PathManager::initPath()
{
    for (QString &slot : m_path)
        slot.clear();
    m_path[kAppDir] = m_applicationDir;
    m_path[kConfDir] = besideProgram(m_applicationDir, "conf");
    m_path[kLogDir] = besideProgram(m_applicationDir, "log");
    m_path[kTestDir] = besideProgram(m_applicationDir, "test");
    makeDir(m_path[kConfDir]);
    makeDir(m_path[kTestDir]);
    makeDir(m_path[kLogDir]);
}

void PathManager::makeDir(const QString &path)
{
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
}
