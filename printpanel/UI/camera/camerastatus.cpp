// The camera settings screen.
#include "UI/camera/camerastatus.h"

#include "Camera/CameraControl.h"
#include "Execute/onetimesclicked.h"
#include "Files/cameraswitchfile.h"
#include "UI/mainwindow/mainwindow.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "ui_camerastatus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/camerastatus";

QString pictureStyle(const char *picture)
{
    return QStringLiteral("QToolButton{background-image: url(%1%2);background-repeat: no-repeat;"
                          "background-position: center;border-radius:0px;border:0px;}")
        .arg(ICON_PATH, QLatin1String(picture));
}

FILESNAMESPACE::CCameraSwitchFile *settings() { return FILESNAMESPACE::cameraSwitchFile(); }
MainWindow *mainWindow() { return MainWindow::instMainWindow; }
}  // namespace

CameraStatus *CameraStatus::instCameraStatus = nullptr;

CameraStatus::CameraStatus(QWidget *parent) : QDialog(parent), ui(new Ui::CameraStatus)
{
    qDebug() << kSource << "CameraStatus";
    ui->setupUi(this);
    // close() also deletes the page, so on_back_pressed() ends in the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(240, 290);
    move(0, 30);
    setWindowBackground(this);
    ui->autoShowWidget->move(0, 100);
    ui->manualShowWidget->move(0, 100);
    // The stick is drawn as chosen while manualChoice is still 0, so a first press on either
    // picture counts as a new choice.
    ui->manualShowImageCamera->setStyleSheet(pictureStyle("manualCameraNO.png"));
    ui->manualShowImageUpan->setStyleSheet(pictureStyle("manualUpanYES.png"));

    fastSwitchTimer = new QTimer(this);
    fastSwitchTimer->start(static_cast<int>(tessaro::scaledMs(kFastSwitchMs)));
    fastSwitchTimer->stop();
    fastSwitchFlag = false;

    // A mode that is neither AUTO nor MANUAL leaves both panels where they were placed above and
    // sets no mark. MANUAL can open the camera while the page is still being built.
    const QString mode = settings()->getCameraMode();
    if (mode == QLatin1String("AUTO")) {
        manualChoice = 0;
        showAutoModeUI();
    } else if (mode == QLatin1String("MANUAL")) {
        showManualModeUI();
    }
    if (MainWindow *w = mainWindow()) {
        connect(w, &MainWindow::sig_noticeOpenCameraSuccessful, this, &CameraStatus::receiveNoticeOpenCamera);
        // A closed camera and a missing one end in the same slot: the choice goes back to the
        // stick.
        connect(w, &MainWindow::sig_noticeCloseCameraSuccessful, this, &CameraStatus::receiveNoticeNoFindCamera);
        connect(w, &MainWindow::sig_noticeNoFindCamera, this, &CameraStatus::receiveNoticeNoFindCamera);
    }
    connect(fastSwitchTimer, &QTimer::timeout, this, &CameraStatus::cameraAndUpanFastSwitchTimeout);
}

CameraStatus::~CameraStatus()
{
    qDebug() << kSource << "~CameraStatus";
    fastSwitchTimer->stop();  // a pending switch is dropped
    if (instCameraStatus == this)
        instCameraStatus = nullptr;
    delete ui;
}

// False also when the main window or its camera control does not exist. A true result therefore
// proves that mainWindow() is not null, and callers that got true use it without a further test.
bool CameraStatus::cameraOpen() const
{
    MainWindow *w = mainWindow();
    return w != nullptr && w->cameraControl != nullptr && w->cameraControl->getCameraOpenStatus();
}

void CameraStatus::setMark(bool autoMode)
{
    ui->autoSwitch->setIcon(QIcon(ICON_PATH + (autoMode ? "camera_select_c.png" : "camera_select.png")));
    ui->manualSwitch->setIcon(QIcon(ICON_PATH + (autoMode ? "camera_select.png" : "camera_select_c.png")));
}

void CameraStatus::showChoice(bool camera)
{
    ui->manualShowImageCamera->setStyleSheet(pictureStyle(camera ? "manualCameraYES.png" : "manualCameraNO.png"));
    ui->manualShowImageUpan->setStyleSheet(pictureStyle(camera ? "manualUpanNO.png" : "manualUpanYES.png"));
}

// The panel opens under its own row: the AUTO row at 0, its panel at 50 and the MANUAL row pushed
// down to 185. Only the display changes here; storing the mode and closing the camera is left to
// on_autoSwitch_pressed().
void CameraStatus::showAutoModeUI()
{
    ui->autoShowWidget->show();
    ui->manualShowWidget->hide();
    ui->autoSelectWidget->move(0, 0);
    ui->autoShowWidget->move(0, 50);
    ui->manualSelectWidget->move(0, 185);
    setMark(true);
}

