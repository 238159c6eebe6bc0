// GoogleTest main for widget tests: a QApplication on the offscreen platform and
// a private root folder (TESSARO_ROOT) for every file the code under test writes,
// and the panel's fonts in it.
#include "platform/systempaths.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Files/settingsfile.h"
#include "resources/resources.h"

int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    ::setenv("TESSARO_ROOT", root.path().toLocal8Bit().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QDir().mkpath(root.path() + QLatin1String(tessaro::devicePath(tessaro::SystemPath::AppTopDir)));
    TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
    QApplication app(argc, argv);
    // The panel's font and its Arabic fallback, as start-up loads them.
    installPanelFont(root.path());
    loadPanelFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
