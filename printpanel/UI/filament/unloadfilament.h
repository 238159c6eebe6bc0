#pragma once
// The change page: heats the nozzle to the nozzle type's maximum, pushes a
// little and pulls the old filament out, waits for the new one, feeds it
// 330 mm fast and 700 mm slowly, and closes itself with the heaters off. The
// steps run on the GUI thread, one tick a second; a tick that asks the board
// ends when the answer comes.
#include "UI/filament/filamentsteps.h"

#include <QtWidgets/QWidget>

namespace Ui {
class UnloadFilament;
}
class SerialObject;

class UnloadFilament : public QWidget {
    Q_OBJECT
public:
    explicit UnloadFilament(QWidget *parent = nullptr);
    ~UnloadFilament() override;

    static UnloadFilament *instUnloadFilament;

    static constexpr int kTickPauseMs = 1000;
    static constexpr int kAbnormalTemp = filamentsteps::kAbnormalTemp;
    static constexpr int kCloseDelayMs = 500;

    int step() const { return operationStep; }

    enum Message { HeatingMessage, UnloadingMessage, PullOutMessage, NewColourMessage };

signals:
    void sig_updateProgress();
    void sig_preheatCompleted();
    void sig_unloadFilamentCompleted();
    void sig_abnormalTemperature();
    void sig_closePage();

private slots:
    void updatePreheatProgress();
    void preheatCompleted();
    void unloadFilamentCompleted();
    void abnormalTemperature();
    void closePage();
    void closeOperation();
    void on_close_pressed();
    void on_ok_pressed();
    void showTemperatures(int current, int target);
    void showMessage(int message);

private:
    void performChangeFilamentProcess();
    void scheduleTick();
    bool confirmCancel(bool stopping);
    bool stepsGoOn() const { return !closing && !abnormalTemp; }

    Ui::UnloadFilament *ui;
    SerialObject *serialObject = nullptr;
    int operationStep = 0;
    int currentTemp = 0;
    bool abnormalTemp = false;
    bool filamentInserted = false;
    bool askingSensor = false;
    bool closing = false;
    int targetTemp = 0;
};
