#pragma once
// The in-print temperature dialog: steps the nozzle or platform target by
// 1 degree within the heater's range and hands it to the print job on Yes.
#include <QtWidgets/QDialog>

namespace Ui {
class easyAdjustTempDialog;
}
class SerialObject;

class easyAdjustTempDialog : public QDialog {
    Q_OBJECT
public:
    explicit easyAdjustTempDialog(QString kind, QWidget *parent = nullptr);
    ~easyAdjustTempDialog() override;

    static easyAdjustTempDialog *instEasyAdjustTempDialog;

    static constexpr int kNozzleMin = 190;
    static constexpr int kPlatformMin = 30;
    static constexpr int kPlatformMax = 100;

    int value() const { return adjustTemp; }

private slots:
    void on_ok_pressed();
    void on_cancel_pressed();
    void on_extruderTempMinus_pressed();
    void on_extruderTempPlus_pressed();

private:
    void showValue();

    SerialObject *serialObject = nullptr;
    QString tempKind;
    Ui::easyAdjustTempDialog *ui;
    int adjustTemp = 0;
    int adjustTempMax = 0;
    int adjustTempMin = 0;
};
