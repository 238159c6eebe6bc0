#pragma once
// The tools menu: network, preheat, settings and the information pages.
#include <QtWidgets/QDialog>

namespace Ui {
class Tools;
}

class Tools : public QDialog {
    Q_OBJECT
public:
    explicit Tools(QWidget *parent = nullptr);
    ~Tools() override;

    static Tools *instTools;
    // The home screen's Tools button: opens the menu once.
    static void openMenu();

public slots:
    void initView();

private slots:
    void on_showCommunication_pressed();
    void on_showPreHeat_pressed();
    void on_showSetting_pressed();
    void on_showAbout_pressed();
    void on_back_pressed();

private:
    Ui::Tools *ui;
};
