// The printing page and its state machine (start, heating, homing, streaming,
// pause, resume, cancel and end).
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/screenstate.h"

#include "Dialog/boardnotice.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/buildprint/printdetail.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/timerow.h"
#include "buzzer/buzzerplay.h"
#include "calibration/calibrationalgorithm.h"
#include "platform/timescale.h"
#include "printfile/printfilecheck.h"
#include "printfile/printfileheader.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_buildprint.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <cmath>

namespace {
constexpr const char *kSource = "UI/build";
constexpr int kThumbSize = 92;
constexpr int kLoopMs = 1000;
constexpr int kMovePollMs = 500;
constexpr int kAfterHomingMs = 1000;
constexpr int kQuitPollMs = 1000;
constexpr int kParkedWaitMs = 3000;
constexpr int kRunoutWaitMs = 2000;
constexpr int kSecondsPerMinute = 60;
constexpr int kTargetFloor = 10;  // board targets at or below this are not the job's
// How long the board's readings may show none of the job's targets before
// they go again: several readings of the status tick, which runs in real time.
constexpr int kTargetsLostMs = 5000;
const char kGuardTag[] = "TOOLBUTTON_R25_STYLE";

SerialObject *link() { return ExecuteGetSerialObject()->serial(); }
// Every exchange of the page goes through the board link: the page never waits on the board.
BoardLink *board() { return BoardLink::instance(); }
PrintJobHost *host() { return PrintJobHost::instance(); }

template <typename F>
void report(F f)
{
    if (PrintJobReports *r = PrintJobReports::instance())
        f(r);
}
}  // namespace

BuildPrint *BuildPrint::instBuildPrint = nullptr;

// Held by every handler that runs a nested event loop (processEvents, exec, the
// button guard): the page is not deleted under it, and alive() tells whether
// the page was closed meanwhile, after which the handler leaves the job alone.
namespace {
// Answers the open two-button confirmation "no" and closes it: the handler
// waiting in its loop goes on as if the user had said no.
void answerConfirmationNo()
{
    if (TwoButtonDialog *open = TwoButtonDialog::instTwoButtonDialog) {
        TwoButtonDialog::instTwoButtonDialog = nullptr;
        open->reject();
        open->close();
    }
}
}  // namespace

class BuildPrint::HandlerScope {
public:
    explicit HandlerScope(BuildPrint *page) : m_page(page) { ++m_page->m_handlerDepth; }
    ~HandlerScope()
    {
        if (--m_page->m_handlerDepth == 0 && m_page->m_deleteDeferred) {
            m_page->m_deleteDeferred = false;
            m_page->deleteLater();
        }
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;
    bool alive() const { return !m_page->m_closed; }

private:
    BuildPrint *m_page;
};

bool BuildPrint::event(QEvent *e)
{
    if (e->type() == QEvent::DeferredDelete && m_handlerDepth > 0) {
        m_deleteDeferred = true;
        return true;
    }
    return QDialog::event(e);
}

void BuildPrint::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    if (!e->isAccepted())
        return;
    m_closed = true;
    // A job that ends while the stop confirmation is open (the last line went
    // out as the user pressed stop) answers it "no": nothing is left to cancel,
    // and the handler waiting on it can return and let the page go.
    answerConfirmationNo();
}

BuildPrint *BuildPrint::open(const QString &path)
{
    auto *page = new BuildPrint(path, nullptr);
    instBuildPrint = page;
    page->show();
    return page;
}

BuildPrint::BuildPrint(QString path, QWidget *parent)
    : QDialog(parent), filePathName(path), ui(new Ui::BuildPrint)
{
    qCritical() << kSource << "BuildPrint" << path;
    screenstate::publish([&path](ScreenState &s) {
        s.printPageOpen = true;
        s.printFilePath = path;
        s.printBuildTime = 0;
    });
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    move(0, 30);
    setWindowBackground(this);
    initData();

    if (OneLableDialog::instOneLableDialog == nullptr) {
        auto *wait = new OneLableDialog(QString());
        wait->hide();
    }
    m_wait = OneLableDialog::instOneLableDialog;

    if (!getPrintFileParam() || !singleExtruderFile) {
        refuseFile();
        return;
    }

    const int highest = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    if (highest < m_buildFileNozzleTemp) {
        auto *question = new TwoButtonDialog(tr("Confirm"), tr("Extruder temperature out\nof range, continue printing?"),
                                             tr("Yes"), tr("No"));
        const int answer = question->exec();
        QCoreApplication::processEvents();
        if (answer != 1) {
            close();
            return;
        }
        m_buildFileNozzleTemp = highest;
    }

    initView();

    serial = link();
    board()->run([](SerialObject &s) {
        s.serialSendCode(QStringLiteral("M18"));
        s.stopStelvoIIHeating();
    });
    // The job is handed the path once; its thread never reads the page.
    m_job = new PrintJob(serial, filePathName);

    // The job's threads report here queued (they emit on their own threads).
    connect(m_job, &PrintJob::sendPrintPersent, this, &BuildPrint::showPrintProgress);
    connect(m_job, &PrintJob::printOver, this, &BuildPrint::slot_printOver);
    connect(m_job, &PrintJob::printPause, this, &BuildPrint::slot_printPause);
    connect(m_job, &PrintJob::printResume, this, &BuildPrint::slot_printResume);
    connect(m_job, &PrintJob::printQuit, this, &BuildPrint::slot_printQuit);
    connect(m_job, &PrintJob::readM25, this, &BuildPrint::slot_readM25);
    connect(m_job, &PrintJob::printStart, this, &BuildPrint::slot_printStart);
    connect(m_job, &PrintJob::printError, this, &BuildPrint::slot_printError);
    connect(m_job, &PrintJob::movesDone, this, &BuildPrint::movesDone);
    connect(m_job, &PrintJob::movesStuck, this, &BuildPrint::movesStuck);
    connect(m_job, &PrintJob::resumeFailed, this, &BuildPrint::resumeFailed);

    report([&](PrintJobReports *r) { r->started(filePathName); });
    QTimer::singleShot(1, this, &BuildPrint::doorOpenProcess);
}

