#pragma once
// The about pages: model, serial and registration numbers, the software,
// board, kernel and library versions, usage hours, printer name, and the IP
// and MAC addresses of the active interface, on four pages of one window.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Ui {
class About;
}
class SerialObject;

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

    static About *instAbout;

    // The board's version from an "M901" reply: the second space-separated
    // field, trimmed, without its first two characters. Empty when the reply
    // has no such field.
    static QString controlVersionFromReply(const QString &reply);
    // What the page shows for a reply: the version, or "Unknown" when the
    // exchange failed (a failure text is no version).
    static QString controlVersionText(const QString &reply);
    // "<hours> <translated ' hours'>" for a minute counter (whole hours, truncated).
    static QString usageText(int totalMinutes);
    // The LAN command port shown after the address.
    static constexpr const char *kLanPort = "8899";
    static constexpr int kRefreshMs = 1000;

    int currentPage = 0;

signals:
    void sig_updateWIFIStatus();

public slots:
    void displayWhichPage();
    void showWIFIStatus();
    void initView();

private slots:
    void on_back_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_licenses_clicked();

private:
    void askControlVersion();
    void showControlVersion(const QString &reply);
    void setArrow(bool up, bool enabled);
    void statusLoop();

    Ui::About *ui;
    SerialObject *serialObject = nullptr;
    // The once-a-second worker: it only emits sig_updateWIFIStatus; the
    // destructor wakes and joins it.
    std::thread statusThread;
    std::mutex statusMutex;
    std::condition_variable statusWake;
    bool statusStop = false;
};
