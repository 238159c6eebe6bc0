#pragma once
// The board's side of the one-second status tick, on a thread of its own: a
// silent board costs seconds per exchange, and the screen must not wait for
// them. The main window asks for one poll at a time and takes the readings
// by queued signal on the GUI thread.
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>
#include <optional>

class SerialObject;

struct StatusReadings {
    std::optional<bool> filamentPresent;  // "M113"; nothing for a failed or garbled reply
    QString temperatureReply;             // "M105" as the board answered
    bool endstopsAsked = false;
    QString endstopReply;                 // "M119", while a slicer holds the LAN link
    bool printing = false;
    QString positionReply;                // "M114" while a print page is open
};
Q_DECLARE_METATYPE(StatusReadings)

class StatusPoller : public QObject {
    Q_OBJECT
public:
    explicit StatusPoller(SerialObject *serial) : m_serial(serial) {}

    // Set from any thread: a poll under way stops before its next exchange.
    void requestStop() { m_stop.store(true); }

public slots:
    // The exchanges of one tick, in the tick's order: "M113", "M105", "M119"
    // (withEndstops), then "M114" while printing, else the idle fan ("M106"
    // above kWarmNozzle with the offset added, else "M107").
    void poll(bool withEndstops, bool printing, int nozzleOffset);

signals:
    void readingsReady(const StatusReadings &readings);

private:
    SerialObject *m_serial;
    std::atomic<bool> m_stop{false};
};
