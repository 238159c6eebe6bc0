#pragma once
// The single-point Z offset: after a homing the nozzle stands over the
// platform centre at Z 0; the user steps it until it just touches, and the
// offset is stored for every later homing.
#include "Execute/executereturnhome.h"

#include <QtWidgets/QDialog>

class QTimer;
class SerialObject;

namespace Ui {
class ExtruderCalibration;
}

class ExtruderCalibration : public QDialog, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit ExtruderCalibration(QWidget *parent = nullptr);
    ~ExtruderCalibration() override;

    static ExtruderCalibration *instExtruderCalibration;

    // Opens the page unless it is open already; the opener marks the machine busy.
    static void openPage();

    void checkReturnHomeDone() override;
    // The homing gave up (the board stopped answering or an end-stop never
    // reported): the page offers only its exit.
    void returnHomeFailed() override;

    // A move or homing not finished within this time (scaled) is stopped.
    static constexpr int kWaitBoundMs = 120000;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void checkMove();
    void on_Zp_pressed();
    void on_Zm_pressed();
    void on_ok_pressed();
    void on_back_pressed();

private:
    void showUI();
    void hiddenUI();
    void extruderCalibrationDone();
    void adjust(int direction);
    void moveStuck();
    void moveFinished();
    void startHoming();
    void updateArrows();
    void send(const QString &code);
    void check(const QString &code);

    Ui::ExtruderCalibration *ui;
    SerialObject *serialObject = nullptr;
    int homingPhase = 0;
    float zPosition = 0;
    float shownOffset = 0;
    bool offsetSaved = false;
    // The wait for a move or a homing, bounded by time.
    enum class Wait { None, Move, Homing };
    Wait waiting = Wait::None;
    QTimer *waitBound = nullptr;
    bool noticeShown = false;
};
