/*
 * Runs the internal-storage page on top of the shared list code: it names the folder and the
 * number of rows, and the base class does the listing and the copying. The hot-plug callbacks get
 * the page as a raw pointer, so the destructor has to unregister them. They only emit signals, and
 * queued connections carry these to the slots that show or hide the copy button. A disk that
 * leaves also ends a running copy.
 */
#include "UI/printing/showtfcard.h"

#include <QtCore/QDebug>

#include "UI/printing/build.h"
#include "UI/printing/printinghost.h"
#include "hotPlug/HotPlug.h"
#include "printfile/storage.h"
#include "ui_showlist.h"

namespace {
const char kLog[] = "UI/showtfcard";
}  // namespace

ShowTFCard *ShowTFCard::instShowTFCard = nullptr;

void showtfcardUsbDown(void *page) { emit static_cast<ShowTFCard *>(page)->sig_usbDown(); }
void showtfcardUsbUp(void *page) { emit static_cast<ShowTFCard *>(page)->sig_usbUp(); }

ShowTFCard::ShowTFCard(QWidget *parent) : FileListPage(kLog, internalStorageDir(), usbStorageDir(), parent)
{
    qCritical() << kLog << "ShowTFCard";
    instShowTFCard = this;
    // Sets the state for a disk that was mounted before the page opened; later changes arrive
    // through usbUp and usbDown.
    ui->copyBtn->setVisible(PrintingHost::instance()->isUsbInserted());
    getTFCardFileList(QStringLiteral("dev"), internalStorageDir(), kShortRows);
    if (HotPlug *hotPlug = printingHotPlug()) {
        hotPlug->registerUSBDownCallBack(FIND_SHOWTFCARD, showtfcardUsbDown, this);
        hotPlug->registerUSBUpCallBack(FIND_SHOWTFCARD, showtfcardUsbUp, this);
    }
    // Queued, so the slot runs later in the page's own thread, whichever thread made the callback.
    connect(this, &ShowTFCard::sig_usbDown, this, &ShowTFCard::usbDown, Qt::QueuedConnection);
    connect(this, &ShowTFCard::sig_usbUp, this, &ShowTFCard::usbUp, Qt::QueuedConnection);
    if (Build::instBuild) {
        // A copy from here fills the USB disk while a delete frees internal storage, so each
        // signal refreshes a different capacity display.
        connect(this, &ShowTFCard::sig_successfulcopyfile, Build::instBuild, &Build::getUpanCapacityAndShow);
        connect(this, &ShowTFCard::sig_successfuldeletefile, Build::instBuild, &Build::getMemoryCapacityAndShow);
    }
}

ShowTFCard::~ShowTFCard()
{
    qCritical() << kLog << "~ShowTFCard";
    if (HotPlug *hotPlug = printingHotPlug())
        hotPlug->unregisterCallBack(FIND_SHOWTFCARD);
    // Clears the pointer only if no newer page has taken it over.
    if (instShowTFCard == this)
        instShowTFCard = nullptr;
}

void ShowTFCard::getTFCardFileList(QString dev, QString path, int rows)
{
    qCritical() << kLog << "getTFCardFileList" << dev << path;
    // Only the internal storage is listed here.
    if (!isInsideStorage(storageRoot, path))
        path = storageRoot;
    listDirectory(path, false, rows);
}

void ShowTFCard::showMemoryList()
{
    qCritical() << kLog << "showMemoryList";
    relist();
    qCritical() << kLog << "showMemoryList" << "end";
}

void ShowTFCard::relist() { getTFCardFileList(QStringLiteral("dev"), storageRoot, kShortRows); }

void ShowTFCard::startPrint(const QString &path)
{
    PrintingHost *host = PrintingHost::instance();
    // While a print is running, the tap is dropped without a message.
    if (!host->isPrinting())
        host->requestPrint(path);
}

void ShowTFCard::usbDown()
{
    qCritical() << kLog << "usbDown";
    ui->copyBtn->hide();
    stopCopyForUnplug();
}

void ShowTFCard::usbUp()
{
    qCritical() << kLog << "usbUp";
    ui->copyBtn->show();
}
