#pragma once
// The one command channel with the motion-control board. It serialises each
// command with its reply, paces commands by the board's free command slots
// (the buffer credits) and turns every failure into a reply text.
#include "serial/boardprotocol.h"
#include "serial/serial.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <string>

class SerialObject : public QObject {
    Q_OBJECT
public:
    // How one exchange with the board ended. The texts that the channel's
    // callers show or log are made from it in one place (failureText).
    enum class LinkResult {
        Ok,            // written whole and answered with a well-formed reply
        NoPort,        // the link is not open
        LockTimeout,   // another sender held the credit lock too long
        CreditWait,    // no free command slot could be learned: nothing written
        WriteFailed,   // the frame could not be written whole
        NoReply,       // written whole, but no reply came
        Unreadable,    // written whole, but the reply was garbled (no free-slot count)
        Stopped,       // a stop came first (of the print, or on the board link): nothing written
        Silent,        // a request of the board link while the board is silent: nothing written
        Withdrawn,     // its asker stopped waiting for it before it was written: nothing written
    };
    static QString failureText(LinkResult result);
    // True when the board may have taken the frame: it must never be written again.
    static bool written(LinkResult result)
    {
        return result == LinkResult::Ok || result == LinkResult::NoReply || result == LinkResult::Unreadable;
    }
    // True when the board answered the frame (a garbled reply still came from a board that heard it).
    static bool heard(LinkResult result) { return result == LinkResult::Ok || result == LinkResult::Unreadable; }

    static SerialObject *getInstance(const QString &devPath, int gpioNum);
    // The one channel, whether its port opened or not (its exchanges then fail).
    static SerialObject *instance();
    static Serial *serialOpen(const QString &devPath);
    static QString getDevPath();

    int gpioBufCheckInit(int gpioNum);
    void serialClose();
    // Opens the port again after serialClose (an installation that did not happen); 0 or -1.
    int serialReopen();
    std::string serialSendBase(const std::string &code);
    // serialSendCode with the outcome: the reply (or failure text) in reply.
    LinkResult sendPaced(const QString &code, QString &reply);
    // serialCheckCode with the outcome.
    LinkResult checkCode(const QString &code, QString &reply);
    // Waits for a free command slot for `code` (learning the count with "M117"); 0 once there is one.
    int statusCheck(const std::string &code = std::string());
    static int parseResult(const std::string &reply, int &count);
    bool isMoving();

    // Reply parsers: the temperatures of an "M105" reply (false, and nothing
    // changed, when it does not begin with "T"); a finished "M121"/"M122".
    static bool parseTemperatureReply(const QString &reply, int &nozzle, int &platform);
    static bool motionFinished(const QString &reply);

    int bufsize() const { return bufsizeFlag.load(); }

    // ---- Whether the board answers ----
    // Any exchange counts, whoever asked it. How long a reply has been owed:
    // since the first frame written after the board's last well-formed reply,
    // for as long as none has come; 0 while the board answers.
    int64_t unansweredMs() const;
    // The last exchange that ended got no reply at all.
    bool boardSilent() const { return m_silent.load(); }
    // How many times the board has fallen silent: a request that waited
    // through a silence is not sent after it.
    int silences() const { return m_silences.load(); }
    // "M112", then both heaters off ("M140 S0", "M104 S0 T0"). A step the board
    // does not answer is tried again from the "M112" on (its reply gives the
    // free slots back), a pause apart, for as long as keepTrying says; so the
    // first frames a board that answers again gets are these. True once it has
    // answered all three.
    bool stopWithHeatersOff(const std::function<bool()> &keepTrying);
    // Both heaters off ("M140 S0", "M104 S0 T0") without stopping anything,
    // each tried again until the board answers it, as above.
    bool switchHeatersOff(const std::function<bool()> &keepTrying);
    // What a request of the board link may still write: everything; pure
    // queries only (a stop overtook it: it moves and heats nothing more);
    // nothing (a stop waits for it to end); nothing, failed as the silence
    // (the board answers nothing: it must not move or heat when it answers
    // again, minutes later); nothing, withdrawn by its asker. A heater's off
    // word is never held back but by a waiting stop, which sends it itself.
    enum class Allowed { All, QueriesOnly, Nothing, NotWhileSilent, Withdrawn };
    // The board link's side of one request, on the thread that runs it: asked
    // before each frame (`writing`: the frame goes out if allowed, so the
    // request can no longer be withdrawn) and while a paced code waits for a
    // free slot, and told how each exchange ended.
    class RequestControl {
    public:
        virtual ~RequestControl() = default;
        virtual Allowed allowed(bool writing) = 0;
        virtual void exchanged(LinkResult result, const QString &reply) = 0;
    };
    // Runs the exchanges of the calling thread under a request's control.
    class RequestScope {
    public:
        explicit RequestScope(RequestControl *control);
        ~RequestScope();
        RequestScope(const RequestScope &) = delete;
        RequestScope &operator=(const RequestScope &) = delete;

