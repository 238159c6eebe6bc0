// The main window's camera: the one camera owner, its power on GPIO 14, the
// opening and closing on a worker of the window and the notices. AUTO mode is
// the printing page's: it asks the window through the print job's host.
#include "UI/mainwindow/mainwindow.h"

#include "Camera/CameraControl.h"
#include "Dialog/onebuttondialog.h"
#include "Files/cameraswitchfile.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/screenstate.h"
#include "gpio/gpio.h"
#include "hotPlug/HotPlug.h"
#include "platform/timescale.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
constexpr const char *kSource = "UI/mainwindow";
constexpr unsigned kPowerOn = 0, kPowerOff = 1;
}  // namespace

std::function<CameraControl *()> MainWindow::cameraMaker;

// Opens and closes the camera one request after the other, so a close asked
// for while an opening still runs is carried out after it, and the camera
// ends closed; an opening still in its power-on wait is given up at once.
// Joined when the window goes.
class CameraSwitcher {
public:
    explicit CameraSwitcher(MainWindow *window) : m_window(window), m_thread([this] { run(); }) {}
    ~CameraSwitcher()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void request(bool open)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(open);
        }
        m_wake.notify_all();
    }
    // True while requests are waiting or one is carried out.
    bool busy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_working || !m_requests.empty();
    }
    // True when the last request, waiting or under way, opens the camera.
    bool openingAsked()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests.empty() ? m_working && m_workingOpen : m_requests.back();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_requests.empty(); });
            if (m_stop)
                return;
            const bool open = m_requests.front();
            m_requests.pop_front();
            m_working = true;
            m_workingOpen = open;
            lock.unlock();
            open ? startCamera() : endCamera();
            lock.lock();
            m_working = false;
        }
    }
    // Waits a scaled time; false when the window is going meanwhile, or, with
    // untilClose, a close has been asked for.
    bool pause(int ms, bool untilClose = false)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(tessaro::scaledMs(ms)), [this, untilClose] {
            return m_stop ||
                   (untilClose && std::find(m_requests.begin(), m_requests.end(), false) != m_requests.end());
        });
    }
    void startCamera()
    {
        qDebug() << kSource << "open camera";
        gpio_control_usb_camera(GPIO_USB_CAMERA, kPowerOn);
        // A close asked for meanwhile wins: the camera is not opened only to be closed.
        if (!pause(MainWindow::kCameraPowerOnMs, true) || m_window->cameraControl == nullptr) {
            gpio_control_usb_camera(GPIO_USB_CAMERA, kPowerOff);
            return;
        }
        if (m_window->cameraControl->openCamera() < 0) {
            gpio_control_usb_camera(GPIO_USB_CAMERA, kPowerOff);
            // The port goes back to the disk.
            FILESNAMESPACE::cameraSwitchFile()->setCameraMode(QStringLiteral("MANUAL"));
            FILESNAMESPACE::cameraSwitchFile()->setCameraSwitch(QStringLiteral("OFF"));
            emit m_window->sig_noticeNoFindCamera();
            return;
        }
        emit m_window->sig_noticeOpenCameraSuccessful();
    }
    void endCamera()
    {
        qDebug() << kSource << "close camera";
        if (m_window->cameraControl != nullptr)
            m_window->cameraControl->closeCamera();
        emit m_window->sig_noticeCloseCameraSuccessful();
        pause(MainWindow::kCameraPowerOffMs);
        gpio_control_usb_camera(GPIO_USB_CAMERA, kPowerOff);
    }

    MainWindow *m_window;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<bool> m_requests;
    bool m_working = false;
    bool m_workingOpen = false;  // what the request under way does
    bool m_stop = false;
    std::thread m_thread;
};

void MainWindow::initCamera()
{
    cameraControl = cameraMaker ? cameraMaker() : new CameraControl();
    // The clouds' snapshots come from this owner.
    setSnapshotCameraControl(cameraControl);
    usbCameraIconState = 2;
    cameraSwitcher = new CameraSwitcher(this);
    connect(this, &MainWindow::sig_noticeNoFindCamera, this, &MainWindow::noFindCamera, Qt::QueuedConnection);
    // Disk events follow the port: the hot-plug monitor asks whether a print page is open.
    // (Asked on the hot-plug thread: it reads the published state, not the page pointer.)
    HotPlug::printScreenOpen = [] { return screenstate::current().printPageOpen; };
}

void MainWindow::stopCamera()
{
    delete cameraSwitcher;  // finishes the request under way, then joins
    cameraSwitcher = nullptr;
    HotPlug::printScreenOpen = nullptr;
    setSnapshotCameraControl(nullptr);
    delete cameraControl;
    cameraControl = nullptr;
}

void MainWindow::openCamera()
{
    usbCameraIconState = 1;
    if (cameraSwitcher)
        cameraSwitcher->request(true);
    else
        qDebug() << kSource << "create pthread error";
}

bool MainWindow::cameraOpenOrOpening()
{
    return (cameraControl != nullptr && cameraControl->getCameraOpenStatus()) ||
           (cameraSwitcher != nullptr && cameraSwitcher->openingAsked());
}

void MainWindow::closeCamera()
{
    usbCameraIconState = 2;
    if (cameraSwitcher)
        cameraSwitcher->request(false);
}

void MainWindow::noFindCamera()
{
    usbCameraIconState = 2;
    // One notice: an open one takes the text instead of a second one appearing.
    dialogOneButtonShow(QString(), tr("No camera found"));
}
