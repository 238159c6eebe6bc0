#pragma once
// The three cloud clients as start-up makes them: created with the main
// window, each linked to the print job and to its settings screen; the one the
// settings choose starts once the internet is first reached, the others stay
// silent until the user turns to them; all are stopped and deleted at exit,
// before the main window goes.
#include <QtCore/QString>
#include <string>

class MainWindow;
class PlimmClient;
class PolarClient;
class MyminifactoryClient;
class QThread;

// The cloud the settings choose: the first switch that reads "ON" among the
// maker's cloud-switch, Polar Cloud's and MyMiniFactory's.
enum class CloudChoice { None, Plimm, Polar, MyMiniFactory };
CloudChoice chosenCloud();

// The maker's cloud base address and the identity sent to it: build settings
// (TESSARO_PLIMM_URL may override the address, as tests and the demo do).
std::string plimmCloudUrl();
// "abcdefg" for a printer without a stored serial number ("123456").
std::string cloudSerialNumber(const QString &stored);

struct CloudClients {
    PlimmClient *plimm = nullptr;
    PolarClient *polar = nullptr;
    QThread *polarThread = nullptr;
    MyminifactoryClient *myminifactory = nullptr;
};
// The clients while they exist (all null before creation and after deletion).
const CloudClients &cloudClients();

// Creates the clients and fills every hook that joins them to the main
// window, the print job, the settings screens, the menus and the factory reset.
void wireCloudClientsToMainWindow(MainWindow *window);
// Stops and deletes the clients and empties the hooks (at exit, before the
// main window is deleted; a first-online start still under way is waited for).
void deleteCloudClients();

// The menus' cloud part, also reached through MenuHost.
// The maker's cloud hears "busy" only when it reported "ready"; the matching
// ready mark undoes only that, so a running print is never reported ready.
void markCloudPrinterBusy();
void markCloudPrinterReady();
// The factory reset's stop: Polar Cloud is unregistered when its socket is
// open (waiting at most waitSeconds for the answer), then every client stops.
void stopCloudClients(int waitSeconds);
