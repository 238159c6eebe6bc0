#pragma once
// The load page: heats the nozzle to the nozzle type's maximum while Z homes,
// waits for filament in the sensor, feeds 330 mm fast and 700 mm slowly, and
// closes itself with the heaters off. The steps run on a worker thread.
#include "Execute/executereturnhome.h"
#include "UI/filament/filamentsteps.h"
#include "UI/filament/stepworker.h"

#include <QtWidgets/QWidget>
#include <atomic>

namespace Ui {
class LoadFilament;
}
class SerialObject;

class LoadFilament : public QWidget, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit LoadFilament(QWidget *parent = nullptr);
    ~LoadFilament() override;

    static LoadFilament *instLoadFilament;

    static constexpr int kTickPauseMs = 1000;
    static constexpr int kInsertedPauseMs = 2000;
    static constexpr int kAbnormalTemp = filamentsteps::kAbnormalTemp;
    static constexpr int kCloseDelayMs = 500;

    void checkReturnHomeDone() override;
    int step() const { return operationStep; }

    // The texts the worker asks the GUI thread to show.
    enum Message { HeatingMessage, InsertMessage, BeginLoadingMessage, NewColourMessage };

signals:
    void sig_updateProgress();
    void sig_preheatCompleted();
    void sig_abnormalTemperature();
    void sig_closePage();
    void sig_showTemperatures(int current, int target);
    void sig_showMessage(int message);

private slots:
    void updatePreheatProgress();
    void preheatCompleted();
    void abnormalTemperature();
    void closePage();
    void performingLoadOperations();
    void closeOperation();
    void on_close_pressed();
    void showTemperatures(int current, int target);
    void showMessage(int message);

private:
    int performFilamentFeedingProcess();

    Ui::LoadFilament *ui;
    SerialObject *serialObject = nullptr;
    StepWorker operationThread;
    std::atomic<int> operationStep{0};
    std::atomic<int> currentTemp{0};
    std::atomic<int> targetTemp{0};
    std::atomic<bool> abnormalTemp{false};
    std::atomic<bool> homeDone{false};
    bool insertPrompted = false;  // worker only
    bool closing = false;
};