void BuildPrint::initData()
{
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    limitX = v.limitX();
    limitY = v.limitY();
    limitZ = v.limitZ();
    host()->setMachineState(3, 2);
    const PrintJobPages &pages = PrintJobPages::instance();
    if (pages.preheatIdle)
        pages.preheatIdle();
}

bool BuildPrint::getPrintFileParam()
{
    PrintFileLimits limits;
    limits.limitX = static_cast<float>(limitX);
    limits.limitY = static_cast<float>(limitY);
    limits.limitZ = static_cast<float>(limitZ);
    const PrintFileCheck check = checkPrintFile(filePathName, limits);
    isGxFile = check.isGxFile;
    printTime = check.printTime;
    filamentLength = check.filamentLength;
    m_buildFileNozzleTemp = check.nozzleTemp;
    m_buildFilePlatformTemp = check.platformTemp;
    singleExtruderFile = check.singleExtruderFile;
    if (isGxFile)
        host()->setPrintTimeUsed(printTime);
    host()->setPrintFilamentUsed(filamentLength);
    host()->setprintFileIsGxFile(isGxFile);
    qCritical() << kSource << "getPrintFileParam" << "outcome" << check.outcome << "nozzle" << m_buildFileNozzleTemp
                << "platform" << m_buildFilePlatformTemp;
    return check.accepted();
}

void BuildPrint::refuseFile()
{
    qCritical() << kSource << "refuseFile" << filePathName;
    HandlerScope scope(this);
    report([](PrintJobReports *r) { r->refused(); });
    showNotice(tr("File format error"), tr("File format error"), true);
    repaint();
    QCoreApplication::processEvents();
    if (scope.alive())
        close();
}

void BuildPrint::initView() const
{
    ui->buildTimelabel->hide();
    ui->buildTimeHours->hide();
    ui->buildTimeHoursSign->hide();
    ui->buildTimeMinutes->hide();
    ui->buildTimeMinutesSign->hide();
    ui->stop->setEnabled(false);
    ui->play_pause->setEnabled(false);
    ui->buildSetting->setEnabled(false);
    if (m_wait)
        m_wait->hide();

    const QString name = QFileInfo(filePathName).fileName().trimmed();
    // The label's own font and width; the middle goes, the suffix stays.
    ui->printFileName->ensurePolished();
    ui->printFileName->setTextFormat(Qt::PlainText);  // a file name is never markup
    ui->printFileName->setText(
        ui->printFileName->fontMetrics().elidedText(name, Qt::ElideMiddle, ui->printFileName->width()));

    const QPixmap fallback = QPixmap(ICON_PATH + QStringLiteral("G_File.png"))
                                 .scaled(kThumbSize, kThumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (isGxFile) {
        ui->buildTimelabel->setText(tr("Time Remaining"));
        const QImage thumb = readThumbnail(filePathName, kThumbSize, kThumbSize);
        ui->thumbNails->setPixmap(thumb.isNull() ? fallback : QPixmap::fromImage(thumb));
    } else {
        ui->buildTimelabel->setText(tr("Build time"));
        ui->thumbNails->setPixmap(fallback);
    }
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->progressBar->repaint();
    ui->extruderTemp->setText(QString::number(host()->getCurrentExtruderTemp()));
    ui->platformTemp->setText(QString::number(host()->getCurrentPlatformTemp()));
}

void BuildPrint::later(int ms, void (BuildPrint::*slot)())
{
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(ms)), this, slot);
}

void BuildPrint::setStatus(int status)
{
    if (m_job == nullptr)
        return;
    using S = PrintJob::State;
    const S now = m_job->state();
    switch (status) {
    case Printing:
        // A resume of a streaming job waits for the loop's own report.
        m_job->moveTo(m_job->streamStarted() && (now == S::Pausing || now == S::Paused) ? S::Resuming : S::Printing);
        break;
    case Paused:
        if (now != S::Paused)
            m_job->moveTo(S::Pausing);
        break;
    case Ending:
        m_job->moveTo(S::Stopping);
        break;
    default:
        break;
    }
}

