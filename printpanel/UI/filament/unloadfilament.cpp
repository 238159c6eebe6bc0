// The change page.
#include "UI/filament/unloadfilament.h"

#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "platform/timescale.h"
#include "serial/serialobject.h"
#include "ui_unloadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/unloadfilament";
const char *kRoundBack = "QToolButton{background-image:url(:/Resource/icon/Back.png);border-radius:16px;border:0px;}";
const char *kOkLook = "QToolButton{border: 1px solid #3993fa;color:#33aaff;border-radius:16px;font:14px;}";
}  // namespace

UnloadFilament *UnloadFilament::instUnloadFilament = nullptr;

UnloadFilament::UnloadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::UnloadFilament)
{
    qCritical() << kSource << "UnloadFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instUnloadFilament = this;

    serialObject = filamentsteps::channel();
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    // Not through Heating: the print's own nozzle target stays for its resume.
    const int sent = qMax(0, targetTemp - FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent());
    if (serialObject != nullptr)
        serialObject->serialSendCode(QStringLiteral("M104 S") + QString::number(sent) + QStringLiteral(" T0"));

    ui->progressBar->setRange(0, targetTemp);
    ui->ok->hide();
    showMessage(HeatingMessage);
    showTemperatures(FilamentHost::instance()->getCurrentExtruderTemp(), targetTemp);

    connect(this, &UnloadFilament::sig_updateProgress, this, &UnloadFilament::updatePreheatProgress);
    connect(this, &UnloadFilament::sig_preheatCompleted, this, &UnloadFilament::preheatCompleted);
    connect(this, &UnloadFilament::sig_unloadFilamentCompleted, this, &UnloadFilament::unloadFilamentCompleted);
    connect(this, &UnloadFilament::sig_abnormalTemperature, this, &UnloadFilament::abnormalTemperature);
    connect(this, &UnloadFilament::sig_closePage, this, &UnloadFilament::closePage);
    connect(this, &UnloadFilament::sig_showTemperatures, this, &UnloadFilament::showTemperatures);
    connect(this, &UnloadFilament::sig_showMessage, this, &UnloadFilament::showMessage);

    if (!operationThread.start([this] { return performChangeFilamentProcess(); }, kTickPauseMs))
        qCritical() << kSource << "UnloadFilament" << "create pthread error";
}

UnloadFilament::~UnloadFilament()
{
    qCritical() << kSource << "~UnloadFilament";
    // The worker ends before the stop goes out, so none of its moves follows it.
    operationThread.stop();
    filamentsteps::releaseBoard(serialObject);
    if (serialObject != nullptr)
        serialObject->serialSendCode(QStringLiteral("G92 E0"));
    delete ui;
    if (instUnloadFilament == this)
        instUnloadFilament = nullptr;
}

// One step evaluation on the worker thread; widgets change only through the
// queued signals.
int UnloadFilament::performChangeFilamentProcess()
{
    auto show = [this](int current, int target) { emit sig_showTemperatures(current, target); };
    if (!filamentsteps::watchNozzle(this, currentTemp, abnormalTemp, show))
        return 1;
    SerialObject *serial = serialObject;
    auto still = [serial] { return filamentsteps::motionFinished(serial); };
    switch (operationStep.load()) {
    case 0:
        if (filamentsteps::heatStep(this, currentTemp, targetTemp)) {
            operationStep = 1;
            qDebug() << kSource << "performChangeFilamentProcess" << "preheatCompleted";
        }
        break;
    case 1:
        emit sig_showMessage(UnloadingMessage);
        filamentsteps::playFeedTune();
        filamentsteps::startFeed(serial, QStringLiteral("G1 E10 F180"));
        operationStep = 2;
        qDebug() << kSource << "performChangeFilamentProcess" << "prepare loading";
        break;
    case 2:
        if (still()) {
            serial->serialSendCode(QStringLiteral("G1 E-600 F2000"));
            operationStep = 3;
            qDebug() << kSource << "performChangeFilamentProcess" << "fast unloading";
        }
        break;
    case 3:
        if (still()) {
            serial->serialCheckCode(QStringLiteral("M112"));
            emit sig_showMessage(PullOutMessage);
            emit sig_unloadFilamentCompleted();
            operationStep = 4;
            qDebug() << kSource << "performChangeFilamentProcess" << "unloading completed";
        }
        break;
    case 4:
        if (filamentInserted) {
            filamentsteps::startFeed(serial, QStringLiteral("G1 E330 F2000"));
            emit sig_showMessage(NewColourMessage);
            operationStep = 5;
            qDebug() << kSource << "performChangeFilamentProcess" << "start fast loading";
        }
        break;
    case 5:
        if (still()) {
            serial->serialSendCode(QStringLiteral("G1 E700 F180"));
            operationStep = 6;
            qDebug() << kSource << "performChangeFilamentProcess" << "start slow loading";
        }
        break;
    case 6:
        if (still()) {
            operationStep = 7;
            qDebug() << kSource << "performChangeFilamentProcess" << "change completed";
        }
        break;
    case 7:
        filamentsteps::stopAndCool(serial);
        emit sig_closePage();
        return -1;
    default:
        break;
    }
    return 0;
}

