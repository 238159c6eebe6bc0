#pragma once
// The pause page of a running print: asks for the pause that a filament
// change needs, and opens the change page once the print reports the head
// parked. The print it talks to is tied in by the host (FilamentHost).
#include <QtWidgets/QWidget>

namespace Ui {
class PrinterToFilament;
}

class PrinterToFilament : public QWidget {
    Q_OBJECT
public:
    explicit PrinterToFilament(QWidget *parent = nullptr);
    ~PrinterToFilament() override;

    static PrinterToFilament *instPrinterToFilament;

    // True when a running print took the page's request and will report its pause.
    bool isAttached() const { return attached; }

signals:
    // The request to pause the print.
    void sendPrintPause();

public slots:
    // The print's pause has completed: on to the change page.
    void filamentPageShow();

private slots:
    void on_ok_pressed();
    void on_back_pressed();

private:
    Ui::PrinterToFilament *ui;
    bool attached = false;
};
