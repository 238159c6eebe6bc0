#pragma once
// The one command channel with the motion-control board. It serialises each
// command with its reply, paces commands by the board's free command slots
// (the buffer credits) and turns every failure into a reply text.
#include "serial/serial.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <string>

class SerialObject : public QObject {
    Q_OBJECT
public:
    static SerialObject *getInstance(const QString &devPath, int gpioNum);
    static Serial *serialOpen(const QString &devPath);
    static QString getDevPath();

    int gpioBufCheckInit(int gpioNum);
    void serialClose();
    std::string serialSendBase(const std::string &code);
    int statusCheck();
    static int parseResult(const std::string &reply, int &count);
    bool isMoving();

    // Reply parsers: the temperatures of an "M105" reply (false, and nothing
    // changed, when it does not begin with "T"); a finished "M121"/"M122".
    static bool parseTemperatureReply(const QString &reply, int &nozzle, int &platform);
    static bool motionFinished(const QString &reply);

    int bufsize() const { return bufsizeFlag.load(); }
    int nozzleCurrentTemp();
    int platformCurrentTemp();
    QString temperatureReply();
    bool stopSendCmdRequested() const { return isStopSendCmd.load(); }
    Serial *port() const { return m_serial; }

    // Waits of the channel, before the time scale.
    static constexpr int GPIO_MUTEX_TIMEOUT_MS = 60000;
    static constexpr int BUFFER_POLL_MS = 10;
    static constexpr int MAX_BUFFER_POLLS = 20001;
    static constexpr int INITIAL_CREDITS = 8;

public slots:
    QString serialSendCode(const QString &code);
    QString serialCheckCode(const QString &code);
    QString hostHeartCheckTemperature();
    void serialSendTest();
    void stopAndRemoveBuff();
    void stopSendCmd();

private:
    SerialObject();
    ~SerialObject() override;
    friend struct SerialObjectHolder;

    Serial *requirePort();

    Serial *m_serial = nullptr;
    std::atomic<int> bufsizeFlag{INITIAL_CREDITS};
    QString m_temperatureReply;
    int m_nozzleCurrentTemp = 0;
    int m_platformCurrentTemp = 0;
    std::atomic<bool> isStopSendCmd{false};
    QMutex m_mutex;
    QMutex m_gpio_mutex;
    QMutex m_tempMutex;  // guards the temperature reply and the two temperatures

    static QString dev;
    static int m_gpioBufCheckFd;
};

// C string helpers of the channel; their messages go to standard output.
void strBuffClear(char *text);
int seatStr(const char *source, const char *aim);
char *cutStr(const char *source, const char *marker, char *room, int count);
char *pickStrEndStr(const char *source, const char *start, const char *end, char *room);
