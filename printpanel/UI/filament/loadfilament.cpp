// The load page.
#include "UI/filament/loadfilament.h"

#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "platform/timescale.h"
#include "serial/serialobject.h"
#include "ui_loadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/loadfilament";
}  // namespace

LoadFilament *LoadFilament::instLoadFilament = nullptr;

LoadFilament::LoadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::LoadFilament)
{
    qCritical() << kSource << "LoadFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instLoadFilament = this;

    serialObject = filamentsteps::channel();
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    if (serialObject != nullptr)
        serialObject->Heating(targetTemp);
    ui->progressBar->setRange(0, targetTemp);
    showMessage(HeatingMessage);
    showTemperatures(FilamentHost::instance()->getCurrentExtruderTemp(), targetTemp);

    connect(this, &LoadFilament::sig_updateProgress, this, &LoadFilament::updatePreheatProgress);
    connect(this, &LoadFilament::sig_preheatCompleted, this, &LoadFilament::preheatCompleted);
    connect(this, &LoadFilament::sig_abnormalTemperature, this, &LoadFilament::abnormalTemperature);
    connect(this, &LoadFilament::sig_closePage, this, &LoadFilament::closePage);
    connect(this, &LoadFilament::sig_showTemperatures, this, &LoadFilament::showTemperatures);
    connect(this, &LoadFilament::sig_showMessage, this, &LoadFilament::showMessage);

    QTimer::singleShot(1, this, &LoadFilament::performingLoadOperations);
}

LoadFilament::~LoadFilament()
{
    qCritical() << kSource << "~LoadFilament";
    ExecuteReturnHome()->setObject(nullptr);
    // The worker ends before the stop goes out, so none of its moves follows it.
    operationThread.stop();
    filamentsteps::releaseBoard(serialObject);
    delete ui;
    if (instLoadFilament == this)
        instLoadFilament = nullptr;
}

void LoadFilament::performingLoadOperations()
{
    if (!operationThread.start([this] { return performFilamentFeedingProcess(); }, kTickPauseMs))
        qCritical() << kSource << "performingLoadOperations" << "creare pthread error.";
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(true);
}

void LoadFilament::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone";
    homeDone = true;
    filamentsteps::homingDone(serialObject);
}

// One step evaluation on the worker thread; widgets change only through the
// queued signals.
int LoadFilament::performFilamentFeedingProcess()
{
    auto show = [this](int current, int target) { emit sig_showTemperatures(current, target); };
    if (!filamentsteps::watchNozzle(this, currentTemp, abnormalTemp, show))
        return 1;
    switch (operationStep.load()) {
    case 0:
        if (filamentsteps::heatStep(this, currentTemp, targetTemp)) {
            operationStep = 1;
            qDebug() << kSource << "performFilamentFeedingProcess" << "preheatCompleted";
        }
        break;
    case 1:
        if (homeDone) {
            operationStep = 2;
            qDebug() << kSource << "performFilamentFeedingProcess" << "home completed";
        }
        break;
    case 2:
        if (FilamentHost::instance()->isFilamentPresent()) {
            operationStep = 3;
            qDebug() << kSource << "performFilamentFeedingProcess" << "insert filament";
            if (insertPrompted)
                operationThread.pause(kInsertedPauseMs);  // a stop request ends the loop at its top
        } else if (!insertPrompted) {
            emit sig_showMessage(InsertMessage);
            insertPrompted = true;
        }
        break;
    case 3:
        emit sig_showMessage(BeginLoadingMessage);
        filamentsteps::playFeedTune();
        filamentsteps::startFeed(serialObject, QStringLiteral("G1 E330 F2000"));
        operationStep = 4;
        qDebug() << kSource << "performFilamentFeedingProcess" << "fast loading";
        break;
    case 4:
        if (filamentsteps::motionFinished(serialObject)) {
            emit sig_showMessage(NewColourMessage);
            serialObject->serialSendCode(QStringLiteral("G1 E700 F180"));
            operationStep = 5;
            qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading";
        }
        break;
    case 5:
        if (filamentsteps::motionFinished(serialObject)) {
            operationStep = 6;
            qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading completed";
        }
        break;
    default:
        filamentsteps::stopAndCool(serialObject);
        emit sig_closePage();
        return -1;
    }
    return 0;
}

void LoadFilament::showTemperatures(int current, int target)
{
    filamentsteps::showTemperatures(ui->extruderTemp, ui->extruderTargetTemp, current, target);
}

void LoadFilament::showMessage(int message)
{
    switch (message) {
    case HeatingMessage:
        ui->label->setText(tr("Heating extruder..."));
        break;
    case InsertMessage:
        ui->label->setText(tr("Please insert the filament"));
        break;
    case BeginLoadingMessage:
        ui->label->setText(tr("Preheat completed.\n Begin loading..."));
        break;
    default:
        ui->label->setText(tr("Press ok when new color appears"));
        break;
    }
}

void LoadFilament::updatePreheatProgress()
{
    ui->progressBar->setValue(qMin(currentTemp.load(), targetTemp.load()));
    ui->progressBar->repaint();
}

void LoadFilament::preheatCompleted()
{
    ui->progressBar->hide();
    ui->close->setText(tr("ok"));
}

void LoadFilament::abnormalTemperature()
{
    qCritical() << kSource << "abnormalTemperature";
    filamentsteps::stopAndCool(serialObject);
    ui->label->setText(tr("Abnormal temperature,\nPlease check the extruder."));
    ui->progressBar->hide();
}

void LoadFilament::closePage()
{
    qCritical() << kSource << "closePage" << " close page: " << (closing ? "true" : "false");
    if (closing)
        return;
    closing = true;
    ui->close->setEnabled(false);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kCloseDelayMs)), this, &LoadFilament::closeOperation);
}

void LoadFilament::closeOperation() { close(); }

void LoadFilament::on_close_pressed()
{
    if (abnormalTemp) {
        qCritical() << kSource << "on_close_pressed" << " close page 1";
        close();
        return;
    }
    const int stepNow = operationStep;
    if (stepNow <= 3) {
        // The dialog's loop may have closed or deleted the page meanwhile.
        if (!filamentsteps::confirmed(this, tr("Cancel load"), tr("Are you sure to\n cancel load?")) || closing)
            return;
        ExecuteReturnHome()->setObject(nullptr);
        filamentsteps::stopOnCancel(serialObject);
        qCritical() << kSource << "on_close_pressed" << " close page 2";
        emit sig_closePage();
    } else if (stepNow == 4) {
        return;  // the fast feed must finish first
    } else {
        if (serialObject != nullptr)
            serialObject->stopStelvoIIHeating();
        qCritical() << kSource << "on_close_pressed" << " close page 3";
        emit sig_closePage();
    }
}