    private:
        RequestControl *m_outer;
    };

    // ---- Heaters left off ----
    // A heater's off word ("M104 S0", "M140 S0") waits in the board's queue
    // behind the moves before it, and an "M112" empties that queue. So an
    // "M112" sent while an off word that switches a heater off may still wait
    // there is followed at once by that off word again (checkCode), whoever
    // sends it: whatever empties the queue, a heater the panel switched off
    // stays off. The word counts as carried out once the board's queue is
    // known empty ("M121"/"M122" answered "ok F", or every slot free after a
    // frame), and no longer matters once a target is set again.
    // True while such a word has not been heard again (the board did not
    // answer it): the board link then stops the board with both heaters off.
    bool heatersOffOwed() const { return m_offResendOwed.load(); }

    // ---- The file's own heat waits ----
    // An "M109" or "M190" the print loop sent holds the board's queue until its
    // heater is there. Each lasts from its send until a reading ("M105", asked
    // by anyone) shows the heater at the code's target, and holds the print
    // only while the board reports that target (it has begun the code).
    struct HeatWait {
        bool nozzle = false;
        bool bed = false;
        double nozzleTarget = 0;  // the board's own targets, as the codes carried them
        double bedTarget = 0;
        boardprotocol::TemperatureReply reading;  // the board's last well-formed "M105"
        bool active() const { return nozzle || bed; }
        // The board has begun the wait (it reports the code's target for that
        // heater) and the heater is short of that target.
        bool nozzleHolds() const;
        bool bedHolds() const;
        bool holds() const { return nozzleHolds() || bedHolds(); }
    };
    HeatWait heatWait();
    int nozzleCurrentTemp();
    int platformCurrentTemp();
    QString temperatureReply();
    bool stopSendCmdRequested() const { return isStopSendCmd.load(); }
    Serial *port() const { return m_serial; }

    // ---- Print streaming ----
    bool printFile(const std::string &path);
    int seekNumOfRowsOfFile(std::istream &in, const void *header);
    // The print's heater targets again; true when the board answered both.
    bool slo_printingPreHeating();
    static QString pickXYZEF_fromCode(const QString &code, const QString &letter);
    void slo_setXYZAFromPause();
    void setInitPrintingPersent() { m_printingPersent.store(0.0f); }
    float printingPersent() const { return m_printingPersent.load(); }
    bool isPrinterPrinting() const { return m_printerPrinting.load(); }
    bool isThePrintingQuit() const { return m_thePrintingQuit.load(); }
    double printNeedTemp();
    QString printingTempText();
    QString platformTempText();
    // The line processed last and the restore codes of the last pause.
    QString currentCode();
    QStringList pauseRestoreCodes();
    int oversizedLineCount() const { return m_oversizedLines.load(); }

    // The G-code offset of a gx/g3drem header: the little-endian 32-bit value at byte 24.
    static constexpr int HEADER_SIZE = 60;
    static constexpr int HEADER_GCODE_OFFSET_AT = 24;
    static uint32_t headerGcodeOffset(const unsigned char *header);
    // The general number form with six significant digits (200, 12.3, 0.5).
    static QString formatNumber(double value);

    // The loop's own heating (the start and the resume) counts as done this
    // close to its target; a file's heat wait does not (the board holds it).
    static constexpr double HEATED_MARGIN = 2.0;
    static constexpr double PROGRESS_STEP = 0.01;
    static constexpr int MAX_LINE_FOR_FE = 50;
    static constexpr double PAUSE_RETRACT_MM = 3.0;
    static constexpr double PAUSE_LIFT_MM = 3.0;
    static constexpr int PREHEAT_POLL_MS = 100;
    static constexpr int PAUSED_POLL_MS = 100;
    static constexpr int M25_POLL_MS = 1;
    static constexpr int MOVING_POLL_MS = 1000;
    static constexpr int REHEAT_POLL_MS = 1000;
    // A line whose send failed is sent again this often, a pause apart, before
    // the print ends with an error: a print with missing moves is scrap.
    static constexpr int SEND_ATTEMPTS = 5;
    static constexpr int SEND_RETRY_PAUSE_MS = 1000;
    // A stop's "M112" or heaters-off that the board did not answer goes again after this.
    static constexpr int STOP_RETRY_PAUSE_MS = 1000;
    // While the board holds the queue during a heat wait, the loop reads the
    // temperatures this often.
    static constexpr int HEAT_POLL_MS = 1000;

