#include "UI/main/pageclosers.h"

#include "UI/buildprint/home.h"
#include "UI/buildprint/status.h"
#include "UI/calibration/autocalibration.h"
#include "UI/calibration/extrudercalibration.h"
#include "UI/calibration/manual.h"
#include "UI/cloud/cloudselect.h"
#include "UI/cloud/polarconfig.h"
#include "UI/filament/filament.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/preheat.h"
#include "UI/filament/unloadfilament.h"
#include "UI/info/about.h"
#include "UI/mainwindow/mainwindow.h"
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
    // Settings, information and cloud pages close; so does every page whose
    // procedure drives the board, or its heating and moves would mix into the
    // print. Settings pages outside this list (licences, the nozzle pages, the
    // levelling switch, MyMiniFactory's page and its QR code) stay open under
    // the print page. The filament procedures and the nine-point levelling
    // are here because they run without marking the machine busy, so a remote
    // print is accepted while they heat the nozzle or move the head.
    MainWindow::pageClosers = {
        closerOf(Filament::instFilament),
        closerOf(Preheat::instPreheat),
        closerOf(LoadFilament::instLoadFilament),
        closerOf(UnloadFilament::instUnloadFilament),
        closerOf(ManualLoadFilament::instManualLoadFilament),
        closerOf(About::instAbout),
        closerOf(WLanHotspot::instWLanHotspot),
        closerOf(Ethernet::instEthernet),
        closerOf(PlimmConfig::instPlimmConfig),
        closerOf(PolarConfig::instPolarConfig),
        closerOf(CloudSelect::instCloudSelect),
        closerOf(Communicationmode::instCommunication),
        closerOf(Home::instHome),
        closerOf(Status::instStatus),
        closerOf(Manual::instManual),
        closerOf(ExtruderCalibration::instExtruderCalibration),
        closerOf(AutoCalibration::instAutoCalibration),
    };
}
