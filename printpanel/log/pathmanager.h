#pragma once
// The folders beside the program's own folder (configuration, log, test), formed
// once and created when missing. Reached through Singleton<PathManager>.
#include <QString>

class PathManager {
public:
    enum Slot { kAppDir = 0, kConfDir = 1, kLogDir = 3, kTestDir = 15, kSlotCount = 16 };

    // From the folder of the running program file.
    PathManager();
    // From a given program folder (tests, tools).
    explicit PathManager(const QString &applicationDir);

    void initPath();
    // Creates the folder when nothing of that name exists (not its parents).
    void makeDir(const QString &path);

    // Slots 0, 1, 3 and 15 as listed in Slot; the others empty. ".." is kept as written.
    QString m_path[kSlotCount];

private:
    QString m_applicationDir;
};
