// A QApplication on the offscreen platform, one simulated board with the
// command channel, and the two local update servers, which the main window's
// update manager is pointed at before any window exists.
#include "platform/systempaths.h"
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include "Files/settingsfile.h"
#include "boardchannel.h"
#include "resources/resources.h"
#include "update_fixture.h"

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    updatetest::Peers &peers = updatetest::Peers::get();
    if (!peers.ok()) {
        fprintf(stderr, "update servers: %s\n", peers.error().c_str());
        return 1;
    }
    const std::string list = updatetest::Peers::base(peers.server()) + "," + updatetest::Peers::base(peers.mirror());
    ::setenv("TESSARO_UPDATE_SERVERS", list.c_str(), 1);
    ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment(
        [](boardsim::Options &o) {
            o.commandTimeUs = 0;
            o.heatRatePerSecond = 1e-6;
        },
        [] {
            TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
            installPanelFont(QString::fromStdString(g_root->path()));
            loadPanelFont();
        }));
    return RUN_ALL_TESTS();
}
