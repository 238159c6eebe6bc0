#pragma once
// The nozzle temperature offset page: how many whole degrees (0 to 30) the
// nozzle runs hotter than the board reads. Next stores it and moves on to the
// nozzle type page.
#include <QtWidgets/QDialog>

namespace Ui {
class NozzleTempCheck;
}

class NozzleTempCheck : public QDialog {
    Q_OBJECT
public:
    explicit NozzleTempCheck(QWidget *parent = nullptr);
    ~NozzleTempCheck() override;

    // Set by the opener, cleared by the destructor.
    static NozzleTempCheck *instNozzleTempCheck;
    static constexpr int kMaxDifferent = 30;

    // Opens the page unless it is open already (the settings menu's entry).
    static void openPage();

private slots:
    void on_TempDifferentMinus_pressed();
    void on_TempDifferentPlus_pressed();
    void on_next_pressed();
    void on_back_pressed();

private:
    void showDifferent();

    Ui::NozzleTempCheck *ui;
    int tempDifferent = 0;
};
