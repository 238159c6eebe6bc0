// The main window as the print job's host.
#include "UI/buildprint/mainwindowhost.h"

#include "Camera/CameraControl.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/mainwindow/mainwindow.h"

namespace {

// Forwards each call of the host interface to the window and keeps no copy of the values, so
// readers get the window's state as it is at that moment. The window is held by a plain pointer
// and not owned; it must outlive this object.
class MainWindowPrintJobHost : public PrintJobHost {
public:
    explicit MainWindowPrintJobHost(MainWindow *window) : m_window(window) {}

    void setMachineState(int machineStatus, int moveMode) override
    {
        m_window->machineStatus = machineStatus;
        m_window->moveMode = moveMode;
    }
    int machineStatus() const override { return m_window->machineStatus; }
    int moveMode() const override { return m_window->moveMode; }
    int getCurrentExtruderTemp() override { return m_window->getCurrentExtruderTemp(); }
    int getCurrentPlatformTemp() override { return m_window->getCurrentPlatformTemp(); }
    int getTargetExtruderTemp() override { return m_window->getTargetExtruderTemp(); }
    int getTargetPlatformTemp() override { return m_window->getTargetPlatformTemp(); }
    float getPrintProgressValue() override { return m_window->getPrintProgressValue(); }
    bool filamentCheckStatu() override { return m_window->filamentCheckStatu(); }
    bool getNetworkConnectedStatus() override { return m_window->getNetworkConnectedStatus(); }
    void setPrintBuildTime(int seconds) override { m_window->setPrintBuildTime(seconds); }
    void setPrintTimeUsed(int seconds) override { m_window->setPrintTimeUsed(seconds); }
    void setPrintFilamentUsed(int millimetres) override { m_window->setPrintFilamentUsed(millimetres); }
    void setprintFileIsGxFile(bool gx) override { m_window->setprintFileIsGxFile(gx); }
    // The window's camera owner: the services read its state from their threads.
    bool getCameraOpenStatus() override
    {
        // The window may have no camera object, which is reported as a closed camera. The pointer
        // is read once, so the test and the call use the same object.
        CameraControl *camera = m_window->cameraControl;
        return camera != nullptr && camera->getCameraOpenStatus();
    }
    // The printing page's AUTO mode switches the camera through the window (GUI thread).
    bool cameraOpenOrOpening() override { return m_window->cameraOpenOrOpening(); }
    void openCamera() override { m_window->openCamera(); }
    void closeCamera() override { m_window->closeCamera(); }

private:
    MainWindow *m_window;
};

}  // namespace

// Connects both directions: the printing screens reach the window through the installed host, and
// the window learns through its probe whether a printing page exists.
void wirePrintJobToMainWindow(MainWindow *window)
{
    // Lives with the process, as the window does.
    static MainWindowPrintJobHost *host = nullptr;
    delete host;
    // PrintJobHost::install stores just the pointer and takes no ownership, which is why the
    // static variable above keeps the object.
    host = new MainWindowPrintJobHost(window);
    PrintJobHost::install(host);
    // The probe captures nothing and looks at the instance pointer on each call, so it follows the
    // page as it opens and closes without being installed again.
    MainWindow::printPageOpen = [] { return BuildPrint::instBuildPrint != nullptr; };
}
