#pragma once
// What the storage screens need of the main window and the printing screen,
// behind one small object: whether a USB disk is mounted, whether a print is
// running, and where "print this file" goes. The main window sets the two
// probes and connects printRequested to the opening of the printing screen.
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>

class PrintingHost : public QObject {
    Q_OBJECT
public:
    static PrintingHost *instance();

    // True while a USB disk is mounted at "/media" (the main window's usbInserted).
    std::function<bool()> usbInserted;
    // True while the printing screen is open (BuildPrint::instBuildPrint).
    std::function<bool()> printing;

    bool isUsbInserted() const { return usbInserted ? usbInserted() : false; }
    bool isPrinting() const { return printing ? printing() : false; }
    // Asks for a print of a file in the internal storage.
    void requestPrint(const QString &path) { emit printRequested(path); }

signals:
    void printRequested(const QString &path);

private:
    PrintingHost();
};

// The HotPlug of the one Monitor, or null before the main window made it.
class HotPlug;
HotPlug *printingHotPlug();
