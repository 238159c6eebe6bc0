#pragma once
// The USB-disk list: the directories and print files of the disk at
// "/media"; copies the selection to "/data", prints a file from a verified
// copy in "/data", and closes when the disk leaves.
#include "UI/printing/filelistpage.h"

class ShowUDisk : public FileListPage {
    Q_OBJECT
public:
    explicit ShowUDisk(QWidget *parent = nullptr);
    ~ShowUDisk() override;

    static ShowUDisk *instShowUDisk;

    void emit_usbUp();
    // Verified copy into "/data", then the print of the copy.
    void copyToEmmcBuild(QString path);

signals:
    void sig_usbUp(QString dev, QString path);

public slots:
    // Lists the directory (inside the disk) on short-click page 1.
    void usbUp(QString dev, QString usbPath);
    void usbDown();
    void delayClose();

protected:
    void relist() override;
    void startPrint(const QString &path) override;
    void enterDirectory(const ItemInfo &item) override;
};

void showudiskUsbDown(void *page);
void showudiskUsbUp(void *page);
