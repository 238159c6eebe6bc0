#pragma once
// What the Polar Cloud client needs of the rest of the application, as one
// seam: the main window's state and getters, the open pages, the camera and
// the board. The application's host reads the main window, the printing page
// and the print job's host; tests install their own over the same pieces.
#include <QtCore/QString>
#include <atomic>
#include <functional>
#include <string>

class PolarHost {
public:
    virtual ~PolarHost() = default;

    virtual bool networkConnected() = 0;
    virtual void setCloudConnectState(int state) = 0;  // 0 none, 2 Polar Cloud
    virtual int cloudConnectState() = 0;

    virtual int nozzleTemp() = 0;
    virtual int nozzleTarget() = 0;
    virtual int bedTemp() = 0;
    virtual int bedTarget() = 0;
    virtual float printProgress() = 0;  // 0.0 to 1.0
    virtual bool printFileIsGx() = 0;
    virtual int printTimeUsed() = 0;
    virtual int printFilamentUsed() = 0;
    virtual int printBuildTime() = 0;

    virtual QString wifiIp() = 0;
    virtual QString ethernetIp() = 0;
    virtual std::string ethernetMac() = 0;  // "AA:BB:..", "" when unknown

    virtual bool printPageOpen() = 0;
    virtual QString printFilePath() = 0;  // of the open printing page
    virtual bool machinePageOpen() = 0;   // homing, jog, filament load, change, manual feed or Z-offset page
    virtual bool unloadPageOpen() = 0;    // the filament change page
    virtual bool confirmationOpen() = 0;  // a two-button dialog

    virtual bool cameraOpen() = 0;
    virtual void takeSnapshot() = 0;  // returns once the snapshot file is written

    virtual void adjustNozzleTarget(int celsius) = 0;
    virtual void adjustPlatformTarget(int celsius) = 0;

    // The installed host (not owned); the application's own until one is installed.
    static PolarHost *instance();
    static void install(PolarHost *host);
};

// The application's host: the main window when it exists, the print job's
// host for temperatures, progress, network and camera, the printing page and
// the dialogs by their instance pointers, and the board link.
class AppPolarHost : public PolarHost {
public:
    bool networkConnected() override;
    void setCloudConnectState(int state) override;
    int cloudConnectState() override;
    int nozzleTemp() override;
    int nozzleTarget() override;
    int bedTemp() override;
    int bedTarget() override;
    float printProgress() override;
    bool printFileIsGx() override;
    int printTimeUsed() override;
    int printFilamentUsed() override;
    int printBuildTime() override;
    QString wifiIp() override;
    QString ethernetIp() override;
    std::string ethernetMac() override;
    bool printPageOpen() override;
    QString printFilePath() override;
    bool machinePageOpen() override;
    bool unloadPageOpen() override;
    bool confirmationOpen() override;
    bool cameraOpen() override;
    void takeSnapshot() override;
    void adjustNozzleTarget(int celsius) override;
    void adjustPlatformTarget(int celsius) override;

    // How long the socket thread waits for the GUI thread's answer. Not time-scaled:
    // it only breaks a deadlock, and a busy GUI thread must not lose a command.
    static constexpr int kGuiAnswerMs = 2000;

private:
    static bool askGuiThread(const std::function<bool()> &question);
    // Kept here while no main window exists; written from the GUI thread (stop)
    // and the socket thread (closed).
    std::atomic<int> m_cloudState{0};
};