float BuildPrint::zReference() const
{
    if (FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch() == QLatin1String("ON")) {
        CalibrationAlgorithm mesh;
        return mesh.getMaximumDeviation();
    }
    return FILESNAMESPACE::AutoExtruderCalFile()->getExtruderCalibrationPoint5();
}

void BuildPrint::playTune(int tune)
{
    if (FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() != QLatin1String("ON"))
        return;
    buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
    buzzer->start();
    buzzer->play(static_cast<buzzerPlay::TuneId>(tune));
}

void BuildPrint::showNotice(const QString &title, const QString &text, bool reuseOpen)
{
    if (reuseOpen && OneButtonDialog::instOneButtonDialog != nullptr) {
        OneButtonDialog::instOneButtonDialog->setLabelText(text);
        OneButtonDialog::instOneButtonDialog->show();
        return;
    }
    auto *notice = new OneButtonDialog(title, text, QString());
    notice->show();
}

// ---- Heating and homing ----

void BuildPrint::sendTargets()
{
    const int nozzle = m_buildFileNozzleTemp, platform = m_buildFilePlatformTemp;
    m_targetsPending = true;
    m_targetsLost.invalidate();
    board()->run([nozzle, platform](SerialObject &s) { s.HeatingStelvoII(nozzle, platform); }, this,
                 [this](const BoardReply &) { m_targetsPending = false; });
}

bool BuildPrint::targetsShown(int nozzleTarget, int platformTarget) const
{
    const bool nozzleLost = m_buildFileNozzleTemp > kTargetFloor && nozzleTarget <= kTargetFloor;
    const bool platformLost = m_buildFilePlatformTemp > kTargetFloor && platformTarget <= kTargetFloor;
    return !nozzleLost && !platformLost;
}

void BuildPrint::doorOpenProcess()
{
    qCritical() << kSource << "doorOpenProcess";
    m_job->moveTo(PrintJob::State::Heating);
    sendTargets();
    showExtruderTemp();
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
    setButtons(true);
}

void BuildPrint::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone";
    ExecuteReturnHome()->setObject(nullptr);
    const float d = zReference();
    qCritical() << kSource << "======maximumDeviation======" << d;
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    QStringList codes{QStringLiteral("G90"),
                      QStringLiteral("G92 X%1 Y-%2 Z%3 A0 B0")
                          .arg(v.homeX())
                          .arg(v.half())
                          .arg(printjob::fixed2(static_cast<double>(v.z) - static_cast<double>(d)))};
    const bool paused = printStatus() == Paused;
    if (paused) {
        codes << QStringLiteral("G1 X%1 Y-%1 F2000").arg(v.parkXY()) << QStringLiteral("G1 Z%1 F300").arg(v.z);
    } else {
        setStatus(Printing);
        codes << QStringLiteral("G1 X-%1 Y%1 F2000").arg(v.parkXY()) << QStringLiteral("G1 Z%1 F300").arg(v.half());
    }
    const int nozzle = m_buildFileNozzleTemp, platform = m_buildFilePlatformTemp;
    m_targetsPending = !paused;
    board()->run(
        [codes, paused, nozzle, platform](SerialObject &s) {
            s.serialCheckCode(QStringLiteral("M112"));
            s.serialSendCode(codes.at(0));
            s.serialSendCode(codes.at(1));
            // Homing's "M112"s emptied the board's queue, heater codes with it:
            // the targets go again (or off, for a pause).
            if (paused)
                s.stopStelvoIIHeating();
            else
                s.HeatingStelvoII(nozzle, platform);
            for (int i = 2; i < codes.size(); ++i)
                s.serialSendCode(codes.at(i));
        },
        this,
        // The start move's end is polled off the GUI thread, the first poll after a second.
        [this](const BoardReply &) {
            m_targetsPending = false;
            m_targetsLost.invalidate();
            m_job->waitForMoves(PrintJob::MoveWait::StartPosition, kAfterHomingMs);
        });
}

void BuildPrint::returnHomeFailed()
{
    qCritical() << kSource << "returnHomeFailed";
    endWithError(tr("Print failed:\n%1").arg(QLatin1String(SerialObject::STOPPED_ANSWERING)));
}

void BuildPrint::movesDone(PrintJob::MoveWait which)
{
    switch (which) {
    case PrintJob::MoveWait::StartPosition:
        qCritical() << kSource << "checkSpecifiedLocationMove" << "F";
        m_job->setStartPositionReached();
        break;
    case PrintJob::MoveWait::Park:
        checkMove();
        break;
    case PrintJob::MoveWait::EndPark:
        checkPrintOverMove();
        break;
    }
}

void BuildPrint::movesStuck(PrintJob::MoveWait which)
{
    qCritical() << kSource << "movesStuck" << which << "moves not done";
    if (m_closed)
        return;
    if (which == PrintJob::MoveWait::StartPosition) {
        // The head never reached its start: nothing may be printed from there.
        endWithError(tr("Print failed:\ncannot start the print."));
        return;
    }
    // A park or end park the board never finished: the move is stopped and the
    // heaters go off again (their codes may wait behind it), then the page goes on.
    board()->stop();
    movesDone(which);
}

