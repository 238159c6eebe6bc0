/*
 * Shows one print file with its thumbnail, print time and filament length, and lets the user
 * print, copy or delete it. The order of calls in the constructor matters: the storage is settled
 * first, then the header is read and isGxFile set, and the two display methods depend on that
 * flag. An internal file is handed straight to the host for printing, while a USB file goes
 * through printCopy; a copy to the other storage goes through copyRun and ends in copyFinished.
 * Removing the disk stops both runners and closes the page if its file was there.
 */
#include "UI/printing/buildfilemanage.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <unistd.h>

#include "Dialog/dialogwindow.h"
#include "Dialog/progressdialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "UI/printing/printinghost.h"
#include "UI/printing/showtfcard.h"
#include "UI/printing/showudisk.h"
#include "hotPlug/HotPlug.h"
#include "printfile/printfileheader.h"
#include "printfile/storage.h"
#include "resources/resources.h"
#include "ui_buildfilemanage.h"

namespace {
const char kLog[] = "UI/buildfilemanage";
const QPoint kWindowPos(0, 30);
constexpr int kThumbSize = 92;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr double kMillimetresPerMetre = 1000.0;

QString deleteStyle(const char *picture)
{
    return QStringLiteral("QToolButton{border-image:url(%1%2);border-radius:29px;}").arg(ICON_PATH, picture);
}
}  // namespace

BuildFileManage *BuildFileManage::instBuildFileManage = nullptr;

// Both callbacks only emit; the queued connections made in the constructor carry the work over to
// the page's thread.
void buildfilemanagerUsbDown(void *page) { emit static_cast<BuildFileManage *>(page)->sig_usbDown(); }
void buildfilemanagerUsbUp(void *page) { emit static_cast<BuildFileManage *>(page)->sig_usbUp(); }

// A null image from readThumbnail becomes a null pixmap, which thumbnailShow and the file lists
// answer with the generic picture.
QPixmap BuildFileManage::getPixmap(QString path, int width, int height)
{
    return QPixmap::fromImage(readThumbnail(path, width, height));
}

BuildFileManage::BuildFileManage(QString path, QWidget *parent)
    : QDialog(parent), filePath(std::move(path)), ui(new Ui::BuildFileManage)
{
    qCritical() << kLog << "BuildFileManage" << filePath;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(kWindowPos);
    // The file lists test this pointer before they open a file page, so it is set as soon as the
    // page exists.
    instBuildFileManage = this;
    setWindowBackground(this);

    copyButtonShow();
    getPrintFileParam();
    totalPrintFileTimeShow();
    thumbnailShow();

    connect(&copyRun, &CopyRunner::finished, this, &BuildFileManage::copyFinished);
    if (HotPlug *hotPlug = printingHotPlug()) {
        hotPlug->registerUSBDownCallBack(FIND_BUILDFILEMANAGE, buildfilemanagerUsbDown, this);
        hotPlug->registerUSBUpCallBack(FIND_BUILDFILEMANAGE, buildfilemanagerUsbUp, this);
    }
    connect(this, &BuildFileManage::sig_usbDown, this, &BuildFileManage::usbDown, Qt::QueuedConnection);
    connect(this, &BuildFileManage::sig_usbUp, this, &BuildFileManage::usbUp, Qt::QueuedConnection);
    // Connected only to a list that is open now; one opened later hears nothing from this page.
    if (ShowTFCard::instShowTFCard)
        connect(this, &BuildFileManage::tfcardUpdate, ShowTFCard::instShowTFCard, &ShowTFCard::getTFCardFileList);
    // The list is the connection's context object, so Qt drops the lambda when the list is
    // destroyed.
    if (ShowUDisk::instShowUDisk)
        connect(this, &BuildFileManage::upanUpdate, ShowUDisk::instShowUDisk,
                [](QString dev, QString path) {
                    if (ShowUDisk::instShowUDisk)
                        ShowUDisk::instShowUDisk->usbUp(dev, path);
                });
}

