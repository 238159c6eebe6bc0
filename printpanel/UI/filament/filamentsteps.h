#pragma once
// What the load, change and manual feed pages share: their page frame, the
// watch on the nozzle at the head of each tick, the heating window, and the
// board commands of their feeds and stops. The pages keep their own texts.
#include "UI/filament/filamenthost.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>

class QLabel;
class QWidget;
class SerialObject;

namespace filamentsteps {

// A reading above this stops the machine; the limit itself is normal.
constexpr int kAbnormalTemp = 290;

// Deleted on close, frameless, under the status bar, on the page background.
void setUpPage(QWidget *page);
// The board's channel, or null when there is none.
SerialObject *channel();
// The two temperature labels: the bare reading and "/" target "℃".
void showTemperatures(QLabel *current, QLabel *target, int currentTemp, int targetTemp);

// The nozzle counts as heated from two degrees under the target to 19 over.
inline bool heated(int current, int target) { return target - 2 <= current && current < target + 20; }

// The head of a tick: reads the nozzle and shows it; a reading over the limit
// marks the page abnormal and emits its signal once. False when the tick ends
// here, which it does from then on.
template <typename Page, typename Temp, typename Flag, typename Show>
bool watchNozzle(Page *page, Temp &currentTemp, Flag &abnormalTemp, Show show)
{
    FilamentHost *host = FilamentHost::instance();
    currentTemp = host->getCurrentExtruderTemp();
    show(currentTemp, host->getTargetExtruderTemp());
    if (abnormalTemp)
        return false;
    if (currentTemp > kAbnormalTemp) {
        abnormalTemp = true;
        emit page->sig_abnormalTemperature();
        return false;
    }
    return true;
}

// The heating step: true once the nozzle is in the window, after the page's
// completion signal; until then each tick moves the progress bar.
template <typename Page>
bool heatStep(Page *page, int current, int target)
{
    if (!heated(current, target)) {
        emit page->sig_updateProgress();
        return false;
    }
    emit page->sig_preheatCompleted();
    return true;
}

// The board commands below go through the board link: each returns at once,
// and the link runs them in the order asked, after what the page asked before.
// Without a channel they do nothing.

// Asks "M121"; `answer` gets true when every move has finished, on the page's
// thread and only while the page exists. A failed exchange reads as moving;
// without a channel the answer (false) comes at once.
void askMotionFinished(QObject *page, std::function<void(bool finished)> answer);
// Asks the filament sensor through the host; `answer` as above.
void askFilament(QObject *page, std::function<void(bool present)> answer);
// The nozzle target of a load: through the channel's heating sequence.
void heatNozzle(int target);
// A queued command whose reply nobody reads.
void send(const QString &code);
// The buzzer's tune for the start of a feed, when the buzzer is on.
void playFeedTune();
// Stops the motion at once ("M112": the board's queue is emptied too).
void stopNow();
// Stops the motion at once, zeroes the extruder and queues the move.
void startFeed(const QString &move);
// Stops the motion at once and switches both heaters off: the board link's
// stop, which is never dropped (tried until the board answers), so a page
// that closes never leaves a heater on.
void stopAndCool();
// Both heaters off, nothing stopped, through a request that is never dropped
// either: a preheat that ends.
void heatersOff();
// A confirmed cancel: stops the motion; the heaters go off unless the preheat
// page holds them.
void stopOnCancel();
// The Z homing has ended: stops at once and leaves the homing without listener.
void homingDone();
// The page's last words: stop at once, then the motors off. A page that homed
// Z first lowers the head off the Z end-stop at the top, as the homing's own
// back-off does: a print whose homing starts on a pressed switch stops at once,
// and that stop empties the board's queue of the print's heating codes.
void releaseBoard(bool homed = false);
// Asks the page's cancel question in the two-button dialog; true only when
// it was confirmed and the page outlived the dialog's loop.
bool confirmed(QWidget *page, const QString &title, const QString &text);

}  // namespace filamentsteps
