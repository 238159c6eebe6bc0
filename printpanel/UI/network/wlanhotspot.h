#pragma once
// The hotspot screen: switches the printer's own access point on and off and
// shows and changes its name and key (view mode and set-up mode).
#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace Ui {
class WLanHotspot;
}
namespace WIFINAMESPACE {
class Wifi;
}

class WLanHotspot : public QWidget {
    Q_OBJECT
public:
    explicit WLanHotspot(QWidget *parent = nullptr);
    ~WLanHotspot() override;

    static WLanHotspot *instWLanHotspot;
    static constexpr int kSsidMaxBytes = 32;
    static constexpr int kKeyMinChars = 8;
    static constexpr int kKeyMaxChars = 32;
    static constexpr int kUciReadTimeoutMs = 30000;
    static constexpr int kApSettleMs = 5000;

    QString getSSIDName();
    QString getPassword();
    // The name cut to 32 bytes of UTF-8 without splitting a character.
    static QString cutToSsidBytes(const QString &name);

    int pageMode = 0;      // 0 view, 1 set-up
    int hotspotOff = 1;    // 0 the switch shows ON
    QString ssid, key, editSsid, editKey;
    bool keyShown = false;

public slots:
    void receiveData(QString data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_switch_2_pressed();
    void on_button_pressed();
    void on_setup_pressed();
    void on_save_pressed();
    void on_back_pressed();
    void on_hidePasswd_pressed();

private:
    // Runs "uci get"; called on the controller's worker, never on the GUI thread.
    static QString readOption(const char *option);
    void storedValuesRead(const QString &storedSsid, const QString &storedKey);
    void showName(const QString &name);
    void showKey(const QString &text);
    void toViewMode();
    void notice(const QString &title, const QString &text);

    Ui::WLanHotspot *ui;
    WIFINAMESPACE::Wifi *wifi = nullptr;
};
