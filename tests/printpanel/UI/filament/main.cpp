// A QApplication on the offscreen platform and one simulated board with the
// command channel for the whole program.
#include "Files/settingsfiles.h"
#include "boardchannel.h"
#include "platform/systempaths.h"
#include "resources/resources.h"

#include <QtWidgets/QApplication>
#include <cstdlib>

// Starts the filament tests: the board environment's second callback sets the paths, the nozzle
// type, an offset of 10, the buzzer and the font on which the tests rely.
int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform here, so the variable must be set before; a value already in the
    // environment is kept.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment(
        [](boardsim::Options &o) { o.commandTimeUs = 100; },
        [] {
            TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
            std::filesystem::create_directories(*g_root / "/data");
            FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
            FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(10);
            FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave("OFF");
            if (installPanelFont(QString::fromStdString(g_root->path())))
                loadPanelFont();
        }));
    return RUN_ALL_TESTS();
}