void BuildPrint::showExtruderTemp()
{
    HandlerScope scope(this);
    if (!cameraHandled && host()->getNetworkConnectedStatus()) {
        if (FILESNAMESPACE::cameraSwitchFile()->getCameraMode() == QLatin1String("AUTO") && !host()->cameraOpenOrOpening())
            host()->openCamera();
        cameraHandled = true;
    }

    const float progress = m_job != nullptr ? m_job->progress() : 0.0f;
    const int s = printjob::shownSeconds(isGxFile, printTime, progress, getPrintBuildTime());
    ui->buildTimeHours->setText(QString::number(s / 3600));
    ui->buildTimeMinutes->setText(QString::number((s % 3600) / 60));
    layOutTimeRow({ui->buildTimeHours, ui->buildTimeHoursSign, ui->buildTimeMinutes, ui->buildTimeMinutesSign});

    if (printStatus() == Printing && FILESNAMESPACE::FilamentCheckFile()->getFilamentCheck() == QLatin1String("ON") &&
        !host()->filamentCheckStatu()) {
        auto *notice = new OneButtonDialog(tr("Filament Check"), tr("Filament Error"), QString());
        notice->show();
        QCoreApplication::processEvents();
        if (!scope.alive())
            return;
        playTune(buzzerPlay::tune_filament_start);
        // The pause follows the notice a moment later; the screen stays live meanwhile.
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kRunoutWaitMs)), this, [this] {
            if (!m_closed && printStatus() == Printing)
                on_play_pause_pressed();
        });
    }

    const int n = host()->getCurrentExtruderTemp();
    if (!isStreamStarted()) {
        const int nozzleTarget = host()->getTargetExtruderTemp();
        const int platformTarget = host()->getTargetPlatformTemp();
        const PrintJobPages &pages = PrintJobPages::instance();
        const bool changingFilament = pages.changeFilamentOpen && pages.changeFilamentOpen();
        // The host's target already has the nozzle offset added back (the file's
        // own number), so it compares with the job's target as it is.
        if (nozzleTarget != m_buildFileNozzleTemp && nozzleTarget > kTargetFloor && !changingFilament) {
            qCritical() << kSource << "m_buildFileNozzleTemp" << m_buildFileNozzleTemp << "tmpExtruderTargetTemp"
                        << nozzleTarget;
            m_buildFileNozzleTemp = nozzleTarget;
        }
        if (platformTarget != m_buildFilePlatformTemp && platformTarget > kTargetFloor) {
            qCritical() << kSource << "m_buildFilePlatformTemp" << m_buildFilePlatformTemp << "tmpPlatformTargetTemp"
                        << platformTarget;
            m_buildFilePlatformTemp = platformTarget;
        }
        // A flush of the board's queue ("M112" of homing or of another page)
        // can drop the heater codes: a board that shows no target for the job
        // for several readings is sent them again.
        if (printStatus() == Printing && !m_targetsPending && !targetsShown(nozzleTarget, platformTarget)) {
            if (!m_targetsLost.isValid()) {
                m_targetsLost.start();
            } else if (m_targetsLost.elapsed() >= kTargetsLostMs) {
                qCritical() << kSource << "showExtruderTemp" << "the board lost the targets: sent again";
                sendTargets();
            }
        } else {
            m_targetsLost.invalidate();
        }
        ui->extruderTemp->setText(QString::number(n));
        ui->platformTemp->setText(QString::number(host()->getCurrentPlatformTemp()));
        if (targetsShown(nozzleTarget, platformTarget))
            printFileNoSendProcess(n);
        if (m_loopStopped)
            return;  // the job ended while starting the stream
    } else {
        printFileHasSendProcess();
        showHeatWait();
    }

    if (n < printjob::kOverTemperature) {
        later(kLoopMs, &BuildPrint::showExtruderTemp);
        return;
    }
    qCritical() << kSource << "showExtruderTemp" << n;
    m_loopStopped = true;
    playTune(buzzerPlay::tune_error);
    showNotice(QString(), tr("Abnormally print.\nPlease check the extruder."), true);
    repaint();
    update();
    QCoreApplication::processEvents();
    if (scope.alive())
        stopJob(true);
    else
        board()->stop();  // the page went meanwhile (its job stopped): the heaters still go off
}

void BuildPrint::printFileNoSendProcess(int nozzleTemp)
{
    // nozzleTemp is the host's reading, with the nozzle offset added back like the job's target.
    if (!isStartPositionReached() || nozzleTemp < m_buildFileNozzleTemp - printjob::kHeatedMargin)
        return;
    if (m_buildFilePlatformTemp > 0 &&
        host()->getCurrentPlatformTemp() < m_buildFilePlatformTemp - printjob::kHeatedMargin)
        return;
    if (printStatus() != Printing)
        return;
    if (!startPrintThread()) {
        qCritical() << kSource << "printFileNoSendProcess" << __LINE__ << "create pthread error";
        // A job that cannot stream cannot go on: end it rather than keep the heaters on.
        endWithError(tr("Print failed:\ncannot start the print."));
    }
}

bool BuildPrint::startPrintThread() { return m_job->startStreaming(); }

