// A QApplication on the offscreen platform and one simulated board with the
// command channel, in a private root, for the board-fault scenarios.
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Files/settingsfiles.h"
#include "boardchannel.h"
#include "platform/systempaths.h"
#include "resources/resources.h"

// Registers one global GoogleTest environment with two callbacks, one slowing the board to 100 µs
// a command, the other preparing the folders, font and settings, and then hands control to the
// test runner.
int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The constructor picks the platform plugin, so the variable has to be set before it; the
    // overwrite flag of 0 lets a value already in the environment win.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment(
        [](boardsim::Options &o) { o.commandTimeUs = 100; },
        [] {
            TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
            // Succeeds without error when the folder already exists.
            std::filesystem::create_directories(*g_root / "/data");
            std::filesystem::create_directories(*g_root / "/opt");
            installPanelFont(QString::fromStdString(g_root->path()));
            loadPanelFont();
            FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
            FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
            FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave("OFF");
            FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
            FILESNAMESPACE::cameraSwitchFile()->setCameraMode("OFF");
        }));
    // Global environments are set up inside this call, while app is still alive; a failed test
    // makes the exit status non-zero.
    return RUN_ALL_TESTS();
}
