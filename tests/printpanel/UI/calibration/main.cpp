// A QApplication on the offscreen platform and one simulated board with the
// command channel on it, in a private root, for the whole program.
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include "Files/settingsfile.h"
#include "boardchannel.h"
#include "platform/systempaths.h"
#include "resources/resources.h"

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment(
        [](boardsim::Options &o) {
            o.commandTimeUs = 0;
            o.heatRatePerSecond = 1e-6;  // temperatures stay where the tests put them
        },
        [] {
            TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
            installPanelFont(QString::fromStdString(g_root->path()));
            loadPanelFont();
        }));
    return RUN_ALL_TESTS();
}
