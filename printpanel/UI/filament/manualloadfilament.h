#pragma once
// The manual feed page: heats the nozzle to the nozzle type's maximum while
// Z homes, then feeds chosen lengths until the extruder has stood still for
// about five minutes. Its steps run on the GUI thread, one tick a second; the
// feeding step's "M121" is asked, and the tick ends when its answer comes.
#include "Execute/executereturnhome.h"
#include "UI/filament/filamentsteps.h"

#include <QtWidgets/QWidget>

namespace Ui {
class ManualLoadFilament;
}
class SerialObject;

class ManualLoadFilament : public QWidget, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit ManualLoadFilament(QWidget *parent = nullptr);
    ~ManualLoadFilament() override;

    static ManualLoadFilament *instManualLoadFilament;

    static constexpr int kTickMs = 1000;
    static constexpr int kIdleTicks = 300;
    static constexpr int kAbnormalTemp = filamentsteps::kAbnormalTemp;
    static constexpr int kCloseDelayMs = 500;

    void checkReturnHomeDone() override;

    int step() const { return operationStep; }
    int countdown() const { return idleCountdown; }

signals:
    void sig_updateProgress();
    void sig_preheatCompleted();
    void sig_abnormalTemperature();
    void sig_showFilamentSelectPage();
    void sig_enableLoadBtn();
    void sig_closePage();

private slots:
    void updatePreheatProgress();
    void preheatCompleted();
    void abnormalTemperature();
    void showFilamentSelectPage();
    void enableLoadBtn();
    void closePage();
    void performingManualLoadOperations();
    void performManualFilamentFeedingProcess();
    void closeOperation();
    void on_load_pressed();
    void on_selectOne_pressed();
    void on_selectTwo_pressed();
    void on_selectThree_pressed();
    void on_back_pressed();

private:
    void choose(int length);
    void showTemperatures(int current, int target);
    void scheduleTick();
    void stillCheck(bool still);

    Ui::ManualLoadFilament *ui;
    int operationStep = 0;
    SerialObject *serialObject = nullptr;
    bool abnormalTemp = false;
    bool homeDone = false;
    bool homingStarted = false;  // the head may be on the Z end-stop at the top
    bool loadEnabled = true;
    int currentTemp = 0;
    int feedLength = 100;
    int idleCountdown = 0;
    int targetTemp = 0;
    bool closing = false;
};
