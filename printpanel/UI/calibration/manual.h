#pragma once
// The jog page: while an arrow is held its axis runs towards its far end; the
// release (or the 5 s safety stop) stops it with "M112" and the position is
// read back.
#include <QtWidgets/QDialog>

class QTimer;
class SerialObject;

namespace Ui {
class Manual;
}

class Manual : public QDialog {
    Q_OBJECT
public:
    explicit Manual(QWidget *parent = nullptr);
    ~Manual() override;

    static Manual *instManual;
    static constexpr int kSafetyStopMs = 5000;

    // Opens the page unless it is open already (the settings menu has marked
    // the machine busy before).
    static void openPage();

private slots:
    void on_Xp_pressed();
    void on_Xp_released();
    void on_Xm_pressed();
    void on_Xm_released();
    void on_Yp_pressed();
    void on_Yp_released();
    void on_Ym_pressed();
    void on_Ym_released();
    void on_Zp_pressed();
    void on_Zp_released();
    void on_Zm_pressed();
    void on_Zm_released();
    void on_back_pressed();
    void timerOut();
    void showCoordinate();

private:
    void startMove(const char *slot, const QString &axisPart, int feed);
    void stopMove(const char *slot);
    void send(const QString &code);
    void check(const QString &code);

    Ui::Manual *ui;
    SerialObject *serialObject = nullptr;
    QTimer *safetyTimer = nullptr;
};
