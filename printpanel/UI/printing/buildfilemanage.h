#pragma once
// The file page: one print file with its thumbnail, print time and filament;
// print, verified copy to the other storage, delete.
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>

#include "UI/printing/copyrunner.h"

namespace Ui {
class BuildFileManage;
}

class BuildFileManage : public QDialog {
    Q_OBJECT
public:
    BuildFileManage(QString path, QWidget *parent = nullptr);
    ~BuildFileManage() override;

    static BuildFileManage *instBuildFileManage;
    // The thumbnail of a gx file scaled into width x height, or a null pixmap.
    static QPixmap getPixmap(QString path, int width, int height);

    bool isGxFile = false;
    bool onUsbDisk = false;
    int printTime = 0;       // seconds
    int filamentLength = 0;  // millimetres
    bool copying() const { return copyRun.running(); }
    bool printCopying() const { return printCopy.running(); }

signals:
    void tfcardUpdate(QString dev, QString path, int rows);
    void upanUpdate(QString dev, QString path);
    void sig_usbDown();
    void sig_usbUp();

public slots:
    void copyButtonShow();
    void getPrintFileParam();
    void totalPrintFileTimeShow();
    void thumbnailShow();
    void on_buildPrint_pressed();
    void on_copyFile_pressed();
    void on_deleteFile_pressed();
    void on_back_pressed();
    void usbDown();
    void usbUp();

private slots:
    void copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled);

private:
    // The file lies inside the storage it claims to.
    bool pathAllowed() const;

    QString filePath;
    QString copyDestination;
    Ui::BuildFileManage *ui;
    CopyRunner copyRun;
    PrintFromUsb printCopy;
};

void buildfilemanagerUsbDown(void *page);
void buildfilemanagerUsbUp(void *page);