    // Waits of the channel, before the time scale.
    static constexpr int GPIO_MUTEX_TIMEOUT_MS = 60000;
    static constexpr int BUFFER_POLL_MS = 10;
    static constexpr int MAX_BUFFER_POLLS = 20001;
    static constexpr int INITIAL_CREDITS = 8;
    static constexpr int STOP_GRACE_POLLS = 200;
    // A print ends as "The printer stopped answering" when the board answers
    // nothing for this long, or answers but takes no line for this long with
    // no heat wait of the file's to account for it.
    static constexpr int STALL_LIMIT_MS = 60000;
    static constexpr const char *STOPPED_ANSWERING = "The printer stopped answering";
    // A move that an answering board has not reported done within this long
    // is stopped ("M112") and the job goes on.
    static constexpr int MOVE_WAIT_LIMIT_MS = 120000;

public slots:
    QString serialSendCode(const QString &code);
    QString serialCheckCode(const QString &code);
    QString hostHeartCheckTemperature();
    void serialSendTest();
    void stopAndRemoveBuff();
    void stopSendCmd();

    // Command sequences.
    void Heating(int temperature);
    void HeatingPlatform(int temperature);
    void HeatingStelvoII(int nozzle, int platform);
    void stopStelvoIIHeating();
    void stopHeating();
    void slo_returnHome();
    void serialSendStopEverything();

    // Print streaming and its control.
    // Runs the print loop on the calling thread. A job hands its own stop
    // request in `stop`, read with the loop's quit request at every wait.
    int serialPrint(const QString &path, const std::atomic<bool> *stop = nullptr);
    void printingAdjustNozzleTemp(int temperature);
    void printingAdjustPlatformTemp(int temperature);
    void slo_printingPause();
    void slo_printingContinue();
    void slo_printingQuit();
    void slo_printCtlInit();
    void setSteerUpNum(const QString &n);
    void setsteerDownNum(const QString &n);

signals:
    void sendPrintPersent(float persent);
    void printStart();
    void readM25();
    void printPause();
    void printResume();
    void printQuit();
    void printOver();
    // The print ended without finishing: the file could not be read, or the
    // board stopped taking lines. The text says which, for the user.
    void printError(const QString &reason);

private:
    SerialObject();
    ~SerialObject() override;
    friend struct SerialObjectHolder;

    Serial *requirePort();
    // One command and its reply under m_mutex (held by the caller).
    std::string exchange(const std::string &code, LinkResult &result);
    LinkResult sendPacedOnce(const QString &code, QString &reply);

    Serial *m_serial = nullptr;
    std::atomic<int> bufsizeFlag{INITIAL_CREDITS};
    QString m_temperatureReply;
    int m_nozzleCurrentTemp = 0;
    int m_platformCurrentTemp = 0;
    std::atomic<bool> isStopSendCmd{false};
    std::mutex m_mutex;
    // Set from a send until its reply is read (under m_mutex): still set, it
    // tells that a thread was cancelled mid-exchange and its reply may come late.
    bool m_replyOwed = false;
    // Set by serialClose until serialReopen (under m_mutex): the port was
    // closed for a software update or the board's flashing, and a failed
    // exchange meanwhile must not open it again behind their back.
    bool m_closedOnPurpose = false;
    // The credit lock. It guards no memory of its own: it makes one step of the
    // paced send (sendPaced) out of "read the free slots (bufsizeFlag), wait for
    // the buffer-ready line and refresh them if none is free, send, store the
    // count of the reply", so that two senders never both spend the last slot.
    // Everything that step touches is safe without it: bufsizeFlag is atomic,
    // the port and m_replyOwed are under m_mutex, the buffer-ready line's file
    // is opened before any sender runs. It is taken with try_lock_for, which
    // ThreadSanitizer does not see (pthread_mutex_clocklock), so its ordering
    // is checked by reading, not by scripts/tsan.sh.
    std::timed_mutex m_gpio_mutex;
    std::mutex m_tempMutex;  // guards the temperature reply, the two temperatures and the heat waits

