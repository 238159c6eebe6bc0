#pragma once
// The load page: heats the nozzle to the nozzle type's maximum while Z homes,
// waits for filament in the sensor, feeds 330 mm fast and 700 mm slowly, and
// closes itself with the heaters off. The steps run on the GUI thread, one
// tick a second; a tick that asks the board ends when the answer comes, and
// the next tick follows a second after it.
#include "Execute/executereturnhome.h"
#include "UI/filament/filamentsteps.h"

#include <QtWidgets/QWidget>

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

    // The texts of the steps.
    enum Message { HeatingMessage, InsertMessage, BeginLoadingMessage, NewColourMessage };

signals:
    void sig_updateProgress();
    void sig_preheatCompleted();
    void sig_abnormalTemperature();
    void sig_closePage();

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
    void performFilamentFeedingProcess();
    void scheduleTick(int ms = kTickPauseMs);
    // An answer of the board still counts only while the page runs its steps.
    bool stepsGoOn() const { return !closing && !abnormalTemp; }

    Ui::LoadFilament *ui;
    SerialObject *serialObject = nullptr;
    int operationStep = 0;
    int currentTemp = 0;
    int targetTemp = 0;
    bool abnormalTemp = false;
    bool homeDone = false;
    bool homingStarted = false;  // the head may be on the Z end-stop at the top
    bool insertPrompted = false;
    bool closing = false;
};