void BuildPrint::endWithError(const QString &text)
{
    if (m_closed)
        return;  // told once: a second verdict (the loop's after the job's) finds the page closing
    if (m_job != nullptr) {
        m_job->moveTo(PrintJob::State::Failed);
        m_job->requestStop();
    }
    m_loopStopped = true;
    sendStop();
    report([&](PrintJobReports *r) { r->failed(text); });
    hideWait();
    showNotice(tr("Print failed"), text, true);
    close();
}

void BuildPrint::slot_printStart()
{
    qCritical() << kSource << "slot_printStart";
    ui->buildTimelabel->show();
    ui->buildTimeHours->show();
    ui->buildTimeHoursSign->show();
    ui->buildTimeMinutes->show();
    ui->buildTimeMinutesSign->show();
    ui->showExtruderTempBtn->hide();
    ui->extruderTemp->hide();
    ui->tempSignLabel_2->hide();
    ui->showPlatformTempBtn->hide();
    ui->platformTemp->hide();
    ui->tempSignLabel->hide();
}

// ---- Running ----

void BuildPrint::showPrintProgress(float p)
{
    const printjob::Progress shown = printjob::clampProgress(p);
    m_job->setProgress(shown.value);
    ui->progressBar->setValue(shown.percent);
    ui->progressBar->repaint();
}

void BuildPrint::printFileHasSendProcess()
{
    if (printStatus() != Printing)
        return;
    const int seconds = m_job->addSecond();
    host()->setPrintBuildTime(seconds);
    screenstate::publish([seconds](ScreenState &s) { s.printBuildTime = seconds; });
    if (++secondCount >= kSecondsPerMinute) {
        secondCount = 0;
        FILESNAMESPACE::PrintTotalMinutes()->setPrintTotalMinutes(1);
    }
}

void BuildPrint::showHeatWait()
{
    // The board holds the print while a heater of the file's own "M109"/"M190"
    // is short of its target: the page says which, with its reading and target.
    const SerialObject::HeatWait wait = m_job->heatWait();
    if (!wait.holds()) {
        if (m_heatWaitShown) {
            m_heatWaitShown = false;
            ui->buildTimelabel->setStyleSheet(m_captionStyle);
            ui->buildTimelabel->setText(isGxFile ? tr("Time Remaining") : tr("Build time"));
        }
        return;
    }
    if (!m_heatWaitShown) {
        // Darker than the time row's caption: the print is waiting, not printing.
        m_captionStyle = ui->buildTimelabel->styleSheet();
        ui->buildTimelabel->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102); font: 14px;"));
    }
    const int offset = FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent();
    const boardprotocol::TemperatureReply shown = boardprotocol::shownTemperatures(wait.reading, offset);
    // The nozzle's target is the file's own number: the board's plus the offset.
    const QString text = wait.nozzleHolds() ? tr("Heating extruder...\n%1 / %2℃")
                                                  .arg(shown.nozzle)
                                                  .arg(static_cast<int>(std::lround(wait.nozzleTarget)) + offset)
                                            : tr("Heating platform...\n%1 / %2℃")
                                                  .arg(shown.bed)
                                                  .arg(static_cast<int>(std::lround(wait.bedTarget)));
    m_heatWaitShown = true;
    ui->buildTimelabel->setText(text);
    ui->buildTimelabel->show();
}

int BuildPrint::getPrintBuildTime()
{
    return m_job != nullptr ? m_job->buildTime() : 0;
}

void BuildPrint::on_play_pause_pressed()
{
    qCritical() << kSource << "on_play_pause_pressed";
    if (printStatus() == Ending)
        return;
    HandlerScope scope(this);
    if (!acceptGuardedPress(nullptr, QLatin1String(kGuardTag)) || !scope.alive())
        return;
    resumeOrPause(true);
}

void BuildPrint::slot_readM25()
{
    // The file's own pause is not a touch: no guard, and only while printing,
    // since the loop waits after the line until it is paused or told to quit.
    qCritical() << kSource << "slot_readM25";
    if (printStatus() != Printing)
        return;
    setStatus(Paused);
    printPlayPauseDo();
}

void BuildPrint::resumeOrPause(bool fromButton)
{
    const int status = printStatus();
    if (status == Printing) {
        setStatus(Paused);
    } else if (status == Initial || status == Paused) {
        if (fromButton && FILESNAMESPACE::FilamentCheckFile()->getFilamentCheck() == QLatin1String("ON") &&
            !host()->filamentCheckStatu()) {
            if (OneButtonDialog::instOneButtonDialog == nullptr)
                showNotice(tr("Filament Check"), tr("Filament Error"), false);
            return;
        }
        setStatus(Printing);
    }
    printPlayPauseDo();
}

void BuildPrint::printPause()
{
    qCritical() << kSource << "printPause";
    if (printStatus() == Paused || printStatus() == Ending)
        return;
    setStatus(Paused);
    printPlayPauseDo();
}

void BuildPrint::printContinue()
{
    qCritical() << kSource << "printContinue";
    if (printStatus() == Printing || printStatus() == Ending)
        return;
    setStatus(Printing);
    printPlayPauseDo();
}

