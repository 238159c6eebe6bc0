#pragma once
// The Polar Cloud settings screen: the account e-mail and PIN, saved on
// "Save", and the switch that starts the service (and stops the other two
// clouds) or stops it.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <functional>

namespace Ui {
class PolarConfig;
}
class PolarClient;

class PolarConfig : public QDialog {
    Q_OBJECT
public:
    explicit PolarConfig(QWidget *parent = nullptr);
    ~PolarConfig() override;

    static PolarConfig *instPolarConfig;

    // What the screen reaches of the application; the main window fills these
    // once it owns the clients. Without a client the switch only writes the file.
    struct Services {
        std::function<PolarClient *()> polarClient;
        std::function<bool()> networkConnected;
        std::function<void()> stopMakerCloud;       // when it reports
        std::function<void()> stopMyMiniFactory;    // when it runs
    };
    static Services &services();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void on_polarSwitch_released();
    void on_save_pressed();
    void on_back_pressed();
    void disconnectedPolarCloud();
    void receiveData(QString data);

private:
    void showSwitch();
    QString masked() const { return QString(pin.size(), QLatin1Char('*')); }

    Ui::PolarConfig *ui;
    int switchOff = 1;
    QString account;
    QString pin;
};
