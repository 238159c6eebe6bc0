#pragma once
// The settings menu: twelve round buttons on three pages. Nine open other
// screens; three are the switches of filament detection, the case light and
// the buzzer, kept in their settings files.
#include <QtWidgets/QDialog>

namespace Ui {
class Setting;
}
class QToolButton;
class SerialObject;

class Setting : public QDialog {
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);
    ~Setting() override;

    static Setting *instSetting;
    static constexpr int kPageCount = 3;

    int currentPage = 0;
    int filamentCheckState = 2;  // 1 on, 2 off
    bool ledOn = false;
    bool buzzerOn = false;

public slots:
    void updateDisplayLabel();
    void initView();

private slots:
    void displayWhichPage();
    void on_showPrinterStatus_pressed();
    void on_showLanguage_pressed();
    void on_showCalibration_pressed();
    void on_showHome_pressed();
    void on_showManualControl_pressed();
    void on_showCameraStatus_pressed();
    void on_showFilamentDetection_pressed();
    void on_showLedStatus_pressed();
    void on_showBuzzerStatus_pressed();
    void on_showFactorySettings_pressed();
    void on_showUpgrade_pressed();
    void on_showExtruder_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_back_pressed();

private:
    void markBusy();
    void setSwitchIcon(QToolButton *button, const char *picture);
    void setArrows();
    void switchLight();

    Ui::Setting *ui;
    SerialObject *serialObject = nullptr;
};