void BuildPrint::printPlayPauseDo()
{
    const int status = printStatus();
    qCritical() << kSource << "printPlayPauseDo" << "m_printStatus=" << status;
    if (status == Printing) {
        host()->setMachineState(3, 2);
        setPlayPauseLook(true);
        if (isStreamStarted()) {
            ui->buildSetting->setEnabled(false);
            showWait(tr("Prepare to resume..."));
            ui->play_pause->setEnabled(false);
            ui->stop->setEnabled(false);
            m_job->requestResume();
        } else {
            const int nozzle = m_buildFileNozzleTemp, platform = m_buildFilePlatformTemp;
            board()->run([nozzle, platform](SerialObject &s) { s.HeatingStelvoII(nozzle, platform); }, this,
                         [this](const BoardReply &outcome) {
                             if (outcome.ok() || printStatus() != Printing)
                                 return;
                             // The heat-up did not reach the board: still paused.
                             setStatus(Paused);
                             m_job->moveTo(PrintJob::State::Paused);
                             resumeFailed();
                         });
            report([](PrintJobReports *r) { r->resumed(); });
            hideWait();
            setButtons(true);
            setPlayPauseLook(true);
        }
    } else if (status == Paused) {
        host()->setMachineState(3, 1);
        ui->buildSetting->setEnabled(false);
        showWait(tr("Pausing...\nplease wait..."));
        ui->play_pause->setEnabled(false);
        setPlayPauseLook(false);
        ui->stop->setEnabled(false);
        if (isStreamStarted()) {
            m_job->requestPause();
        } else {
            report([](PrintJobReports *r) { r->pauseRequested(); });
            const printjob::BuildVolume v = printjob::parseBuildVolume();
            const QString park = QStringLiteral("G1 X%1 Y-%1 Z%2").arg(v.parkXY()).arg(v.z);
            board()->run(
                [park](SerialObject &s) {
                    s.stopStelvoIIHeating();
                    s.serialSendCode(park);
                },
                this, [this](const BoardReply &) { m_job->waitForMoves(PrintJob::MoveWait::Park, kMovePollMs); });
        }
    }
}

void BuildPrint::slot_printPause()
{
    qCritical() << kSource << "slot_printPause";
    setStatus(Paused);
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    const QStringList park{QStringLiteral("G1 Z%1 F300").arg(v.z), QStringLiteral("G1 X%1 Y-%1 F2000").arg(v.half())};
    board()->run(
        [park](SerialObject &s) {
            for (const QString &c : park)
                s.serialSendCode(c);
        },
        this, [this](const BoardReply &) { m_job->waitForMoves(PrintJob::MoveWait::Park, kMovePollMs); });
}

void BuildPrint::checkMove()
{
    // The poll ("M121" every 500 ms) ran on the job's thread; the moves are done.
    const int status = printStatus();
    qCritical() << kSource << "checkMove" << "F" << status;
    playTune(buzzerPlay::tune_pause);
    if (status == Paused) {
        m_job->moveTo(PrintJob::State::Paused);
        ui->buildSetting->setEnabled(true);
        hideWait();
        ui->play_pause->setEnabled(true);
        ui->stop->setEnabled(true);
        report([](PrintJobReports *r) { r->paused(); });
        emit sendPrintPauseToHome();
    } else if (status == Ending) {
        m_job->moveTo(PrintJob::State::Cancelled);
        report([](PrintJobReports *r) { r->cancelled(); });
        board()->run([](SerialObject &s) {
            s.serialCheckCode(QStringLiteral("G90"));
            s.serialSendCode(QStringLiteral("G1 Y50 F3000"));
        });
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kParkedWaitMs)), this, [this] { close(); });
    }
}

void BuildPrint::resumeFailed()
{
    qCritical() << kSource << "resumeFailed";
    if (m_closed || printStatus() != Paused)
        return;
    // Paused as before the tap, with Stop and play to hand, and told why.
    hideWait();
    ui->buildSetting->setEnabled(true);
    ui->play_pause->setEnabled(true);
    ui->stop->setEnabled(true);
    setPlayPauseLook(false);
    report([](PrintJobReports *r) { r->paused(); });
    showBoardNotAnswering();
}

void BuildPrint::slot_printResume()
{
    qCritical() << kSource << "slot_printResume";
    host()->setMachineState(3, 2);
    m_job->moveTo(PrintJob::State::Printing);
    hideWait();
    setButtons(true);
    setPlayPauseLook(true);
    report([](PrintJobReports *r) { r->resumed(); });
}

// ---- Cancel and end ----

void BuildPrint::on_stop_pressed()
{
    qCritical() << kSource << "on_stop_pressed";
    if (OneTimesClicked()->isHasClicked())
        return;
    HandlerScope scope(this);
    OneTimesClicked()->setOneTimesClicked(nullptr, QLatin1String(kGuardTag));
    if (!scope.alive() || printStatus() == Ending)
        return;
    ui->stop->setStyleSheet(QStringLiteral("QToolButton{border: none; border-radius: 17px; "
                                           "background-image: url(:/Resource/icon/Abort_c.png);}"));
    QCoreApplication::processEvents();
    if (!scope.alive())
        return;
    if (TwoButtonDialog::instTwoButtonDialog == nullptr) {
        auto *confirm = new TwoButtonDialog(tr("Cancel print job"), tr("Are you sure to\n cancel print job?"),
                                            tr("YES"), tr("NO"));
        const int answer = confirm->exec();
        // The over-temperature stop may have ended the job meanwhile.
        if (!scope.alive())
            return;
        if (answer == 1)
            printStop();
    }
    if (!scope.alive())
        return;
    ui->stop->setStyleSheet(QStringLiteral("QToolButton{border: none; border-radius: 17px; "
                                           "background-image: url(:/Resource/icon/Abort.png);}"));
}

