#pragma once
// The Ethernet screen: opening it makes the wired port the printer's network
// (settings, mode, radio off, and a wired WAN when the port has no address),
// then shows the port's address or asks for the cable, re-checking every 2 s.
#include <QtWidgets/QDialog>

#include <atomic>
#include <memory>

namespace Ui {
class Ethernet;
}

class Ethernet : public QDialog {
    Q_OBJECT
public:
    explicit Ethernet(QWidget *parent = nullptr);
    ~Ethernet() override;

    static Ethernet *instEthernet;
    static constexpr int kConfigureDelayMs = 100;
    static constexpr int kFirstCheckMs = 500;
    static constexpr int kCheckEveryMs = 2000;

    // An address text counts when it has 6 to 15 characters.
    static bool addressKnown(const QString &ip);

public slots:
    void connectedEthernet();
    void changeConnectedStatus();

private slots:
    void on_back_pressed();

private:
    void showAddress(const QString &ip);
    Ui::Ethernet *ui;
    // A "wifi down" asked by a check and not yet started: the checks of a busy
    // controller (a network restart that hangs) add no more behind it.
    std::shared_ptr<std::atomic<bool>> radioOffWaiting = std::make_shared<std::atomic<bool>>(false);
};
