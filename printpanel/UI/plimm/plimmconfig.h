#pragma once
// The settings screen of the maker's cloud: the printer name and the
// registration code the cloud gave, and the one switch that turns this
// service on (and the other two off) or off. Starting and stopping the
// client run off the GUI thread; the screen stays usable meanwhile.
#include <QtWidgets/QWidget>

#include <functional>

namespace Ui {
class PlimmConfig;
}
class PlimmClient;

// What the screen needs of the rest of the application. The main window
// installs its own; until then the client is none, the network is the main
// window's and the other cloud services have nothing to stop.
struct PlimmConfigHost {
    std::function<PlimmClient *()> client;
    std::function<bool()> networkConnected;
    // Stops Polar Cloud and MyMiniFactory (only one service runs at a time).
    std::function<void()> stopOtherClouds;
    // The screen was opened: the client registers now if it has not yet.
    std::function<void()> opened;

    static PlimmConfigHost &instance();
};

class PlimmConfig : public QWidget {
    Q_OBJECT
public:
    explicit PlimmConfig(QWidget *parent = nullptr);
    ~PlimmConfig() override;

    static PlimmConfig *instPlimmConfig;
    // 1 while the switch shows OFF, 0 while it shows ON.
    int switchOff() const { return m_switchOff; }

private slots:
    void on_back_pressed();
    void on_switch_2_pressed();
    void on_button_pressed();
    void printerNameChange();

private:
    bool networkConnected() const;
    void setSwitchPicture(bool on);

    Ui::PlimmConfig *ui;
    int m_switchOff = 1;
    PlimmClient *m_plimmClient = nullptr;
};
