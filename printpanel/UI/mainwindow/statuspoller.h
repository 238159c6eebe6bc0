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
    // Every exchange of the tick was made. A tick that gave way (the board is
    // silent, or a stop waits) holds half-read replies: none is a reading (a
    // missing "M105" is no 0 degrees, a missing "M114" no extruder at 0).
    bool whole = false;
};

class StatusPoller {
public:
    using Done = std::function<void(const StatusReadings &)>;

    // From any thread: a poll under way stops before its next exchange, and
    // none begins after it.
    void requestStop() { m_stop->store(true); }

    // Asks the board link for the exchanges of one tick; `done` runs on the
    // context's thread, unless the context is gone, with the readings (not
    // whole when the poll was stopped, gave way or did not run). The tick is
    // the link's probe: while the board answers nothing, it is the one
    // request the link still sends, so that the board's return is noticed; it
    // then asks "M113" only, one exchange that costs the whole read time-out,
    // and gives way to a stop (it waits behind one trying again).
    void poll(bool withEndstops, bool printing, int nozzleOffset, QObject *context, Done done);

    // The exchanges of one tick, in the tick's order: "M113", "M105", "M119"
    // (withEndstops), then "M114" while printing, else the idle fan ("M106"
    // above kWarmNozzle with the offset added, else "M107"). Nothing once
    // `stop` is set; no more after an exchange the board did not answer or
    // once a stop waits for the link (the readings stay as far as they got,
    // and are not whole).
    // On the link's thread.
    static std::optional<StatusReadings> exchange(SerialObject &serial, bool withEndstops, bool printing,
                                                  int nozzleOffset, const std::atomic<bool> &stop);

private:
    static void exchangeAll(SerialObject &serial, StatusReadings &r, int nozzleOffset, const std::atomic<bool> &stop);
    // Shared with the request, which may still run after the poller has gone.
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
};
