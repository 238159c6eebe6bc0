#pragma once
// The camera settings screen: the USB port shared by the camera and a USB
// stick serves the camera during prints (AUTO) or by the user's choice
// (MANUAL). The choice lives in "camera-switch".
#include <QtWidgets/QDialog>

namespace Ui {
class CameraStatus;
}
class QTimer;

class CameraStatus : public QDialog {
    Q_OBJECT
public:
    explicit CameraStatus(QWidget *parent = nullptr);
    ~CameraStatus() override;

    static CameraStatus *instCameraStatus;
    // A press after a switch waits this long for the next one (ms, time-scaled).
    static constexpr int kFastSwitchMs = 3000;

    int manualChoice = 0;  // 0 none, 1 camera, 2 USB stick
    bool fastSwitchFlag = false;

private slots:
    void on_back_pressed();
    void on_autoSwitch_pressed();
    void on_autoButton_pressed();
    void on_manualSwitch_pressed();
    void on_manualButton_pressed();
    void on_manualShowImageCamera_pressed();
    void on_manualShowImageUpan_pressed();
    void showAutoModeUI();
    void showManualModeUI();
    void receiveNoticeNoFindCamera();
    void receiveNoticeOpenCamera();
    void cameraAndUpanFastSwitchTimeout();

private:
    bool cameraOpen() const;
    void showChoice(bool camera);
    void setMark(bool autoMode);

    Ui::CameraStatus *ui;
    QTimer *fastSwitchTimer;
};
