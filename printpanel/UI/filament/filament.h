#pragma once
// The filament menu behind the home screen's Filament button: load, change
// and manual feed, each opened once on top of the menu.
#include <QtWidgets/QDialog>

namespace Ui {
class Filament;
}

class Filament : public QDialog {
    Q_OBJECT
public:
    explicit Filament(QWidget *parent = nullptr);
    ~Filament() override;

    static Filament *instFilament;

private slots:
    void on_load_pressed();
    void on_unload_pressed();
    void on_manual_pressed();
    void on_back_pressed();

private:
    Ui::Filament *ui;
};
