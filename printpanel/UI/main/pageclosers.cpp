#include "UI/main/pageclosers.h"

#include "UI/calibration/autocalibration.h"
#include "UI/calibration/extrudercalibration.h"
#include "UI/calibration/manual.h"
#include "UI/calibration/nozzletempcheck.h"
#include "UI/calibration/selectextruder.h"
#include "UI/calibration/switchautocalibration.h"
#include "UI/cloud/cloudselect.h"
#include "UI/cloud/polarconfig.h"
#include "UI/filament/filament.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/preheat.h"
#include "UI/filament/unloadfilament.h"
#include "UI/info/about.h"
#include "UI/info/licenses.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/myminifactory/myminifactoryconfig.h"
#include "UI/myminifactory/showqrencode.h"
#include "UI/network/communicationmode.h"
#include "UI/network/ethernet.h"
#include "UI/network/wlanhotspot.h"
#include "UI/plimm/plimmconfig.h"

namespace {

// Closes the page its pointer names (it deletes itself) and clears the pointer.
template <class Page>
std::function<void()> closerOf(Page *&page)
{
    return [&page] {
        if (Page *open = page) {
            page = nullptr;
            open->close();
        }
    };
}

}  // namespace

void wirePageClosersToMainWindow()
{
    // The settings screens before the selection under them, the selection
    // before the menu under it; the procedures stop as their pages close.
    MainWindow::pageClosers = {
        closerOf(Filament::instFilament),
        closerOf(Preheat::instPreheat),
        closerOf(LoadFilament::instLoadFilament),
        closerOf(UnloadFilament::instUnloadFilament),
        closerOf(ManualLoadFilament::instManualLoadFilament),
        closerOf(Licenses::instLicenses),
        closerOf(About::instAbout),
        closerOf(WLanHotspot::instWLanHotspot),
        closerOf(Ethernet::instEthernet),
        closerOf(ShowQrenCode::instShowQrenCode),
        closerOf(PlimmConfig::instPlimmConfig),
        closerOf(PolarConfig::instPolarConfig),
        closerOf(MyminiFactoryConfig::instMyminiFactoryConfig),
        closerOf(CloudSelect::instCloudSelect),
        closerOf(Communicationmode::instCommunication),
        closerOf(Manual::instManual),
        closerOf(ExtruderCalibration::instExtruderCalibration),
        closerOf(AutoCalibration::instAutoCalibration),
        closerOf(NozzleTempCheck::instNozzleTempCheck),
        closerOf(SelectExtruder::instSelectExtruder),
        closerOf(SwitchAutoCalibration::instSwitchAutoCalibration),
    };
}
