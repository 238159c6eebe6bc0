#pragma once
// What the update screen needs of the main window, behind one small object:
// the update manager it owns, whether the network is up, and stopping and
// restarting its one-second board poll around an installation. The main
// window fills it in its constructor.
#include <functional>

class UpdateManager;

struct UpdateHost {
    static UpdateHost &instance();

    std::function<UpdateManager *()> manager;
    std::function<bool()> networkConnected;
    std::function<void()> stopStatusPoll;    // MainWindow::cancelUpdateStatus
    std::function<void()> resumeStatusPoll;  // after an installation that failed

    UpdateManager *updateManager() const { return manager ? manager() : nullptr; }
    bool isNetworkConnected() const { return networkConnected ? networkConnected() : false; }
};