BuildFileManage::~BuildFileManage()
{
    qCritical() << kLog << "~BuildFileManage";
    // Done first, since the registry holds a bare pointer to this page.
    if (HotPlug *hotPlug = printingHotPlug())
        hotPlug->unregisterCallBack(FIND_BUILDFILEMANAGE);
    if (instBuildFileManage == this)
        instBuildFileManage = nullptr;
    // The runner's destructor cancels without sending finished, so nothing else would close the
    // progress dialog. copyRun still exists in this body and can be asked.
    if (copyRun.running() && ProgressDialog::instProgressDialog) {
        ProgressDialog::instProgressDialog->close();
        ProgressDialog::instProgressDialog = nullptr;
    }
    delete ui;
    // The copy runners stop and join their workers as they are destroyed.
}

bool BuildFileManage::pathAllowed() const
{
    // Asked at each print, copy and delete rather than once at opening, because the file or the
    // disk can vanish while the page is open. onUsbDisk picks the root that the path is tested
    // against.
    return QFileInfo(filePath).isFile() &&
           isInsideStorage(onUsbDisk ? usbStorageDir() : internalStorageDir(), filePath);
}

void BuildFileManage::copyButtonShow()
{
    qCritical() << kLog << "copyButtonShow";
    // No button is touched here. The flag decides the allowed root, the way to print, the
    // direction of a copy and whether an unplug closes the page.
    onUsbDisk = isOnUsbDisk(filePath);
}

void BuildFileManage::getPrintFileParam()
{
    qCritical() << kLog << "getPrintFileParam";
    isGxFile = isContainerSuffix(printFileSuffix(filePath));
    if (!isGxFile)
        return;
    Header header;
    // If the header cannot be read, both figures stay 0 and the page shows 0 h 0 min and 0.00 M.
    if (header.read(filePath)) {
        printTime = header.timeUsed;
        filamentLength = header.materialUsed;
        qDebug() << kLog << "getPrintFileParam" << "timeUsed=" << printTime << "materialUsed" << filamentLength;
    }
}

void BuildFileManage::totalPrintFileTimeShow()
{
    qCritical() << kLog << "totalPrintFileTimeShow";
    // Trimmed for display only; on_copyFile_pressed takes the name from the path unchanged.
    const QString name = filePath.section(QLatin1Char('/'), -1).trimmed();
    // Measured with the label's own font (its style sheet's 16 px) against its
    // own width; the middle goes, so the suffix stays readable.
    QLabel *label = ui->labelPrintFileName;
    label->ensurePolished();
    label->setTextFormat(Qt::PlainText);  // a file name is never markup
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideMiddle, label->width()));
    ui->showTimeBtn->setVisible(isGxFile);
    ui->showFilamentBtn->setVisible(isGxFile);
    if (!isGxFile)
        return;
    // Whole minutes, with the seconds dropped: 7559 s gives 2 h, a remainder of 359 s, and so 5
    // min.
    const int hours = printTime / kSecondsPerHour;
    const int minutes = (printTime % kSecondsPerHour) / kSecondsPerMinute;
    ui->labelTatleTime->setText(QStringLiteral("%1 %2 %3 %4").arg(hours).arg(tr("h")).arg(minutes).arg(tr("min")));
    // For example, 12340 mm is shown as 12.34 M.
    ui->labelUsedMaterial->setText(QString::number(filamentLength / kMillimetresPerMetre, 'f', 2) +
                                   QLatin1Char(' ') + tr("M"));
    // The units are translated and the figures can be long: both shrink to their boxes.
    fitLabelText(ui->labelTatleTime);
    fitLabelText(ui->labelUsedMaterial);
}

