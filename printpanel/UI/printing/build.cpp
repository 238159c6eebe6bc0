/*
 * Shows how full the internal storage and the USB disk are, and opens the file list of the one
 * pressed. The constructor fills both halves once; after that, hot-plug callbacks keep the USB
 * half current. The callbacks merely emit signals, and queued connections run usbUp and usbDown
 * later in the dialog's own thread, so the callbacks touch no widget. The destructor unregisters
 * them before the widgets go.
 */
#include "UI/printing/build.h"

#include <QtCore/QDebug>

#include "Dialog/onebuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "UI/printing/printinghost.h"
#include "UI/printing/showtfcard.h"
#include "UI/printing/showudisk.h"
#include "hotPlug/HotPlug.h"
#include "printfile/storage.h"
#include "resources/resources.h"
#include "ui_build.h"

namespace {
const char kLog[] = "UI/build";
const QPoint kWindowPos(0, 30);
}  // namespace

Build *Build::instBuild = nullptr;

// The pointer has to be the Build given at registration, because the cast is not checked.
void buildUsbDown(void *build) { emit static_cast<Build *>(build)->sig_usbDown(); }
void buildUsbUp(void *build) { emit static_cast<Build *>(build)->sig_usbUp(); }

Build::Build(QWidget *parent) : QDialog(parent), ui(new Ui::Build)
{
    qCritical() << kLog << "Build";
    ui->setupUi(this);
    // close() also deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(kWindowPos);
    setWindowBackground(this);
    ui->showTFCard->raise();
    ui->showUDisk->raise();

    getMemoryCapacityAndShow();
    if (PrintingHost::instance()->isUsbInserted()) {
        getUpanCapacityAndShow();
    } else {
        ui->labelUpanStatus->setText(tr("Not Available"));
        ui->progressBarUpan->setEnabled(false);
        ui->progressBarUpan->hide();
    }
    // Without a hot-plug object the dialog still works, but the USB half keeps the state found
    // above.
    if (HotPlug *hotPlug = printingHotPlug()) {
        hotPlug->registerUSBDownCallBack(FIND_BUILD, buildUsbDown, this);
        hotPlug->registerUSBUpCallBack(FIND_BUILD, buildUsbUp, this);
    }
    connect(this, &Build::sig_usbDown, this, &Build::usbDown, Qt::QueuedConnection);
    connect(this, &Build::sig_usbUp, this, &Build::usbUp, Qt::QueuedConnection);
}

Build::~Build()
{
    qCritical() << kLog << "~Build";
    // The registry holds a bare pointer to this dialog, so it has to forget it before the widgets
    // are deleted.
    if (HotPlug *hotPlug = printingHotPlug())
        hotPlug->unregisterCallBack(FIND_BUILD);
    delete ui;
    // Another chooser may have taken the pointer meanwhile; its entry is left alone.
    if (instBuild == this)
        instBuild = nullptr;
}

void Build::showCapacity(const QString &path, QLabel *label, QProgressBar *bar)
{
    const StorageCapacity cap = measureStorage(path);
    // A failed measurement leaves the label and the bar as they were.
    if (!cap.measured) {
        qDebug() << kLog << "check space failed" << path;
        return;
    }
    if (!cap.available) {
        // No blocks at all: there is no share to show.
        label->setText(tr("Not Available"));
        bar->setValue(0);
        return;
    }
    label->setText(cap.availableText);
    bar->setValue(cap.usedPercent);
}

void Build::getMemoryCapacityAndShow()
{
    qCritical() << kLog << "getMemoryCapacityAndShow";
    showCapacity(internalStorageDir() + QLatin1Char('/'), ui->labelMemoryAvailCapacity, ui->progressBarMemory);
}

void Build::getUpanCapacityAndShow()
{
    qCritical() << kLog << "getUpanCapacityAndShow";
    showCapacity(usbStorageDir() + QLatin1Char('/'), ui->labelUpanAvailCapacity, ui->progressBarUpan);
    // Undoes the constructor, which disables the bar when no disk is inserted.
    ui->progressBarUpan->setEnabled(true);
}

void Build::usbUp()
{
    qCritical() << kLog << "usbUp";
    ui->labelUpanStatus->hide();
    ui->labelUpanAvailCapacity->show();
    ui->labelUpanTotalCapacity->show();
    ui->progressBarUpan->show();
    getUpanCapacityAndShow();
}

void Build::usbDown()
{
    qCritical() << kLog << "usbDown";
    ui->labelUpanStatus->setText(tr("Not Available"));
    ui->labelUpanStatus->show();
    ui->progressBarUpan->hide();
    // Zeroed so that the bar does not show the old disk's share if the next one cannot be
    // measured.
    ui->progressBarUpan->setValue(0);
    ui->labelUpanAvailCapacity->hide();
    ui->labelUpanTotalCapacity->hide();
}

void Build::on_showTFCard_pressed()
{
    qCritical() << kLog << "on_showTFCard_pressed";
    if (!acceptGuardedPress())
        return;
    // An open list is kept, so a second press adds no second window.
    if (ShowTFCard::instShowTFCard)
        return;
    (new ShowTFCard(nullptr))->show();
}

void Build::on_memory_pressed() { on_showTFCard_pressed(); }

void Build::on_showUDisk_pressed()
{
    qCritical() << kLog << "on_showUDisk_pressed";
    if (!acceptGuardedPress())
        return;
    if (PrintingHost::instance()->isUsbInserted()) {
        if (!ShowUDisk::instShowUDisk)
            (new ShowUDisk(nullptr))->show();
        return;
    }
    OneButtonDialog::instOneButtonDialog =
        new OneButtonDialog(tr("Please insert USB Disk"), tr("Please insert USB Disk !"), QString());
    OneButtonDialog::instOneButtonDialog->show();
}

void Build::on_upan_pressed() { on_showUDisk_pressed(); }

void Build::on_back_pressed()
{
    if (!acceptGuardedPress())
        return;
    close();
}
