/*
 * Gives the filament pages their common page frame and label texts and turns their wishes into
 * board commands. The commands pass through one helper that yields the board link only when a
 * serial channel exists, so without a channel they fall away and the motion question answers
 * false. Stops go out as checked "M112" or the link's own stop, other codes as plain sends, and
 * the order matters because "M112" empties what was queued before it.
 */
#include "UI/filament/filamentsteps.h"

#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Execute/executereturnhome.h"
#include "Files/settingsfiles.h"
#include "UI/filament/preheat.h"
#include "buzzer/buzzerplay.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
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

namespace {
BoardLink *link() { return channel() != nullptr ? BoardLink::instance() : nullptr; }

void check(const QString &code)
{
    if (BoardLink *board = link())
        board->check(code);
}
}  // namespace

void askMotionFinished(QObject *page, std::function<void(bool)> answer)
{
    BoardLink *board = link();
    if (board == nullptr) {
        answer(false);
        return;
    }
    board->check(QStringLiteral("M121"), page, [answer = std::move(answer)](const BoardReply &reply) {
        answer(reply.ok() && SerialObject::motionFinished(reply.text));
    });
}

void askFilament(QObject *page, std::function<void(bool)> answer)
{
    FilamentHost *host = FilamentHost::instance();
    // The host's sensor function may be unset; the answer is then "absent", given before this
    // returns, and a load keeps waiting at its insert step.
    if (host->askFilament)
        host->askFilament(page, std::move(answer));
    else
        answer(false);
}

void heatNozzle(int target)
{
    if (BoardLink *board = link())
        board->run([target](SerialObject &serial) { serial.Heating(target); });
}

void send(const QString &code)
{
    if (BoardLink *board = link())
        board->send(code);
}

void playFeedTune()
{
    if (FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() != QLatin1String("ON"))
        return;
    buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
    buzzer->start();
    buzzer->play(buzzerPlay::tune_filament_start);
}

void stopNow() { check(QStringLiteral("M112")); }

void startFeed(const QString &move)
{
    // The stop comes first: sent after the move, it would empty the move from the queue. "G92 E0"
    // then makes the present extruder position the zero from which the move counts.
    stopNow();
    send(QStringLiteral("G92 E0"));
    send(move);
}

void heatersOff()
{
    if (BoardLink *board = link())
        board->heatersOff();
}

void stopAndCool()
{
    // "M112" and both heaters off, tried again until the board answers them.
    if (BoardLink *board = link())
        board->stop();
}

void stopOnCancel()
{
    // preheatState 0 means the preheat page has a heat-up running, so its heaters stay on.
    if (Preheat::preheatState != 0)
        stopAndCool();
    else
        check(QStringLiteral("M112"));
}

void homingDone()
{
    check(QStringLiteral("M112"));
    ExecuteReturnHome()->setObject(nullptr);
}

void releaseBoard(bool homed)
{
    check(QStringLiteral("M112"));
    BoardLink *board = link();
    if (homed && board != nullptr) {
        // One request: nothing else reaches the board while the head goes down.
        board->run([](SerialObject &serial) {
            // Time, not distance, limits this move: F300 is 5 mm a second, so 1000 mm would take
            // 200 seconds, and "M112" cuts it off after Z_BACKOFF_MS.
            serial.serialSendCode(QStringLiteral("G1 Z-1000 F300"));
            tessaro::scaledSleepMs(CExecuteReturnHome::Z_BACKOFF_MS);
            serial.serialCheckCode(QStringLiteral("M112"));
        });
    }
    // Last, because the lowering above needs the motors on.
    send(QStringLiteral("M18"));
}

bool confirmed(QWidget *page, const QString &title, const QString &text)
{
    QPointer<QWidget> alive(page);
    // Without a parent the dialog is not destroyed along with a page deleted during exec().
    auto *dialog = new TwoButtonDialog(title, text, QString(), QString(), nullptr);
    TwoButtonDialog::instTwoButtonDialog = dialog;
    const int answer = dialog->exec();
    return !alive.isNull() && answer == 1;
}

}  // namespace filamentsteps
