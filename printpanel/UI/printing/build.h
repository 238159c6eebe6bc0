#pragma once
// The storage chooser: internal storage and USB disk with their free space and
// used share; opens the file lists.
#include <QtWidgets/QDialog>

class QLabel;
class QProgressBar;
namespace Ui {
class Build;
}

class Build : public QDialog {
    Q_OBJECT
public:
    explicit Build(QWidget *parent = nullptr);
    ~Build() override;

    // The open chooser; set by its opener, cleared by the destructor.
    static Build *instBuild;

signals:
    void sig_usbDown();
    void sig_usbUp();

public slots:
    void getMemoryCapacityAndShow();
    void getUpanCapacityAndShow();
    void usbUp();
    void usbDown();

private slots:
    void on_showTFCard_pressed();
    void on_memory_pressed();
    void on_showUDisk_pressed();
    void on_upan_pressed();
    void on_back_pressed();

private:
    void showCapacity(const QString &path, QLabel *label, QProgressBar *bar);
    Ui::Build *ui;
};

void buildUsbDown(void *build);
void buildUsbUp(void *build);
