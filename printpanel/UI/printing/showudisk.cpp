/*
 * Runs the USB-disk page: it lists directories and print files, moves between directories, and
 * prints a file by way of a copy run. Each listing goes through usbUp, which falls back to the
 * root of the disk when the wanted path is outside it or is no longer a directory. Hot-plug
 * callbacks emit signals that are queued to the page. When the disk leaves, both kinds of copy are
 * stopped before the page closes itself.
 */
#include "UI/printing/showudisk.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QTimer>

#include "Dialog/twobuttondialog.h"
#include "UI/printing/build.h"
#include "UI/printing/printinghost.h"
#include "hotPlug/HotPlug.h"
#include "printfile/storage.h"

namespace {
const char kLog[] = "UI/showudisk";
constexpr int kCloseDelayMs = 100;
}  // namespace

ShowUDisk *ShowUDisk::instShowUDisk = nullptr;

void showudiskUsbDown(void *page) { emit static_cast<ShowUDisk *>(page)->sig_usbDown(); }
void showudiskUsbUp(void *page) { static_cast<ShowUDisk *>(page)->emit_usbUp(); }

ShowUDisk::ShowUDisk(QWidget *parent) : FileListPage(kLog, usbStorageDir(), internalStorageDir(), parent)
{
    qCritical() << kLog << "ShowUDisk";
    instShowUDisk = this;
    if (HotPlug *hotPlug = printingHotPlug()) {
        hotPlug->registerUSBDownCallBack(FIND_SHOWUDISK, showudiskUsbDown, this);
        hotPlug->registerUSBUpCallBack(FIND_SHOWUDISK, showudiskUsbUp, this);
    }
    connect(this, &ShowUDisk::sig_usbDown, this, &ShowUDisk::usbDown, Qt::QueuedConnection);
    connect(this, &ShowUDisk::sig_usbUp, this, &ShowUDisk::usbUp, Qt::QueuedConnection);
    // The first listing takes the same route as a newly mounted disk; the device name is only
    // logged.
    usbUp(QStringLiteral("sda4"), usbStorageDir());
    if (Build::instBuild) {
        // The reverse of the internal-storage page: copies fill the internal storage, deletes free
        // space on the USB disk.
        connect(this, &ShowUDisk::sig_successfulcopyfile, Build::instBuild, &Build::getMemoryCapacityAndShow);
        connect(this, &ShowUDisk::sig_successfuldeletefile, Build::instBuild, &Build::getUpanCapacityAndShow);
    }
}

ShowUDisk::~ShowUDisk()
{
    qCritical() << kLog << "~ShowUDisk";
    if (HotPlug *hotPlug = printingHotPlug())
        hotPlug->unregisterCallBack(FIND_SHOWUDISK);
    if (instShowUDisk == this)
        instShowUDisk = nullptr;
}

void ShowUDisk::emit_usbUp() { emit sig_usbUp(QStringLiteral("sda1"), usbStorageDir()); }

void ShowUDisk::usbUp(QString dev, QString usbPath)
{
    qCritical() << kLog << "usbUp" << "dev=" << dev;
    qCritical() << kLog << "usbUp" << "usbPath=" << usbPath;
    // Only directories of the disk are listed; anything else lists its root.
    if (!isInsideStorage(storageRoot, usbPath) || !QFileInfo(usbPath).isDir())
        usbPath = storageRoot;
    listDirectory(usbPath, true, kShortRows);
}

// Stays in the current directory, unless it has vanished; then usbUp shows the root of the disk.
void ShowUDisk::relist() { usbUp(QStringLiteral("sda4"), currentPath); }

void ShowUDisk::enterDirectory(const ItemInfo &item)
{
    QString next;
    if (item.type == 0) {
        // From "/media/a" this gives "/media"; the check below keeps a further step up from
        // leaving the disk.
        QDir dir(currentPath);
        dir.cdUp();
        next = dir.path();
    } else {
        next = storageChildPath(storageRoot, currentPath, item.name);
    }
    // An empty path is refused as well, and the present listing then stays as it is.
    if (next.isEmpty() || !isInsideStorage(storageRoot, next)) {
        qCritical() << kLog << "enterDirectory" << "refused" << item.name;
        return;
    }
    usbUp(QStringLiteral("dev"), next);
}

void ShowUDisk::startPrint(const QString &path) { copyToEmmcBuild(path); }

void ShowUDisk::copyToEmmcBuild(QString path)
{
    qCritical() << kLog << "copyToEmmcBuild" << path;
    if (PrintingHost::instance()->isPrinting())
        return;
    printCopy.start(path);
}

void ShowUDisk::usbDown()
{
    qCritical() << kLog << "usbDown";
    stopCopyForUnplug();
    // The copy made for printing is a separate run, so stopping the selection copy does not end
    // it.
    printCopy.stop();
    if (TwoButtonDialog::instTwoButtonDialog) {
        TwoButtonDialog::instTwoButtonDialog->close();
        TwoButtonDialog::instTwoButtonDialog = nullptr;
    }
    // Lets this slot return first; the timer is tied to the page and does not fire if the page is
    // gone by then.
    QTimer::singleShot(kCloseDelayMs, this, &ShowUDisk::delayClose);
}

void ShowUDisk::delayClose() { close(); }
