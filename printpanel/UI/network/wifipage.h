#pragma once
// The Wi-Fi station screen: switches the station on or off, lists the
// networks a scan found one page at a time (the connected one and the header
// on every page), joins a network (open at once, locked after its key),
// shows the printer's address on it, and forgets it after a double tap.
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "wifi/wifiscan.h"

class QTableWidgetItem;
class QTimer;
namespace Ui {
class WIFIPage;
}
namespace WIFINAMESPACE {
class Wifi;
}

class WIFIPage : public QDialog {
    Q_OBJECT
public:
    explicit WIFIPage(QWidget *parent = nullptr);
    ~WIFIPage() override;

    static WIFIPage *instWIFIPage;
    static constexpr int kTapWindowMs = 600;
    static constexpr int kStationSettleMs = 15000;
    static constexpr int kKeyMinChars = 8;
    static constexpr int kLanPort = 8899;

    // State the tests read.
    int currentPage() const { return curPage; }
    int pageCount() const { return wifiCount <= 0 ? 1 : (wifiCount - 1) / itemCountPerPage + 1; }
    QString connected() const { return connectedSsid; }
    bool isScanning() const { return scanning; }
    bool isOff() const { return wifiOff == 1; }
    QStringList shownSsids() const;

signals:
    void sig_hideOneLableDialog();

public slots:
    void getInitWIFIList();
    void hideOneLableDialog();
    void itemDoClicked(QTableWidgetItem *item);
    void timerOut();
    void itemClicked(QTableWidgetItem *item);
    void itemDoubleClicked(QTableWidgetItem *item);
    void receiveData(QString text);
    void handleReceiveData();
    void changeUIForWIFIConnecting();
    void changeUIForWIFIConnected(QString ssid);
    void changeUIForWIFIConnectFailed(QString ssid);

private slots:
    void on_switch_2_pressed();
    void on_button_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_back_pressed();

private:
    void getWIFIList();
    void getShowList(int page);
    void setArrows(int page);
    void showList();
    void startScanThread();
    void startInitWiFiList();
    friend void *initWiFiListPthread(void *page);
    bool isHeader(const WIFINAMESPACE::WifiInfo *row) const;
    int headSize() const;
    int lastPage() const;
    void showNotice(const QString &title, const QString &text);
    void setWaitText(const QString &text);
    void offLayout();
    // Shows "Connecting..." and joins off the GUI thread.
    void join(const QString &ssid, const QString &key, const QString &encryption);

    Ui::WIFIPage *ui;
    QString connectedSsid;
    QString selectedSsid;
    QString selectedEncryption;
    QList<WIFINAMESPACE::WifiInfo *> WIFIList;
    QList<WIFINAMESPACE::WifiInfo *> showWIFIList;
    QTableWidgetItem *clickedItem = nullptr;
    QTimer *clickTimer = nullptr;
    WIFINAMESPACE::Wifi *wifi = nullptr;
    int wifiOff = 1;
    std::list<WIFINAMESPACE::wifi_ap_t> apList;
    std::thread scanThread;
    bool clickPending = false;
    bool doubleClicked = false;
    bool listChanged = false;
    int curPage = 0;
    int itemCountPerPage = 4;
    std::atomic<bool> scanning{false};
    int wifiCount = 0;
    QString receivedText;

    // Handed from the scan thread to the GUI thread.
    std::mutex scanMutex;
    std::list<WIFINAMESPACE::wifi_ap_t> scannedAps;
    QString scannedConnected;
    // A success report that came while a scan ran, applied after its rows.
    QString pendingConnected;
    bool hasPendingConnected = false;
};

void *initWiFiListPthread(void *page);