    static int64_t nowMs();  // the steady clock
    enum class LineResult { Sent, Failed };
    LineResult sendLine(const QString &code);
    bool handleNozzleLine(const QString &line, QString &code);
    // How a pause of the print loop ended: resumed, quit, or the board stopped
    // answering for STALL_LIMIT_MS (the print then ends as an error).
    enum class PauseEnd { Resumed, Quit, Stalled };
    PauseEnd pauseSequence();
    // "M122" and "M121" both done; `answered` tells whether the board replied at all.
    bool motionDone(bool &answered);
    bool waitWhile(const std::function<bool()> &condition, int pollMs, bool endOnQuit);
    // On the streaming thread once a quit or stop is requested: the credit
    // wait then ends at its next poll instead of after minutes (the closing
    // "M107" gets STOP_GRACE_POLLS first).
    enum class StopWait { None, Now, Grace };
    StopWait streamStopWait() const;
    // On the streaming thread: the board has answered nothing for
    // STALL_LIMIT_MS (scaled).
    bool streamSilent() const;
    // On the streaming thread: silent, or answering but taking no line for
    // STALL_LIMIT_MS (the line clock is held while a heat wait lasts).
    bool streamStalled() const;
    void markProgress();
    // The board's answers and readings, noted by every exchange.
    void noteWritten();
    void noteReply(LinkResult result);
    void noteTemperatures(const QString &reply);
    // The loop sent `code`: an "M109"/"M190" begins a heat wait.
    void noteHeatWait(const QString &code);
    void clearHeatWaits();
    // On the streaming thread, in a credit wait: with a heat wait on, reads the
    // temperatures and tells whether the heater is still short of its target.
    bool heatWaitHolds();
    // The loop's own quit request or the stop request of the job that runs it.
    bool quitRequested() const;
    void quitEnd();
    void clearControlFlags();

    std::atomic<bool> m_printerPrinting{false};
    std::atomic<bool> m_printingPause{false};
    std::atomic<bool> m_thePrintingQuit{false};
    std::atomic<const std::atomic<bool> *> m_jobStop{nullptr};
    std::atomic<bool> m_printLoopRunning{false};
    std::atomic<bool> m_nozzleTempAdjusted{false};
    std::atomic<float> m_printingPersent{0.0f};
    std::atomic<int> m_oversizedLines{0};
    std::atomic<int64_t> m_lastProgressMs{0};  // steady clock: the board last took a code
    static constexpr int64_t NOTHING_OWED = -1;
    std::atomic<int64_t> m_owedSinceMs{NOTHING_OWED};  // steady clock; see unansweredMs
    std::atomic<bool> m_silent{false};
    std::atomic<int> m_silences{0};
    std::atomic<int> m_stopsUnderway{0};  // stopWithHeatersOff calls running
    // Under m_mutex: what the panel last told each heater and what of it the
    // board may not have carried out. m_offResendOwed mirrors the resends.
    struct Heater {
        bool mayBeOn = false;    // an on word was written, and no off word after it is known carried out
        bool lastWordOn = false;
        bool offQueued = false;  // an off word that switches it off may still wait in the queue
        bool resend = false;     // an "M112" may have emptied that word: it is owed again
    };
    struct HeaterWords {
        Heater nozzle, bed;
        int capacity = 0;  // the free slots an "M112" reply reports (its queue empty); 0 until one came
    } m_heaterWords;
    std::atomic<bool> m_offResendOwed{false};
    // Under m_mutex: notes what a frame written does to the heaters' last words.
    void noteHeaterWords(const std::string &code, const std::string &reply, LinkResult result);
    void publishResendOwed();
    // The off words an "M112" emptied, again; the first that was not heard, or Ok.
    LinkResult sendHeatersOffOwed();
    // Under m_tempMutex: the last well-formed "M105" and the heat waits' targets.
    boardprotocol::TemperatureReply m_lastReading;
    std::optional<double> m_nozzleWaitTarget;
    std::optional<double> m_bedWaitTarget;
    // Texts shared with the control and temperature operations of other threads.
    std::mutex m_printTextMutex;
    QString m_readLine;
    QString m_currentCode;
    double m_lastF = 300.0;
    double m_lastE = 0.0;
    QString m_printingTemp = "0";
    double c_printNeedTemp = 220.0;
    QString m_platformTemp;
    QString m_nozzleTempCode;
    bool m_nozzleTempCodePending = false;
    QString m_platformTempCode;
    bool m_platformTempCodePending = false;
    QString m_setX, m_setY, m_setZ, m_setE;
    QString m_steerUpNum = "160";
    QString m_steerDownNum = "200";

    static QString dev;
    static int m_gpioBufCheckFd;
};

// C string helpers of the channel; their messages go to standard output.
void strBuffClear(char *text);
int seatStr(const char *source, const char *aim);
char *cutStr(const char *source, const char *marker, char *room, int count);
char *pickStrEndStr(const char *source, const char *start, const char *end, char *room);
