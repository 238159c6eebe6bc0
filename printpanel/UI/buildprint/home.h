#pragma once
// The homing page: homes all three axes on request, then declares the homed
// corner to the board and lets the user leave.
#include "Execute/executereturnhome.h"

#include <QtWidgets/QDialog>

namespace Ui {
class Home;
}
class SerialObject;

class Home : public QDialog, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit Home(QWidget *parent = nullptr);
    ~Home() override;

    static Home *instHome;

    void checkReturnHomeDone() override;
    void returnHomeFailed() override;

    // Told when the page closes that the printer is ready again (the maker's
    // cloud client, installed by the main window).
    static void (*printerReady)();

private slots:
    void on_yes_pressed();

private:
    // Homing ended: homed, or the printer did not answer; the user may leave.
    void showEnd(bool homed);
    Ui::Home *ui;
    SerialObject *serialObject = nullptr;
};
