#pragma once
// What the tools and settings menus and the factory reset need of pages and
// services that live in other libraries: the openers of those pages, the busy
// mark of the maker's cloud, and the stops of the cloud clients. Start-up
// fills it; an opener that is missing makes its button say so.
#include <QtCore/QString>
#include <functional>

struct MenuHost {
    static MenuHost *instance();

    // Each opens its page unless it is open already.
    std::function<void()> openCommunication, openPreheat, openCalibration, openManual, openUpdate, openNozzle;
    // The maker's cloud client reports the printer busy (a service page opens).
    std::function<void()> setPrinterBusy;
    // The factory reset's cloud part: unregister from Polar Cloud (waiting for
    // the answer at most the given seconds) and stop the running clients.
    std::function<void(int waitSeconds)> stopClouds;
};

#include "Dialog/pageopener.h"