void UnloadFilament::showTemperatures(int current, int target)
{
    filamentsteps::showTemperatures(ui->extruderTemp, ui->extruderTargetTemp, current, target);
}

void UnloadFilament::showMessage(int message)
{
    switch (message) {
    case HeatingMessage:
        ui->label->setText(tr("Heating extruder..."));
        break;
    case UnloadingMessage:
        ui->label->setText(tr("Unloading the filament,\n please wait…"));
        break;
    case PullOutMessage:
        ui->label->setText(tr("Pull out  filament,\n feed new filament, press [OK]."));
        break;
    default:
        ui->label->setText(tr("Press ok when new color appears"));
        break;
    }
}

void UnloadFilament::updatePreheatProgress()
{
    ui->progressBar->setValue(qMin(currentTemp.load(), targetTemp.load()));
    ui->progressBar->repaint();
}

// While the nozzle pushes and pulls, the button stays as a way out: a board
// that never reports the move done must not leave a hot nozzle behind.
void UnloadFilament::preheatCompleted()
{
    ui->progressBar->hide();
    ui->close->setText(tr("Stop"));
}

void UnloadFilament::unloadFilamentCompleted()
{
    ui->ok->show();
    ui->close->show();
    ui->close->setGeometry(104, 248, 32, 32);
    ui->close->setText(QString());
    ui->close->setStyleSheet(QLatin1String(kRoundBack));
}

void UnloadFilament::abnormalTemperature()
{
    qCritical() << kSource << "abnormalTemperature";
    filamentsteps::stopAndCool(serialObject);
    ui->label->setText(tr("Abnormal temperature,\nPlease check the extruder."));
    ui->progressBar->hide();
    ui->ok->hide();
}

void UnloadFilament::closePage()
{
    qCritical() << kSource << "closePage" << " close page: " << (closing ? "true" : "false");
    if (closing)
        return;
    closing = true;
    ui->close->setEnabled(false);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kCloseDelayMs)), this, &UnloadFilament::closeOperation);
}

void UnloadFilament::closeOperation() { close(); }

// Asks before abandoning; false when declined or the page went away meanwhile.
bool UnloadFilament::confirmCancel(bool stopping)
{
    const QString title = stopping ? tr("Stop unload") : tr("Cancel unload");
    const QString text = stopping ? tr("Are you sure to\n stop unload?") : tr("Are you sure to\n cancel unload?");
    return filamentsteps::confirmed(this, title, text) && !closing;
}

void UnloadFilament::on_close_pressed()
{
    qCritical() << kSource << "on_close_pressed";
    if (closing)
        return;
    if (abnormalTemp) {
        close();
        return;
    }
    const int stepNow = operationStep;
    if (stepNow == 0) {
        if (!confirmCancel(false))
            return;
        filamentsteps::stopOnCancel(serialObject);
        emit sig_closePage();
    } else if (stepNow >= 1 && stepNow <= 3) {
        if (!confirmCancel(true))
            return;
        // The moves stop and the heaters go off whoever holds them: the
        // filament is half out and the nozzle must not stay hot unattended.
        filamentsteps::stopAndCool(serialObject);
        emit sig_closePage();
    } else if (stepNow == 4 || stepNow == 6) {
        if (serialObject != nullptr)
            serialObject->stopStelvoIIHeating();
        emit sig_closePage();
    }
}

void UnloadFilament::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed";
    if (filamentInserted)
        return;
    if (FilamentHost::instance()->isFilamentPresent()) {
        ui->ok->hide();
        ui->close->setText(tr("ok"));
        ui->close->setGeometry(60, 240, 120, 32);
        ui->close->setStyleSheet(QLatin1String(kOkLook));
        filamentInserted = true;
    } else {
        ui->label->setText(tr("Please insert the filament"));
    }
}