void BuildPrint::printStop()
{
    qCritical() << kSource << "printStop";
    // A remote cancel during the user's own confirmation is dropped: the user decides.
    if (TwoButtonDialog::instTwoButtonDialog != nullptr)
        return;
    stopJob(false);
}

void BuildPrint::sendStop()
{
    // Ahead of every status tick and page request on the board link, and
    // tried again until the board answers. The loop was told to stop first: it
    // sends no line after this "M112".
    m_stopSent = true;
    board()->stop();
}

void BuildPrint::stopJob(bool overTemperature)
{
    HandlerScope scope(this);
    if (printStatus() == Ending) {
        // Safety first: heaters off now, whatever the job is doing.
        if (overTemperature)
            sendStop();
        return;
    }
    if (overTemperature) {
        // An open confirmation is answered "no": the stop does not wait for the user.
        answerConfirmationNo();
    }
    setStatus(Ending);
    showWait(tr("Cancelling Build..."));
    if (isStreamStarted() && m_job->threadsRunning()) {
        slot_printAbort();
        sendStop();
        ui->buildSetting->setEnabled(false);
        showWait(tr("Cancelling Build..."));
        ui->play_pause->setEnabled(false);
        ui->stop->setEnabled(false);
        QCoreApplication::processEvents();
        return;
    }
    sendStop();
    m_job->moveTo(PrintJob::State::Cancelled);
    report([](PrintJobReports *r) { r->cancelled(); });
    close();
}

void BuildPrint::slot_printAbort()
{
    qCritical() << kSource << "slot_printAbort";
    m_job->requestStop();
}

void BuildPrint::slot_printQuit()
{
    qCritical() << kSource << "slot_printQuit";
    if (m_closed)
        return;
    HandlerScope scope(this);
    setStatus(Ending);
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    const QStringList park{QStringLiteral("G1 Z%1 F300").arg(v.z),
                           QStringLiteral("G1 X%1 Y-%1 F2000").arg(v.parkXY())};
    ui->buildSetting->setEnabled(false);
    showWait(tr("Cancelling Build..."));
    ui->play_pause->setEnabled(false);
    ui->stop->setEnabled(false);
    // The stop went when the cancel was confirmed (a quit without one stops now).
    if (!m_stopSent)
        sendStop();
    board()->run(
        [park](SerialObject &s) {
            for (const QString &c : park)
                s.serialSendCode(c);
        },
        this,
        [this](const BoardReply &) {
            if (!m_closed)
                m_job->waitForMoves(PrintJob::MoveWait::Park, kQuitPollMs);
        });
}

void BuildPrint::slot_printOver()
{
    qCritical() << kSource << "slot_printOver";
    if (printStatus() == Ending) {
        // A cancel (or the over-temperature stop) came as the last line went out:
        // the cancel is what the user asked for, so it completes as one.
        slot_printQuit();
        return;
    }
    m_job->moveTo(PrintJob::State::Finishing);
    // The last line is out and the heaters go off with the end codes: there is
    // nothing left to pause or stop, so the buttons say so.
    ui->play_pause->setEnabled(false);
    ui->stop->setEnabled(false);
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    const QString park = QStringLiteral("G1 X%1 Y-%1 F2000").arg(v.x);
    board()->run(
        [park](SerialObject &s) {
            s.stopStelvoIIHeating();
            s.serialSendCode(QStringLiteral("M50 S0"));
            s.serialSendCode(park);
        },
        this, [this](const BoardReply &) { m_job->waitForMoves(PrintJob::MoveWait::EndPark, 0); });
}

void BuildPrint::slot_printError(const QString &reason)
{
    // The loop gave up (unreadable file, board not taking lines): an error, never a finished print.
    qCritical() << kSource << "slot_printError" << reason;
    endWithError(tr("Print failed:\n%1").arg(reason));
}

void BuildPrint::checkPrintOverMove()
{
    m_job->moveTo(PrintJob::State::Finished);
    const float d = zReference();
    playTune(buzzerPlay::tune_startup);
    qCritical() << kSource << "checkPrintOverMove" << "buildTime=" << getPrintBuildTime() << "  maximumDeviation:" << d;
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    const QString setHome = QStringLiteral("G92 X%1 Y-%2 Z%3")
                                .arg(v.homeX())
                                .arg(v.half())
                                .arg(printjob::fixed2(static_cast<double>(v.half()) - static_cast<double>(d)));
    board()->run([setHome](SerialObject &s) {
        s.serialCheckCode(QStringLiteral("G90"));
        s.serialSendCode(setHome);
        s.serialSendCode(QStringLiteral("G1 Y50 F3000"));
    });
    // The head parks for a moment before the completion notice; the screen stays live meanwhile.
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kParkedWaitMs)), this, &BuildPrint::showCompleted);
}

