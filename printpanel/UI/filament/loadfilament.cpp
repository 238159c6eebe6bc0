// The load page.
#include "UI/filament/loadfilament.h"

#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "buzzer/buzzerplay.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/serialobject.h"
#include "ui_loadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/loadfilament";
}  // namespace

LoadFilament *LoadFilament::instLoadFilament = nullptr;

LoadFilament::LoadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::LoadFilament)
{
    qCritical() << kSource << "LoadFilament";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    instLoadFilament = this;

    if (ExecuteGetSerialObject() != nullptr)
        serialObject = ExecuteGetSerialObject()->serial();
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    if (serialObject != nullptr)
        serialObject->Heating(targetTemp);
    ui->progressBar->setRange(0, targetTemp);
    showMessage(HeatingMessage);
    ui->extruderTemp->setText(QString::number(FilamentHost::instance()->getCurrentExtruderTemp()));
    ui->extruderTargetTemp->setText(QStringLiteral("/") + QString::number(targetTemp) + QStringLiteral("℃"));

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
    if (serialObject != nullptr) {
        serialObject->serialCheckCode(QStringLiteral("M112"));
        serialObject->serialSendCode(QStringLiteral("M18"));
    }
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
    if (serialObject != nullptr)
        serialObject->serialCheckCode(QStringLiteral("M112"));
    ExecuteReturnHome()->setObject(nullptr);
}

bool LoadFilament::motionFinished(const QString &reply)
{
    const QStringList words = reply.split(QLatin1Char(' '));
    return words.size() > 1 && words.at(1).trimmed() == QLatin1String("F");
}

// One step evaluation on the worker thread; widgets change only through the
// queued signals.
int LoadFilament::performFilamentFeedingProcess()
{
    FilamentHost *host = FilamentHost::instance();
    currentTemp = host->getCurrentExtruderTemp();
    emit sig_showTemperatures(currentTemp, host->getTargetExtruderTemp());
    if (abnormalTemp)
        return 1;
    if (currentTemp > kAbnormalTemp) {
        abnormalTemp = true;
        emit sig_abnormalTemperature();
        return 1;
    }
    switch (operationStep.load()) {
    case 0:
        if (targetTemp - 2 <= currentTemp && currentTemp < targetTemp + 20) {
            emit sig_preheatCompleted();
            operationStep = 1;
            qDebug() << kSource << "performFilamentFeedingProcess" << "preheatCompleted";
        } else {
            emit sig_updateProgress();
        }
        break;
    case 1:
        if (homeDone) {
            operationStep = 2;
            qDebug() << kSource << "performFilamentFeedingProcess" << "home completed";
        }
        break;
    case 2:
        if (host->isFilamentPresent()) {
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
        if (FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() == QLatin1String("ON")) {
            buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
            buzzer->start();
            buzzer->play(buzzerPlay::tune_filament_start);
        }
        if (serialObject != nullptr) {
            serialObject->serialCheckCode(QStringLiteral("M112"));
            serialObject->serialSendCode(QStringLiteral("G92 E0"));
            serialObject->serialSendCode(QStringLiteral("G1 E330 F2000"));
        }
        operationStep = 4;
        qDebug() << kSource << "performFilamentFeedingProcess" << "fast loading";
        break;
    case 4:
        if (serialObject != nullptr && motionFinished(serialObject->serialCheckCode(QStringLiteral("M121")))) {
            emit sig_showMessage(NewColourMessage);
            serialObject->serialSendCode(QStringLiteral("G1 E700 F180"));
            operationStep = 5;
            qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading";
        }
        break;
    case 5:
        if (serialObject != nullptr && motionFinished(serialObject->serialCheckCode(QStringLiteral("M121")))) {
            operationStep = 6;
            qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading completed";
        }
        break;
    default:
        if (serialObject != nullptr) {
            serialObject->serialCheckCode(QStringLiteral("M112"));
            serialObject->stopStelvoIIHeating();
        }
        emit sig_closePage();
        return -1;
    }
    return 0;
}

void LoadFilament::showTemperatures(int current, int target)
{
    ui->extruderTemp->setText(QString::number(current));
    ui->extruderTargetTemp->setText(QStringLiteral("/") + QString::number(target) + QStringLiteral("℃"));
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
    if (serialObject != nullptr) {
        serialObject->serialCheckCode(QStringLiteral("M112"));
        serialObject->stopStelvoIIHeating();
    }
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
        QPointer<LoadFilament> alive(this);
        auto *dialog = new TwoButtonDialog(tr("Cancel load"), tr("Are you sure to\n cancel load?"), QString(),
                                           QString(), nullptr);
        TwoButtonDialog::instTwoButtonDialog = dialog;
        const int answer = dialog->exec();
        // The dialog's loop may have closed or deleted the page meanwhile.
        if (alive.isNull() || closing || answer != 1)
            return;
        ExecuteReturnHome()->setObject(nullptr);
        if (serialObject != nullptr) {
            serialObject->serialCheckCode(QStringLiteral("M112"));
            if (Preheat::preheatState != 0)
                serialObject->stopStelvoIIHeating();
        }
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
