#pragma once
// The MyMiniFactory settings screen: the service switch, the serial number and
// registration code, the small pairing QR code (a press opens ShowQrenCode)
// and a fresh registration. Connecting and stopping the link run off the GUI
// thread; the screen shows their progress and stays usable meanwhile.
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <functional>

namespace Ui {
class MyminiFactoryConfig;
}
class MyminifactoryClient;

// What the screen needs of the rest of the application. The main window
// installs its own; until then the client is none, the network is the main
// window's and the other cloud services have nothing to stop.
struct MyminiFactoryConfigHost {
    std::function<MyminifactoryClient *()> client;
    std::function<bool()> networkConnected;
    // Stops the maker's cloud and Polar Cloud (only one service runs at a time).
    std::function<void()> stopOtherClouds;
    // The screen was opened: the client registers now if it has not yet.
    std::function<void()> opened;

    static MyminiFactoryConfigHost &instance();
};

// The QR code of a text: one pixel per module, black on white, scaled to
// zoomWidth pixels wide without smoothing; null for an empty or unencodable text.
QPixmap drawQrCode(const QString &text, int zoomWidth, int *modules = nullptr);

class MyminiFactoryConfig : public QWidget {
    Q_OBJECT
public:
    explicit MyminiFactoryConfig(QWidget *parent = nullptr);
    ~MyminiFactoryConfig() override;

    static MyminiFactoryConfig *instMyminiFactoryConfig;
    // Waits until no start, stop or new registration of the client that this
    // screen began is still running: the client may go only after them.
    static void waitForBackgroundWork();

    QPixmap createQRCode(QString &qrencode, int zoomWidth);
    void showSmallQRCode();
    // True while a start or stop of the link runs in the background.
    bool isBusy() const { return m_busy; }

private slots:
    void on_back_clicked();
    void on_myminifactorySwitch_clicked();
    void on_showQrencode_pressed();
    void on_refresh_pressed();
    void registerPrinterSuccessful();

private:
    MyminifactoryClient *client() const;
    bool networkConnected() const;
    void setSwitchPicture(bool on);
    void showNotice(const QString &text);
    // Runs job on a worker thread and then done(result) in the GUI thread,
    // unless the screen has gone.
    void runInBackground(std::function<int()> job, std::function<void(int)> done);

    Ui::MyminiFactoryConfig *ui;
    int switchState = 1;  // 0 shown on, 1 shown off
    QString qrCode;
    QString regCode;
    bool m_busy = false;
};
