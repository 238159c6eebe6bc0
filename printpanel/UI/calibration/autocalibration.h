#pragma once
// Nine-point levelling: after a homing the nozzle visits the nine grid points
// (centre first) at their stored heights; the user lowers or raises it until
// it just touches and each height is stored at once. After the ninth point the
// levelling correction of printing is switched on. The centre-only method
// shifts the whole mesh by the centre's change.
#include "Execute/executereturnhome.h"
#include "src/Mutex.h"

#include <QtWidgets/QDialog>

class QTimer;
class SerialObject;

namespace Ui {
class AutoCalibration;
}

enum calibration_level_method { level_centre_only = 0, level_nine_points = 1 };

class AutoCalibration : public QDialog, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit AutoCalibration(calibration_level_method method, QWidget *parent = nullptr);
    ~AutoCalibration() override;

    static AutoCalibration *instAutoCalibration;

    // Opens the nine-point page unless it is open already.
    static void openPage();

    void checkReturnHomeDone() override;
    // The homing gave up (the board stopped answering or an end-stop never
    // reported): the page offers only its exit.
    void returnHomeFailed() override;

    // A move or homing that has not finished within this time (scaled) is
    // stopped and the page offers only its exit.
    static constexpr int kWaitBoundMs = 120000;
    static constexpr int kFirstPollMs = 2000;
    static constexpr int kPollMs = 1000;
    static constexpr int kSettleMs = 1000;
    static constexpr int kCompletedMs = 3000;
    // The first point's XY line per grid point (index 1..9).
    static const char *const kPointMoves[10];

    int step() const { return levelStep; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_Zp_pressed();
    void on_Zm_pressed();
    void on_ok_pressed();
    void on_back_pressed();
    void checkMove();

private:
    void handleOk();
    void adjust(int direction);
    void showUI();
    void hiddenUI();
    void showWaitingWindows();
    void closeWaitingWindows();
    void extruderCalibrationDone();
    void saveAllPointValue();
    void getMaximumDeviation();
    void finalHoming();
    void goToPoint(int point);
    void startPolling(int firstMs);
    void startHoming();
    void moveFinished();
    void moveStuck();
    void showOffset();
    void updateArrows();
    void send(const QString &code);
    void check(const QString &code);

    calibration_level_method method;
    Ui::AutoCalibration *ui;
    int levelStep = 0;
    SerialObject *serialObject = nullptr;
    bool centreSaved = false;
    float referenceHeight = 0;
    float shownOffset = 0;
    float zPosition = 0;
    ztsdk::Mutex okMutex;
    bool controlsHidden = false;
    // The wait for a move or a homing: bounded by time, not by polls, since
    // one exchange with a silent board takes seconds.
    enum class Wait { None, Move, Homing };
    Wait waiting = Wait::None;
    QTimer *waitBound = nullptr;
    bool noticeShown = false;
};