// Both rows sit together at 0 and 50 with the manual panel below them at 100. The stored switch
// then decides the choice; a text other than ON or OFF leaves manualChoice and the pictures as
// they were.
void CameraStatus::showManualModeUI()
{
    ui->autoShowWidget->hide();
    ui->manualShowWidget->show();
    ui->autoSelectWidget->move(0, 0);
    ui->manualSelectWidget->move(0, 50);
    ui->manualShowWidget->move(0, 100);
    setMark(false);
    // Pending events are handled here, so the new layout can be drawn before openCamera() runs.
    // Slots of this page can also run inside this call.
    QCoreApplication::processEvents();
    const QString camera = settings()->getCameraSwitch();
    if (camera == QLatin1String("ON")) {
        manualChoice = 1;
        if (!cameraOpen() && mainWindow() != nullptr)
            mainWindow()->openCamera();
        showChoice(true);
    } else if (camera == QLatin1String("OFF")) {
        manualChoice = 2;
        showChoice(false);
    }
}

// The stored ON or OFF is not written here, so a later return to MANUAL finds the last manual
// choice again.
void CameraStatus::on_autoSwitch_pressed()
{
    settings()->setCameraMode(QStringLiteral("AUTO"));
    if (cameraOpen())
        mainWindow()->closeCamera();
    showAutoModeUI();
}

void CameraStatus::on_autoButton_pressed()
{
    qDebug() << kSource << "on_autoButton_pressed";
    // A press that the guard refuses changes neither the mode nor the camera.
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")))
        return;
    on_autoSwitch_pressed();
}

void CameraStatus::on_manualSwitch_pressed()
{
    settings()->setCameraMode(QStringLiteral("MANUAL"));
    showManualModeUI();
}

void CameraStatus::on_manualButton_pressed()
{
    qDebug() << kSource << "on_manualButton_pressed";
    on_manualSwitch_pressed();
}

// The first press acts at once and sets fastSwitchFlag; while it is set, a press only records the
// choice and restarts the timer. Unscaled example: camera at 0 s, stick at 1 s, camera at 2 s. The
// timer fires at 5 s, finds choice 1 with the camera open, and switches nothing.
void CameraStatus::on_manualShowImageCamera_pressed()
{
    qDebug() << kSource << "on_manualShowImageCamera_pressed";
    // The choice is recorded before the early returns below, because the timeout acts on the
    // latest one.
    if (manualChoice != 1) {
        manualChoice = 1;
        showChoice(true);
    }
    // start() on a running timer begins the wait again, so the timeout follows the last press of a
    // quick series. A press that may act at once stops the timer just below.
    fastSwitchTimer->start(static_cast<int>(tessaro::scaledMs(kFastSwitchMs)));
    if (fastSwitchFlag)
        return;  // the switch waits for the timer
    fastSwitchTimer->stop();
    if (cameraOpen())
        return;
    // The flag outlasts this press. With the timer stopped, it is cleared only after a further
    // press has started the timer and that has run out.
    fastSwitchFlag = true;
    settings()->setCameraSwitch(QStringLiteral("ON"));
    mainWindow()->openCamera();
}

// Mirror of the camera picture's handler: it closes the camera, and does nothing more than show
// the choice when the camera is not open.
void CameraStatus::on_manualShowImageUpan_pressed()
{
    qDebug() << kSource << "on_manualShowImageUpan_pressed";
    if (manualChoice != 2) {
        manualChoice = 2;
        showChoice(false);
    }
    fastSwitchTimer->start(static_cast<int>(tessaro::scaledMs(kFastSwitchMs)));
    if (fastSwitchFlag)
        return;
    fastSwitchTimer->stop();
    if (!cameraOpen())
        return;
    fastSwitchFlag = true;
    settings()->setCameraSwitch(QStringLiteral("OFF"));
    mainWindow()->closeCamera();
}

// Carries out the last choice of a quick series, and only if the camera's state differs from it;
// the file is written in that case alone. The flag stays clear afterwards, so the next press acts
// at once again.
void CameraStatus::cameraAndUpanFastSwitchTimeout()
{
    qDebug() << kSource << "cameraAndUpanFastSwitchTimeout";
    fastSwitchFlag = false;
    fastSwitchTimer->stop();
    if (manualChoice == 1 && !cameraOpen()) {
        settings()->setCameraSwitch(QStringLiteral("ON"));
        mainWindow()->openCamera();
    }
    if (manualChoice == 2 && cameraOpen()) {
        settings()->setCameraSwitch(QStringLiteral("OFF"));
        mainWindow()->closeCamera();
    }
}

void CameraStatus::receiveNoticeOpenCamera() { showChoice(true); }

void CameraStatus::receiveNoticeNoFindCamera()
{
    // Resetting the choice makes the next press on the camera picture count as a new one. The
    // stored switch is not touched.
    manualChoice = 2;
    showChoice(false);
}

void CameraStatus::on_back_pressed()
{
    qDebug() << kSource << "on_back_pressed";
    close();
}
