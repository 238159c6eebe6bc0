// The print details page.
#include "UI/buildprint/printdetail.h"

#include "Execute/onetimesclicked.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/timerow.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "ui_printdetail.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/printdetail";
// One character that holds both the degree sign and the C, so no letter is added after it.
const QString kDegree = QStringLiteral("\u2103");

// The bottom border is present in both states and merely turns transparent when not red, so the
// text does not shift when the underline comes or goes. The large black form is for current
// temperatures, the small grey one for targets.
QString underline(bool large, bool red)
{
    return QStringLiteral("color: %1; font: %2px; border: none; border-bottom: 1px solid %3;")
        .arg(large ? QStringLiteral("black") : QStringLiteral("rgb(102, 102, 102)"))
        .arg(large ? 24 : 16)
        .arg(red ? QStringLiteral("rgb(255,0,0)") : QStringLiteral("rgba(255,255,255,0)"));
}
}  // namespace

PrintDetail *PrintDetail::instPrintDetail = nullptr;

// The page registers itself in instPrintDetail, so it counts as open however it was created. The
// band signals are connected before the first refresh is queued; otherwise its changes would reach
// no slot.
PrintDetail::PrintDetail(bool isGxFile, int materialUsed, QWidget *parent)
    : QDialog(parent), isGxFile(isGxFile), materialUsed(materialUsed), ui(new Ui::PrintDetail)
{
    qCritical() << kSource << "PrintDetail" << (isGxFile ? "true" : "false") << "materialUsed: " << materialUsed;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    // Both heaters start as not adjustable, so the first reading inside the band counts as a
    // change and draws the red underline.
    nozzleTempAdjustable = false;
    platformTempAdjustable = false;
    instPrintDetail = this;
    initView();
    connect(this, &PrintDetail::sig_adjustNozzleTempShow, this, &PrintDetail::adjustNozzleTempShow);
    connect(this, &PrintDetail::sig_noAdjustNozzleTempShow, this, &PrintDetail::noAdjustNozzleTempShow);
    connect(this, &PrintDetail::sig_adjustPlatformTempShow, this, &PrintDetail::adjustPlatformTempShow);
    connect(this, &PrintDetail::sig_noAdjustPlatformTempShow, this, &PrintDetail::noAdjustPlatformTempShow);
    // The refresh runs on the GUI thread's timer: the page reads the printing
    // page, which that thread may delete at any time.
    connect(&refreshTimer, &QTimer::timeout, this, &PrintDetail::showPrintDetail);
    refreshTimer.start(static_cast<int>(tessaro::scaledMs(kRefreshMs)));
    // Fills the page as soon as the event loop runs instead of after the first full interval. With
    // the page as context, the call is dropped if the page is deleted before then.
    QTimer::singleShot(0, this, &PrintDetail::showPrintDetail);
}

PrintDetail::~PrintDetail()
{
    qCritical() << kSource << "~PrintDetail";
    refreshTimer.stop();
    const PrintJobPages &pages = PrintJobPages::instance();
    // The adjustment dialog is opened from this page and must not stay behind without it. It is
    // closed only when both the probe and the closer are installed and the probe reports it open.
    if (pages.tempAdjustOpen && pages.tempAdjustOpen() && pages.closeTempAdjust)
        pages.closeTempAdjust();
    delete ui;
    if (instPrintDetail == this)
        instPrintDetail = nullptr;
}

QString PrintDetail::metres(int millimetres) { return QString::number(millimetres / 1000.0, 'f', 2); }

// The filament length is shown for gx files only; for others its three widgets are hidden and the
// text is left unset.
void PrintDetail::initView()
{
    ui->showFIlamentBtn->setVisible(isGxFile);
    ui->showFilamentLabel->setVisible(isGxFile);
    ui->filamentSign->setVisible(isGxFile);
    if (isGxFile)
        ui->showFilamentLabel->setText(metres(materialUsed));
}