void BuildPrint::showCompleted()
{
    board()->send(QStringLiteral("M50 S0"));
    HandlerScope scope(this);
    auto *done = new OneButtonDialog(tr("Build Completed"), tr("Build completed!"), QString());
    done->show();
    QCoreApplication::processEvents();
    report([](PrintJobReports *r) { r->completed(); });
    if (scope.alive())
        close();
}

// ---- Look ----

void BuildPrint::showWait(const QString &text)
{
    if (!m_wait)
        return;
    m_wait->setLabelText(text);
    m_wait->show();
}

void BuildPrint::hideWait()
{
    if (m_wait)
        m_wait->hide();
}

void BuildPrint::setButtons(bool enabled)
{
    ui->buildSetting->setEnabled(enabled);
    ui->play_pause->setEnabled(enabled);
    ui->stop->setEnabled(enabled);
}

void BuildPrint::setPlayPauseLook(bool pauseLook)
{
    const QString normal = pauseLook ? QStringLiteral("Pause.png") : QStringLiteral("Resume.png");
    const QString pressed = pauseLook ? QStringLiteral("Pause_c.png") : QStringLiteral("Resume_c.png");
    ui->play_pause->setStyleSheet(
        QStringLiteral("QToolButton{border: none; border-radius: 17px; background-image: url(%1%2);}"
                       "QToolButton:pressed{background-image: url(%1%3);}")
            .arg(ICON_PATH, normal, pressed));
}

void BuildPrint::on_buildSetting_pressed()
{
    qCritical() << kSource << "on_buildSetting_pressed";
    HandlerScope scope(this);
    if (!acceptGuardedPress(nullptr, QLatin1String(kGuardTag)) || !scope.alive())
        return;
    if (BuildSettingDialog::instbuildSettingDialog != nullptr)
        return;
    BuildSettingDialog::instbuildSettingDialog =
        new BuildSettingDialog(printStatus() == Paused, isGxFile, filamentLength, nullptr);
    BuildSettingDialog::instbuildSettingDialog->show();
}

BuildPrint::~BuildPrint()
{
    qCritical() << kSource << "~BuildPrint";
    // The services hear of the page's end before it goes (unless another page took its place).
    if (instBuildPrint == this || instBuildPrint == nullptr)
        screenstate::publish([](ScreenState &s) {
            s.printPageOpen = false;
            s.printFilePath.clear();
            s.printBuildTime = 0;
        });
    if (instBuildPrint == this)
        instBuildPrint = nullptr;
    // Also while the camera is still powering up: the close then wins over the opening.
    if (FILESNAMESPACE::cameraSwitchFile()->getCameraMode() == QLatin1String("AUTO") && host()->cameraOpenOrOpening())
        host()->closeCamera();
    // The page's end codes; they follow the print loop's last line (see below).
    std::function<void(SerialObject &)> endCodes;
    if (singleExtruderFile) {
        ExecuteReturnHome()->setObject(nullptr);
        if (serial != nullptr)
            endCodes = [](SerialObject &s) {
                s.serialSendCode(QStringLiteral("M18"));
                s.serialSendCode(QStringLiteral("M50 S0"));
                s.serialCheckCode(QStringLiteral("M112"));
                s.serialSendCode(QStringLiteral("M17 Y"));
                s.serialSendCode(QStringLiteral("G92 E0"));
                // Their "M112" may have emptied a heaters-off still queued on
                // the board: the print is over, so the heaters go off again.
                s.stopStelvoIIHeating();
            };
    }
    host()->setMachineState(0, 0);
    answerConfirmationNo();
    if (BuildSettingDialog *menu = BuildSettingDialog::instbuildSettingDialog) {
        BuildSettingDialog::instbuildSettingDialog = nullptr;
        menu->close();
    }
    if (OneLableDialog *wait = OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog = nullptr;
        wait->close();
    }
    if (PrintDetail *details = PrintDetail::instPrintDetail) {
        PrintDetail::instPrintDetail = nullptr;
        details->close();
    }
    const PrintJobPages &pages = PrintJobPages::instance();
    if (pages.pausePromptOpen && pages.pausePromptOpen() && pages.closePausePrompt)
        pages.closePausePrompt();
    const int status = printStatus();
    bool loopGoesOn = false;
    if (m_job != nullptr) {
        // Never joined here: the job stops its loop and its polls at their next
        // poll and deletes itself once its threads have left. A loop still
        // running ends with the heaters off, sent by the job after its last line.
        // The job sends the end codes itself after the loop's last line, or
        // hands them to the board link when no loop runs.
        loopGoesOn = m_job->release(std::move(endCodes));
        m_job = nullptr;
    } else if (endCodes) {
        board()->run(std::move(endCodes));
    }
    if (serial != nullptr && status != Ending && !loopGoesOn) {
        // The page goes while its job still heats, homes or streams (the program
        // is being stopped): the board must not go on with nobody to watch it.
        board()->stop();
    }
    delete ui;
}
