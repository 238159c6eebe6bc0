#pragma once
// The network menu: Wi-Fi station, hotspot, Ethernet and the cloud services.
// It changes no setting itself; each screen it opens does its own switching.
#include <QtWidgets/QDialog>

namespace Ui {
class Communicationmode;
}

class Communicationmode : public QDialog {
    Q_OBJECT
public:
    explicit Communicationmode(QWidget *parent = nullptr);
    ~Communicationmode() override;

    // The open menu; set by its opener, cleared by the destructor.
    static Communicationmode *instCommunication;
    // Opens the menu unless one is open.
    static void openMenu();

private slots:
    void on_wifyMode_pressed();
    void on_hotspotMode_pressed();
    void on_ethernetMode_pressed();
    void on_cloudMode_pressed();
    void on_back_pressed();

private:
    Ui::Communicationmode *ui;
};
