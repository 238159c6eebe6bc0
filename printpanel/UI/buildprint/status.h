#pragma once
// The status page: nozzle and platform temperatures and the filament state,
// refreshed every second, and the head's position read once at opening.
#include <QtWidgets/QDialog>

namespace Ui {
class Status;
}
class SerialObject;

class Status : public QDialog {
    Q_OBJECT
public:
    explicit Status(QWidget *parent = nullptr);
    ~Status() override;

    static Status *instStatus;

    // X, Y and Z of a position reply ("ok X:10.5 Y:-3 Z:0.2 ..."), read by the
    // board-protocol module; missing or bad axes read 0.
    struct Position {
        double x, y, z;
    };
    static Position parsePosition(const QString &reply);

    static constexpr int kRefreshMs = 1000;

public slots:
    void showTemperature();
    void showCoordinate();

private slots:
    void on_back_pressed();

private:
    Ui::Status *ui;
    SerialObject *serialObject;
};
