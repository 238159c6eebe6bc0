#pragma once
// The change page: heats the nozzle to the nozzle type's maximum, pushes a
// little and pulls the old filament out, waits for the new one, feeds it
// 330 mm fast and 700 mm slowly, and closes itself with the heaters off. The
// steps run on a worker thread.
#include "UI/filament/filamentsteps.h"
#include "UI/filament/stepworker.h"

#include <QtWidgets/QWidget>
#include <atomic>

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
    void sig_showTemperatures(int current, int target);
    void sig_showMessage(int message);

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
    int performChangeFilamentProcess();
    bool confirmCancel(bool stopping);

    Ui::UnloadFilament *ui;
    SerialObject *serialObject = nullptr;
    std::atomic<int> operationStep{0};
    StepWorker operationThread;
    std::atomic<int> currentTemp{0};
    std::atomic<bool> abnormalTemp{false};
    std::atomic<bool> filamentInserted{false};
    bool closing = false;
    std::atomic<int> targetTemp{0};
};
