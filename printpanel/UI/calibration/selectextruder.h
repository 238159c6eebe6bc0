#pragma once
// The nozzle type page: which 0.4 mm nozzle is fitted, and so the maximum
// temperature of every nozzle target. The choice is stored as soon as a
// picture is pressed.
#include <QtWidgets/QDialog>

namespace Ui {
class SelectExtruder;
}

class SelectExtruder : public QDialog {
    Q_OBJECT
public:
    explicit SelectExtruder(QWidget *parent = nullptr);
    ~SelectExtruder() override;

    static SelectExtruder *instSelectExtruder;
    static constexpr const char *kNozzle240 = "0.4-240";
    static constexpr const char *kNozzle265 = "0.4-265";

    void initView();

private slots:
    void on_showNozzle1_pressed();
    void on_showNozzle2_pressed();
    void on_complete_pressed();
    void on_back_pressed();

private:
    Ui::SelectExtruder *ui;
};
