#pragma once
// What the print job needs of the rest of the application, as small seams:
// the main window's machine state and getters (PrintJobHost), the reports to
// the cloud clients (PrintJobReports) and the filament and temperature pages
// reached from a print (PrintJobPages). The main window installs its own; until
// it does, a host that asks the board directly serves the screens.
#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>
#include <functional>
#include <mutex>

class SerialObject;

class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    // The main window's machineStatus and moveMode.
    virtual void setMachineState(int machineStatus, int moveMode) = 0;
    virtual int machineStatus() const = 0;
    virtual int moveMode() const = 0;

    // Temperatures in whole degrees. The nozzle's current temperature and target
    // are the board's plus the nozzle offset while it has a target (what the
    // file asked for), the board's reading and 0 without one.
    virtual int getCurrentExtruderTemp() = 0;
    virtual int getCurrentPlatformTemp() = 0;
    virtual int getTargetExtruderTemp() = 0;
    virtual int getTargetPlatformTemp() = 0;
    virtual float getPrintProgressValue() = 0;
    // True when filament is present ("M113").
    virtual bool filamentCheckStatu() = 0;
    virtual bool getNetworkConnectedStatus() = 0;

    // Print statistics handed to the main window.
    virtual void setPrintBuildTime(int seconds) = 0;
    virtual void setPrintTimeUsed(int seconds) = 0;
    virtual void setPrintFilamentUsed(int millimetres) = 0;
    virtual void setprintFileIsGxFile(bool gx) = 0;

    // The camera, owned by the main window; without one these do nothing.
    virtual bool getCameraOpenStatus() { return false; }
    // Open, or still in its opening (the power-on wait).
    virtual bool cameraOpenOrOpening() { return getCameraOpenStatus(); }
    virtual void openCamera() {}
    virtual void closeCamera() {}

    // The installed host; a ChannelPrintJobHost on the board link until one is installed.
    static PrintJobHost *instance();
    // Installs a host (not owned); null returns to the built-in one.
    static void install(PrintJobHost *host);
};

// The built-in host: temperatures and targets from "M105" (with the same
// meaning as the main window's, the nozzle offset added back), filament from
// "M113", state kept in itself, camera and network absent.
class ChannelPrintJobHost : public PrintJobHost {
public:
    explicit ChannelPrintJobHost(SerialObject *channel = nullptr);

    void setMachineState(int machineStatus, int moveMode) override;
    int machineStatus() const override { return m_machineStatus.load(); }
    int moveMode() const override { return m_moveMode.load(); }
    int getCurrentExtruderTemp() override;
    int getCurrentPlatformTemp() override;
    int getTargetExtruderTemp() override;
    int getTargetPlatformTemp() override;
    float getPrintProgressValue() override;
    bool filamentCheckStatu() override;
    bool getNetworkConnectedStatus() override { return false; }
    void setPrintBuildTime(int seconds) override { m_buildTime = seconds; }
    void setPrintTimeUsed(int seconds) override { m_timeUsed = seconds; }
    void setPrintFilamentUsed(int millimetres) override { m_filamentUsed = millimetres; }
    void setprintFileIsGxFile(bool gx) override { m_gx = gx; }

    // The four temperatures of one reply, as one group.
    struct Temperatures {
        int nozzle = 0, nozzleTarget = 0, bed = 0, bedTarget = 0;
    };
    Temperatures temperatures();

private:
    SerialObject *channel();
    // Asks the board for "M105" when the cache is older than the poll interval
    // and no other thread is asking already; returns the cache.
    Temperatures refresh();

    // The screens, the cloud report threads and the LAN threads all ask this host.
    std::atomic<SerialObject *> m_channel;
    std::atomic<int> m_machineStatus{0};
    std::atomic<int> m_moveMode{0};
    std::mutex m_cacheMutex;  // the cache below: temperatures, poll time, filament
    Temperatures m_cache;
    qint64 m_lastPollMs = -1;
    bool m_filamentPresent = true;
    std::atomic<int> m_buildTime{0}, m_timeUsed{0}, m_filamentUsed{0};
    std::atomic<bool> m_gx{false};
    // The board is asked through the board link; its answers come back here (on
    // the GUI thread), and the getters give the last reading meanwhile.
    QObject m_answers;
    std::atomic<bool> m_temperatureAsked{false};
    std::atomic<bool> m_filamentAsked{false};
};

// The job's steps as the three cloud clients hear of them. Nothing is reported
// until the main window installs its reports.
class PrintJobReports {
public:
    virtual ~PrintJobReports() = default;
    virtual void started(const QString &path) = 0;   // file accepted
    virtual void refused() = 0;                      // file refused (code 3)
    virtual void pauseRequested() = 0;               // pause before streaming
    virtual void paused() = 0;                       // pause completed, head parked
    virtual void resumed() = 0;                      // resume before streaming
    virtual void cancelled() = 0;                    // cancel done
    virtual void completed() = 0;                    // printed to the end, parked
    virtual void failed(const QString &reason) = 0;  // the print loop ended with an error

    static PrintJobReports *instance();
    static void install(PrintJobReports *reports);
};

// The filament pages and the temperature adjustment, which belong to the
// machine-operation screens; an empty hook means the page is not available.
struct PrintJobPages {
    std::function<bool()> changeFilamentOpen;       // the change-filament page is open
    std::function<void()> openChangeFilament;
    std::function<bool()> pausePromptOpen;          // the "pause first" prompt is open
    std::function<void()> openPausePrompt;
    std::function<void()> closePausePrompt;
    std::function<bool()> tempAdjustOpen;           // the adjustment dialog is open
    std::function<void(const QString &kind)> openTempAdjust;  // "Nozzle" or "Platform"
    std::function<void()> closeTempAdjust;
    std::function<void()> preheatIdle;             // the preheat page's state back to idle

    static PrintJobPages &instance();
};

// The busy mark of the service pages that move the machine (homing, jog,
// levelling, the extruder and Z offset pages). The settings menu marks an idle
// machine busy (1, 1) before it opens one, and the page's closing gives the
// mark back. A mark never replaces another state (a running print keeps its
// own), and a page opened without one clears nothing when it goes.
namespace servicebusy {
// True when the machine was idle and is now marked busy by the menu.
bool mark();
// A service page's closing: tells the cloud the printer is ready
// (`Home::printerReady`), then back to idle (0, 0) when the menu's mark is
// held and is still the state.
void release();
}  // namespace servicebusy
