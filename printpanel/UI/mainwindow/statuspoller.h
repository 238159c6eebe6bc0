#pragma once
// The board's side of the one-second status tick, as one request of the board
// link: a silent board costs seconds per exchange, and the screen must not
// wait for them. The main window asks for one poll at a time and takes the
// readings, queued, on its own thread.
#include <QtCore/QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class SerialObject;

struct StatusReadings {
    std::optional<bool> filamentPresent;  // "M113"; nothing for a failed or garbled reply
    QString temperatureReply;             // "M105" as the board answered
    bool endstopsAsked = false;
    QString endstopReply;                 // "M119", while a slicer holds the LAN link
    bool printing = false;
    QString positionReply;                // "M114" while a print page is open
};

class StatusPoller {
public:
    using Done = std::function<void(const StatusReadings &)>;

    // From any thread: a poll under way stops before its next exchange, and
    // none begins after it.
    void requestStop() { m_stop->store(true); }

    // Asks the board link for the exchanges of one tick; `done` runs on the
    // context's thread with the readings, unless the poll was stopped or the
    // context is gone. While the board answers nothing, a tick waits for no
    // other request and none for it: false, nothing asked, unless the link is
    // idle (the board is then asked whether it answers again).
    bool poll(bool withEndstops, bool printing, int nozzleOffset, QObject *context, Done done);

    // The exchanges of one tick, in the tick's order: "M113", "M105", "M119"
    // (withEndstops), then "M114" while printing, else the idle fan ("M106"
    // above kWarmNozzle with the offset added, else "M107"). Nothing once
    // `stop` is set; no more after an exchange the board did not answer or
    // once a stop waits for the link (the readings stay as far as they got).
    // On the link's thread.
    static std::optional<StatusReadings> exchange(SerialObject &serial, bool withEndstops, bool printing,
                                                  int nozzleOffset, const std::atomic<bool> &stop);

private:
    static void exchangeAll(SerialObject &serial, StatusReadings &r, int nozzleOffset, const std::atomic<bool> &stop);
    // Shared with the request, which may still run after the poller has gone.
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
};
