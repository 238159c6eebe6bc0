#pragma once
// The internal-storage list: the print files of "/data"; copies the
// selection to the USB disk.
#include "UI/printing/filelistpage.h"

class ShowTFCard : public FileListPage {
    Q_OBJECT
public:
    explicit ShowTFCard(QWidget *parent = nullptr);
    ~ShowTFCard() override;

    static ShowTFCard *instShowTFCard;

signals:
    void sig_usbUp();

public slots:
    // The first argument is only logged; every caller passes 4 rows.
    void getTFCardFileList(QString dev, QString path, int rows);
    // The slicer stored a file: list "/data" again.
    void showMemoryList();
    void usbDown();
    void usbUp();

protected:
    void relist() override;
    void startPrint(const QString &path) override;
};

void showtfcardUsbDown(void *page);
void showtfcardUsbUp(void *page);
