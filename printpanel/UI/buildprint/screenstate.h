#pragma once
// What the screens show that service threads (the LAN link, the clouds, the
// update and the camera) report: one record, published by the GUI thread as
// it changes and read by copy under one lock. A service thread never reads a
// page or its pointer; it reads this.
#include <QtCore/QString>
#include <functional>

struct ScreenState {
    bool printPageOpen = false;  // a printing page exists (from its making to its deletion)
    QString printFilePath;       // the file of that page
    int printBuildTime = 0;      // seconds the print has run, as the page counts them
    QString endstopText;         // the last "M119" text the status tick read
};

namespace screenstate {
// A copy of the record as last published; any thread.
ScreenState current();
// Changes the record under its lock; the GUI thread.
void publish(const std::function<void(ScreenState &)> &change);
}  // namespace screenstate
