#pragma once
// The levelling switch: shows whether printing corrects Z with the nine
// levelling heights, switches it, and while it is on offers the nine-point
// levelling.
#include <QtWidgets/QDialog>

namespace Ui {
class SwitchAutoCalibration;
}

class SwitchAutoCalibration : public QDialog {
    Q_OBJECT
public:
    explicit SwitchAutoCalibration(QWidget *parent = nullptr);
    ~SwitchAutoCalibration() override;

    static SwitchAutoCalibration *instSwitchAutoCalibration;

private slots:
    void on_autoSwitch_pressed();
    void on_start_pressed();
    void on_back_pressed();
    void initLabel();

private:
    void initView();

    Ui::SwitchAutoCalibration *ui;
    int switchOff = 1;
};
