#pragma once
// The serial-number page of the first start: a barcode scanner in keyboard
// mode is read on a worker thread; OK stores the scanned code as the printer's
// serial number and lets start-up go on.
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace Ui {
class Scanner;
}
class InputEventDevice;
struct input_event;

class Scanner : public QWidget {
    Q_OBJECT
public:
    explicit Scanner(QString devicePath, QWidget *parent = nullptr);
    ~Scanner() override;

    // 1 when the reader runs (also when it already ran), a negative system
    // error number when the device cannot be used, 0 when the thread cannot start.
    int start();
    // Ends the reader and closes the device; always 0.
    int stop();
    void init_keymap();
    void emitInputEvent(const QString &code);

    // The second start-up stage, run once after OK (the main window's artMachine).
    std::function<void()> continueStartUp;

    // Codes of the keys that end a scanned code.
    static constexpr int kEnterKey = 28;

signals:
    void sig_showScanStr(QString code);

public slots:
    void showScanStr(QString code);

private slots:
    void on_clear_pressed();
    void on_lineEdit_pressed();
    void on_ok_pressed();

private:
    void inputEventMonitor();
    void handleRecord(const input_event &record, QString &code);

    Ui::Scanner *ui;
    QString devicePath;
    std::unique_ptr<InputEventDevice> device;
    std::map<int8_t, char> keyMap;
    std::thread monitorThread;
    int stopEvent = -1;  // eventfd that wakes the reader's poll for stop()
};