// Takes the time from the printing page's job and the rest from the host, then redraws everything.
// Without a printing page it returns early and the last values stay on screen.
void PrintDetail::showPrintDetail()
{
    if (BuildPrint::instBuildPrint == nullptr) {
        qCritical() << kSource << "showPrintDetail" << "BuildPrint::instBuildPrint == NULL";
        return;
    }
    qCritical() << kSource << "showPrintDetail" << "Get PrintDetail Start";
    PrintJobHost *host = PrintJobHost::instance();
    // The time printed is the job's; the page only draws it.
    const PrintJob *job = BuildPrint::instBuildPrint->job();
    // A printing page without a job shows a time of zero.
    buildTime = job != nullptr ? job->buildTime() : 0;
    const int nozzle = host->getCurrentExtruderTemp();
    const int nozzleTarget = host->getTargetExtruderTemp();
    const int platform = host->getCurrentPlatformTemp();
    const int platformTarget = host->getTargetPlatformTemp();

    // A signal goes out only when the band state changes, so the style sheets are not set again on
    // each refresh. With a target of 200, a reading of 196 is inside and 194 outside; a cold
    // nozzle at 25 with target 0 is outside too.
    const bool nozzleIn = withinBand(nozzleTarget, nozzle);
    if (nozzleIn && !nozzleTempAdjustable)
        emit sig_adjustNozzleTempShow();
    else if (!nozzleIn && nozzleTempAdjustable)
        emit sig_noAdjustNozzleTempShow();
    const bool platformIn = withinBand(platformTarget, platform);
    if (platformIn && !platformTempAdjustable)
        emit sig_adjustPlatformTempShow();
    else if (!platformIn && platformTempAdjustable)
        emit sig_noAdjustPlatformTempShow();

    ui->extruderTemp->setText(QString::number(nozzle));
    // The unit of the current temperature leads the target label: "196" and "℃/200℃" read as one
    // text side by side.
    ui->extruderTargetTemp->setText(kDegree + QLatin1Char('/') + QString::number(nozzleTarget) + kDegree);
    ui->platformTemp->setText(QString::number(platform));
    ui->platformTargetTemp->setText(kDegree + QLatin1Char('/') + QString::number(platformTarget) + kDegree);
    // The cast drops the fraction: 0.256 shows as 25.
    ui->showPercentLabel->setText(QString::number(static_cast<int>(host->getPrintProgressValue() * 100.0f)));
    // Whole hours, then the minutes left over: 5025 seconds give 1 hour and 1425 / 60 = 23
    // minutes, seconds dropped.
    ui->buildTimeHours->setText(QString::number(buildTime / 3600));
    ui->buildTimeMinutes->setText(QString::number((buildTime % 3600) / 60));
    // Comes after the texts are set, so the row is laid out for the numbers now shown.
    layOutTimeRow({ui->buildTimeHours, ui->buildTimeHoursSign, ui->buildTimeMinutes, ui->buildTimeMinutesSign});
    qCritical() << kSource << "showPrintDetail" << "Get PrintDetail End";
    update();
}

// The flag and both underlines change together here, so a label marked red is one that openAdjust
// accepts.
void PrintDetail::setBand(bool nozzle, bool adjustable)
{
    (nozzle ? nozzleTempAdjustable : platformTempAdjustable) = adjustable;
    QLabel *target = nozzle ? ui->extruderTargetTemp : ui->platformTargetTemp;
    QLabel *current = nozzle ? ui->extruderTemp : ui->platformTemp;
    target->setStyleSheet(underline(false, adjustable));
    current->setStyleSheet(underline(true, adjustable));
}

void PrintDetail::adjustNozzleTempShow() { setBand(true, true); }
void PrintDetail::noAdjustNozzleTempShow() { setBand(true, false); }
void PrintDetail::adjustPlatformTempShow() { setBand(false, true); }
void PrintDetail::noAdjustPlatformTempShow() { setBand(false, false); }

// Shared gate for all four temperature labels. The flag comes from the last refresh, so a press is
// judged by the temperatures on screen and not by a new reading.
void PrintDetail::openAdjust(bool adjustable, const QString &kind)
{
    if (!adjustable)
        return;
    qCritical() << kSource << "openAdjust" << kind;
    const PrintJobPages &pages = PrintJobPages::instance();
    // Does nothing without an installed opener or while an adjustment dialog is already open.
    if (!pages.openTempAdjust || (pages.tempAdjustOpen && pages.tempAdjustOpen()))
        return;
    pages.openTempAdjust(kind);
}

void PrintDetail::on_extruderTemp_pressed() { openAdjust(nozzleTempAdjustable, QStringLiteral("Nozzle")); }

void PrintDetail::on_extruderTargetTemp_pressed()
{
    qCritical() << kSource << "on_extruderTargetTemp_pressed";
    on_extruderTemp_pressed();
}

void PrintDetail::on_platformTemp_pressed() { openAdjust(platformTempAdjustable, QStringLiteral("Platform")); }

void PrintDetail::on_platformTargetTemp_pressed()
{
    qCritical() << kSource << "on_platformTargetTemp_pressed";
    on_platformTemp_pressed();
}

void PrintDetail::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")))
        return;
    close();
}
