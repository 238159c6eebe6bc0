#pragma once
// The preheat page: heats the nozzle, the platform or both outside a print.
// Its state is static so that a running preheat outlives the page, the
// filament pages can see it and a starting print can end it.
#include <QtWidgets/QDialog>

namespace Ui {
class Preheat;
}
class QTimer;
class SerialObject;

class Preheat : public QDialog {
    Q_OBJECT
public:
    explicit Preheat(QWidget *parent = nullptr);
    ~Preheat() override;

    static Preheat *instPreheat;
    static int preheatState;  // 1 idle, 0 a preheat keeps the heaters on
    static int preheatSetState;  // 0 nozzle, 1 platform, 2 both, 3 none
    static int extruderSetTemp;
    static int platformSetTemp;
    static int preheatButtonExtruderState;  // 0 ON, 1 OFF
    static int preheatButtonPlatformState;

    static constexpr int kMinSetTemp = 20;
    static constexpr int kMaxPlatformTemp = 100;
    static constexpr int kRepeatMs = 120;

private slots:
    void on_back_pressed();
    void on_extruderTempMinus_pressed();
    void on_extruderTempMinus_released();
    void on_extruderTempPlus_pressed();
    void on_extruderTempPlus_released();
    void on_platformTempMinus_pressed();
    void on_platformTempMinus_released();
    void on_platformTempPlus_pressed();
    void on_platformTempPlus_released();
    void on_start_stop_pressed();
    void displayExtruderAndPlatformTempValue();
    void showOnOff();
    void showStartStop();
    void showExtruderOrPlatformTemp();
    void on_switchExtruder_pressed();
    void on_switchPlatform_pressed();

public:
    void initView();
    void showExtruderPreheatPage();
    void showPlatformPreheatPage();
    void showExtruderAndPlatformPreheatPage();

private:
    bool guard();
    void startRepeat(int mode);
    void stopRepeat();
    // Both heating lines, asked of the board link (the page does not wait).
    void heat(int nozzle, int platform);

    Ui::Preheat *ui;
    SerialObject *serialObject = nullptr;
    int tempAdjustMode = 4;
    QTimer *tempAdjustTimer = nullptr;
    // A release handled while its press still processes events must win.
    bool m_released = false;
};
