#pragma once
// What the LAN command handler reads of the main window and the printing page,
// behind one small object that start-up fills (tests fill it themselves).
// Every probe may be called from a connection's receive thread.
#include <QtCore/QString>
#include <functional>

struct LanHost {
    static LanHost *instance();

    std::function<bool()> printing;               // a print page exists
    std::function<QString()> printFilePath;       // the print page's file
    std::function<int()> nozzleTemp, nozzleTarget, platformTemp, platformTarget;  // as the screens show them
    std::function<float()> progress;              // 0.0 to 1.0
    std::function<int()> machineStatus, moveMode;
    std::function<QString()> endstopText;
    std::function<bool()> filamentPresent;        // asks the board ("M113")

    bool isPrinting() const { return printing ? printing() : false; }
    QString currentFile() const { return printFilePath ? printFilePath() : QString(); }
    static int value(const std::function<int()> &f) { return f ? f() : 0; }
    float printProgress() const { return progress ? progress() : 0.0f; }
    QString endstops() const { return endstopText ? endstopText() : QString(); }
    bool filament() const { return filamentPresent ? filamentPresent() : false; }
};
