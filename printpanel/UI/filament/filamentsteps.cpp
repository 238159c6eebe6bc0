#include "UI/filament/filamentsteps.h"

#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Execute/executereturnhome.h"
#include "Files/settingsfiles.h"
#include "UI/filament/preheat.h"
#include "buzzer/buzzerplay.h"
#include "resources/resources.h"
#include "serial/serialobject.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace filamentsteps {

void setUpPage(QWidget *page)
{
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    page->move(0, 30);
    setWindowBackground(page);
}

SerialObject *channel() { return ExecuteGetSerialObject() != nullptr ? ExecuteGetSerialObject()->serial() : nullptr; }

void showTemperatures(QLabel *current, QLabel *target, int currentTemp, int targetTemp)
{
    current->setText(QString::number(currentTemp));
    target->setText(QStringLiteral("/") + QString::number(targetTemp) + QStringLiteral("℃"));
}

bool motionFinished(SerialObject *serial)
{
    return serial != nullptr && SerialObject::motionFinished(serial->serialCheckCode(QStringLiteral("M121")));
}

void playFeedTune()
{
    if (FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() != QLatin1String("ON"))
        return;
    buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
    buzzer->start();
    buzzer->play(buzzerPlay::tune_filament_start);
}

void startFeed(SerialObject *serial, const QString &move)
{
    if (serial == nullptr)
        return;
    serial->serialCheckCode(QStringLiteral("M112"));
    serial->serialSendCode(QStringLiteral("G92 E0"));
    serial->serialSendCode(move);
}

void stopAndCool(SerialObject *serial)
{
    if (serial == nullptr)
        return;
    serial->serialCheckCode(QStringLiteral("M112"));
    serial->stopStelvoIIHeating();
}

void stopOnCancel(SerialObject *serial)
{
    if (serial == nullptr)
        return;
    serial->serialCheckCode(QStringLiteral("M112"));
    if (Preheat::preheatState != 0)
        serial->stopStelvoIIHeating();
}

void homingDone(SerialObject *serial)
{
    if (serial != nullptr)
        serial->serialCheckCode(QStringLiteral("M112"));
    ExecuteReturnHome()->setObject(nullptr);
}

void releaseBoard(SerialObject *serial)
{
    if (serial == nullptr)
        return;
    serial->serialCheckCode(QStringLiteral("M112"));
    serial->serialSendCode(QStringLiteral("M18"));
}

bool confirmed(QWidget *page, const QString &title, const QString &text)
{
    QPointer<QWidget> alive(page);
    auto *dialog = new TwoButtonDialog(title, text, QString(), QString(), nullptr);
    TwoButtonDialog::instTwoButtonDialog = dialog;
    const int answer = dialog->exec();
    return !alive.isNull() && answer == 1;
}

}  // namespace filamentsteps