void BuildFileManage::thumbnailShow()
{
    qCritical() << kLog << "thumbnailShow";
    QPixmap thumb;
    if (isGxFile)
        thumb = getPixmap(filePath, kThumbSize, kThumbSize);
    // Reached for files other than gx and for gx files that yield no thumbnail.
    if (thumb.isNull())
        thumb = QPixmap(ICON_PATH + QStringLiteral("G_File.png"))
                    .scaled(kThumbSize, kThumbSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    ui->thumbnails->setPixmap(thumb);
}

void BuildFileManage::on_buildPrint_pressed()
{
    qCritical() << kLog << "on_buildPrint_pressed";
    if (!acceptGuardedPress())
        return;
    PrintingHost *host = PrintingHost::instance();
    // The page still takes presses while printCopy works in the background, so a second request is
    // refused here.
    if (host->isPrinting() || printCopy.running())
        return;
    if (!pathAllowed()) {
        showNotice(tr("Please retry"));
        return;
    }
    // For a USB file no print is requested yet; PrintFromUsb does that once its copy has
    // succeeded.
    if (!onUsbDisk)
        host->requestPrint(filePath);
    else
        printCopy.start(filePath);
}

void BuildFileManage::on_copyFile_pressed()
{
    qCritical() << kLog << "on_copyFile_pressed";
    if (!acceptGuardedPress())
        return;
    if (copyRun.running())
        return;
    // The disk is needed in both directions, as the source or as the target.
    if (!PrintingHost::instance()->isUsbInserted()) {
        showNotice(tr("Please insert USB Disk !"));
        return;
    }
    const QString directory = onUsbDisk ? internalStorageDir() : usbStorageDir();
    // Root and folder are the same, so the copy lands at the top of the other storage, whatever
    // subfolder the file came from. An empty result means the name was refused.
    copyDestination = storageChildPath(directory, directory, filePath.section(QLatin1Char('/'), -1));
    if (copyDestination.isEmpty() || !pathAllowed()) {
        showNotice(tr("Please retry"));
        return;
    }
    // The file of the same name stays until the copy can run.
    if (freeSpace(directory) < FileCopyJob::bytesNeeded({{filePath, copyDestination}})) {
        showNotice(tr("Storage space is not enough"));
        return;
    }
    copyRun.startWithProgress({{filePath, copyDestination}});
}

void BuildFileManage::copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled)
{
    qDebug() << kLog << "copyFinished" << "copy end" << copied << CopyRunner::describe(failures);
    // An unplug is not a user cancel, so it gets past this line and is reported below as a
    // failure.
    if (userCancelled)
        return;
    if (failures.isEmpty() && !copied.isEmpty()) {
        copyDestination.clear();
        showNotice(tr("Copy completed"));
    } else {
        showNotice(tr("Please retry") + QLatin1Char('\n') + CopyRunner::noticeText(failures));
    }
}

void BuildFileManage::on_deleteFile_pressed()
{
    if (!acceptGuardedPress())
        return;
    ui->deleteFile->setStyleSheet(deleteStyle("model_delete_c.png"));
    // The delete question runs its own event loop, in which the page can be closed and deleted.
    // After that neither ui nor any other member may be used, which the test at the end ensures.
    QPointer<BuildFileManage> self(this);
    if (confirmDelete(this)) {
        // If the file has already gone, nothing is removed, but the lists are still refreshed and
        // the page closes.
        if (pathAllowed()) {
            qDebug() << kLog << "on_deleteFile_pressed" << "remove file: " << filePath;
            QFile::remove(filePath);
        }
        ::sync();
        // Sent after the removal, so that the lists read the directory without the file.
        emit tfcardUpdate(QStringLiteral("dev"), internalStorageDir(), 4);
        emit upanUpdate(QStringLiteral("dev"), usbStorageDir());
        close();
    }
    if (self)
        ui->deleteFile->setStyleSheet(deleteStyle("model_delete.png"));
}

void BuildFileManage::on_back_pressed()
{
    if (!acceptGuardedPress())
        return;
    close();
}

void BuildFileManage::usbDown()
{
    qCritical() << kLog << "usbDown";
    // Stopped even when the shown file is internal, because the disk is then the target of the
    // copy. Both calls do nothing when no copy is running.
    copyRun.stopForUnplug();
    printCopy.stop();
    if (onUsbDisk) {
        // A delete question left open would ask about a file that has gone with the disk.
        if (TwoButtonDialog::instTwoButtonDialog) {
            TwoButtonDialog::instTwoButtonDialog->close();
            TwoButtonDialog::instTwoButtonDialog = nullptr;
        }
        close();
    }
}

// Nothing shown here depends on a newly inserted disk; the copy button checks for one when it is
// pressed.
void BuildFileManage::usbUp() { qCritical() << kLog << "usbUp"; }
