// The print loop of the command channel, and the fixed command sequences.
#include "serial/serialobject.h"

#include "Files/autocalibrationswitchfile.h"
#include "Files/nozzletempdifferentfile.h"
#include "Files/selectExtruderFile.h"
#include "calibration/calibrationalgorithm.h"
#include "platform/timescale.h"
#include "serial/boardprotocol.h"
#include "serial/printlines.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

const char *kSource = "serial/SerialObject.cpp";
// printlines judges whether a line fits by its own limit, while frames are built to the limit of
// Serial. The two are tied here at compile time: changing one alone stops the build instead of
// letting lines through that no frame can hold.
static_assert(printlines::kMaxCodeLen == Serial::MAX_CODE_LEN, "one frame size");

// Set on the thread that runs the print loop, for as long as it runs it.
thread_local bool t_streamingThread = false;
// The destructor takes the mark back on each way out of the scope, an exception included. Because
// the flag is per thread, calls from other threads find it false, so streamStopWait(),
// streamSilent(), streamStalled() and heatWaitHolds() leave their traffic alone.
struct StreamingThreadMark {
    StreamingThreadMark() { t_streamingThread = true; }
    ~StreamingThreadMark() { t_streamingThread = false; }
};

// Set while the loop sends its closing "M107": a stop then still gives the
// board a short grace to take it instead of dropping it at once.
thread_local bool t_closingCodes = false;
// Has an effect on the streaming thread alone, since streamStopWait() tests t_streamingThread
// before it looks at this flag.
struct ClosingCodesMark {
    ClosingCodesMark() { t_closingCodes = true; }
    ~ClosingCodesMark() { t_closingCodes = false; }
};

int selectExtruderMax() { return FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp(); }
int nozzleOffset() { return FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(); }

// No heater target below 0 ever reaches the board: "M104 S-10 T0" would
// switch the nozzle off or confuse the firmware.
double heaterTarget(double value) { return value < 0 ? 0 : value; }

}  // namespace

// ---- Command sequences ----

void SerialObject::Heating(int temperature)
{
    // The cap comes before the offset. With a maximum of 240 and an offset of 5, a request for 250
    // becomes 240 and then 235; a request for 0 becomes -5, which heaterTarget() lifts to 0.
    const double t = std::min(temperature, selectExtruderMax()) - nozzleOffset();
    const double target = heaterTarget(t);
    {
        // The lock ends before the code is sent, so readers such as printNeedTemp() do not wait
        // for the serial exchange. The same pattern is kept in the other senders here.
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        c_printNeedTemp = target;
        m_printingTemp = formatNumber(target);
    }
    const QString code = "M104 S" + formatNumber(target) + " T0";
    qDebug() << code;
    serialSendCode(code);
}

void SerialObject::HeatingPlatform(int temperature)
{
    const QString p = QString::number(static_cast<int>(heaterTarget(temperature)));
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        m_platformTemp = p;
    }
    const QString code = "M140 S" + p;
    qDebug() << code;
    serialSendCode(code);
}

// The platform goes first, then the nozzle. The nozzle target is stored before its command is
// sent, but the platform text is stored after both sends, so platformTempText() gives the previous
// target while this runs.
void SerialObject::HeatingStelvoII(int nozzle, int platform)
{
    const QString p = QString::number(static_cast<int>(heaterTarget(platform)));
    const QString platformCode = "M140 S" + p;
    qDebug() << "platform temp:" << platformCode;
    serialSendCode(platformCode);
    // Unlike Heating, the nozzle is not capped at the nozzle's maximum here.
    const double target = heaterTarget(nozzle - nozzleOffset());
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        c_printNeedTemp = target;
        m_printingTemp = formatNumber(target);
    }
    const QString nozzleCode = "M104 S" + formatNumber(target) + " T0";
    qDebug() << "nozzle temp:" << nozzle << nozzleCode;
    serialSendCode(nozzleCode);
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    m_platformTemp = p;
}

void SerialObject::stopStelvoIIHeating()
{
    serialSendCode("M140 S0");
    serialSendCode("M104 S0 T0");
}

void SerialObject::stopHeating()
{
    serialSendCode("M104 S0 T0");
}

// The steer number is copied first, so the lock is not held during the sequence. The order
// matters: "M112" stops what is running, then "G91" makes "G1 Z2" a move of 2 from the present
// height and not a move to height 2. Z is driven away before X and Y travel, and "M18" releases
// the motors last.
void SerialObject::slo_returnHome()
{
    QString steerUp;
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        steerUp = m_steerUpNum;
    }
    serialCheckCode("M112");
    serialSendCode("G91");
    serialSendCode("G1 Z2 F600");
    serialSendCode("M142 T" + steerUp);
    serialSendCode("G4 S1");
    serialSendCode("G162 Z F600");
    serialSendCode("G162 X Y- F2000");
    serialSendCode("M18");
}

// "M112" has to be first, so that the codes after it are not queued behind the running job. Z
// moves before X and Y, which takes the nozzle and the plate apart before the sideways travel. The
// flags are reset at the end, after the last code.
void SerialObject::serialSendStopEverything()
{
    qDebug() << "stop everything.";
    serialCheckCode("M112");
    serialSendCode("G162 Z F500");
    serialSendCode("M104 S0 T0");
    serialSendCode("G162 X Y- F2000");
    clearControlFlags();
}

// ---- Control operations ----

void SerialObject::clearControlFlags()
{
    m_printingPause.store(false);
    m_thePrintingQuit.store(false);
    m_printLoopRunning.store(false);
    // Forgets that the user chose a nozzle temperature, so handleNozzleLine() again applies the
    // rule without a user target. Queued temperature codes are not dropped here; printFile() does
    // that just before it takes its first line.
    m_nozzleTempAdjusted.store(false);
    m_printingPersent.store(0.0f);
}

void SerialObject::slo_printCtlInit() { clearControlFlags(); }
// Pause and continue change the flag and nothing else. The work is done on the streaming thread:
// printFile() looks at the flag in the tail of a line, and pauseSequence() waits for it to fall
// before it reheats and restores.
void SerialObject::slo_printingPause() { m_printingPause.store(true); }
void SerialObject::slo_printingContinue() { m_printingPause.store(false); }

// Raises a request and returns at once. The loop notices it in its waits, between send attempts
// and in the tail of a line, and then winds down through quitEnd(), which emits printQuit().
void SerialObject::slo_printingQuit()
{
    qCritical() << "printingQuit";
    m_thePrintingQuit.store(true);
}

void SerialObject::setSteerUpNum(const QString &n)
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    m_steerUpNum = n;
}

void SerialObject::setsteerDownNum(const QString &n)
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    m_steerDownNum = n;
}

// The heating calls store this value with the nozzle offset already taken off, so it is the number
// sent to the board and can be compared with the board's readings directly.
double SerialObject::printNeedTemp()
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    return c_printNeedTemp;
}

QString SerialObject::printingTempText()
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    return m_printingTemp;
}

QString SerialObject::platformTempText()
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    return m_platformTemp;
}

QString SerialObject::currentCode()
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    return m_currentCode;
}

// The order X, Y, Z, E is a contract: slo_setXYZAFromPause() picks its labels and sends the codes
// by index. The four are copied under one lock, so they come from the same pause.
QStringList SerialObject::pauseRestoreCodes()
{
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    return {m_setX, m_setY, m_setZ, m_setE};
}

QString SerialObject::formatNumber(double value) { return printlines::formatNumber(value); }

// The offset is stored low byte first: bytes 10 02 00 00 (hex) give 0x210, which is 528. Each byte
// is widened to 32 bits unsigned before the shift; otherwise a top byte of 0x80 or more would be
// shifted into the sign bit of an int.
uint32_t SerialObject::headerGcodeOffset(const unsigned char *h)
{
    const unsigned char *p = h + HEADER_GCODE_OFFSET_AT;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Takes effect now or through the loop. While the loop streams, the code is queued and goes out in
// the tail of a line, so it does not cut in between the file's lines; before a print or during a
// pause it is sent from here. The stored values also steer later nozzle lines of the file.
void SerialObject::printingAdjustNozzleTemp(int temperature)
{
    const double v = heaterTarget(std::min(temperature, selectExtruderMax()) - nozzleOffset());
    const QString code = "M104 S" + formatNumber(v) + " T0";
    QString word;
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        c_printNeedTemp = v;
        m_printingTemp = formatNumber(v);
        m_nozzleTempCode = code;
        m_nozzleTempAdjusted.store(true);
        // Choosing the queue and raising the flag happen under the mutex that the loop holds when
        // it collects the code, so it never finds the flag with a half-written code. Two changes
        // before the next tail leave one command, the later one.
        if (m_printLoopRunning.load() && !m_printingPause.load()) {
            m_nozzleTempCodePending = true;
            word = "printing";
        }
    }
    if (word.isEmpty()) {
        word = m_printLoopRunning.load() ? "pause" : "ready";
        serialSendCode(code);
    }
    qDebug() << kSource << "printingAdjustNozzleTemp" << word << code;
}

// Works like printingAdjustNozzleTemp(), but the platform has neither a maximum nor an offset
// here, and no mark is kept that the user changed it.
void SerialObject::printingAdjustPlatformTemp(int temperature)
{
    const QString code = "M140 S" + QString::number(static_cast<int>(heaterTarget(temperature)));
    QString word;
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        m_platformTemp = QString::number(static_cast<int>(heaterTarget(temperature)));
        m_platformTempCode = code;
        if (m_printLoopRunning.load() && !m_printingPause.load()) {
            m_platformTempCodePending = true;
            word = "printing";
        }
    }
    if (word.isEmpty()) {
        word = m_printLoopRunning.load() ? "pause" : "ready";
        serialSendCode(code);
    }
    qDebug() << kSource << "printingAdjustPlatformTemp" << word << code;
}

QString SerialObject::pickXYZEF_fromCode(const QString &code, const QString &letter)
{
    // The value of the first word that starts with the letter, empty without one.
    if (letter.size() != 1)
        return QString();
    return boardprotocol::tokenize(code).value(letter.at(0)).value_or(QString());
}

// Sends both stored targets and returns true when the board answered both. Callers keep the result
// and call again after a silence, since waiting for a heater whose target was not taken would not
// end.
bool SerialObject::slo_printingPreHeating()
{
    QString nozzle, platform;
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        // Takes the higher of the two nozzle values. A text of "210" with a need of 200 sends 210;
        // an empty text reads as 0, so a need of 200 is sent instead.
        nozzle = m_printingTemp.toDouble() >= c_printNeedTemp ? m_printingTemp : formatNumber(c_printNeedTemp);
        platform = m_platformTemp;
    }
    QString reply;
    // The nozzle result is kept in a variable so that the platform code is sent even when the
    // nozzle code got no answer. Joining both sends directly with && would skip the second.
    const bool nozzleHeard = heard(sendPaced("M104 S" + nozzle + " T0", reply));
    return heard(sendPaced("M140 S" + platform, reply)) && nozzleHeard;
}

void SerialObject::slo_setXYZAFromPause()
{
    const QStringList codes = pauseRestoreCodes();
    const char *labels[] = {"return x from serialObject: ", "return y from serialObject: ",
                            "return z from serialObject: ", "reset A from serialObject:"};
    // X and Y are sent before Z, so the nozzle travels back while still lifted and comes down at
    // the end. The last code is a "G92", which sets the extruder count without moving anything.
    for (int i = 0; i < 4; ++i) {
        qDebug() << labels[i] << codes.at(i);
        serialSendCode(codes.at(i));
    }
}

int SerialObject::seekNumOfRowsOfFile(std::istream &in, const void *header)
{
    // With a header the count starts at the first G-code line; with null it starts where the
    // stream stands. The stream is read to its end, so it cannot be used for printing without
    // being reset. A last line without a line end counts too: "a", line end, "b" gives 2.
    if (header != nullptr)
        in.seekg(headerGcodeOffset(static_cast<const unsigned char *>(header)));
    int lines = 0;
    std::string line;
    while (std::getline(in, line))
        ++lines;
    qDebug() << "File lines: " << lines;
    return lines;
}

// ---- The print loop ----

SerialObject::StopWait SerialObject::streamStopWait() const
{
    // Tells the sending code how long a wait may go on once the print is to stop. Other threads
    // get None, so the codes of a stop sent from elsewhere are not cut short by the very quit
    // request they belong to.
    if (!t_streamingThread || !quitRequested())
        return StopWait::None;
    return t_closingCodes ? StopWait::Grace : StopWait::Now;
}

// Restarts the clock that streamStalled() reads. The loop calls it when a phase begins and when a
// query was answered, so time spent in an earlier phase is not held against the board.
void SerialObject::markProgress() { m_lastProgressMs.store(nowMs()); }

bool SerialObject::streamSilent() const
{
    return t_streamingThread && unansweredMs() > tessaro::silenceScaledMs(STALL_LIMIT_MS);
}

bool SerialObject::streamStalled() const
{
    // Two clocks are checked: how long the board has left something unanswered, and how long ago
    // progress was last marked. Either one over the limit is a stall. On other threads the result
    // is false.
    return streamSilent() ||
           (t_streamingThread && nowMs() - m_lastProgressMs.load() > tessaro::silenceScaledMs(STALL_LIMIT_MS));
}

bool SerialObject::heatWaitHolds()
{
    // A reading that fails counts as no longer holding, so a board that has gone silent cannot
    // hide behind a heat wait noted earlier.
    if (!t_streamingThread || !heatWait().active())
        return false;
    // The reading is noted by checkCode, which also ends the wait once the heater is there.
    QString reply;
    return checkCode(QStringLiteral("M105"), reply) == LinkResult::Ok && heatWait().holds();
}

bool SerialObject::quitRequested() const
{
    // The pointer is loaded once and that copy is both tested and followed. Loading it twice could
    // find it set and then null, because serialPrint() clears it at the end. The flag it points to
    // belongs to the caller and must live as long as the print.
    const std::atomic<bool> *stop = m_jobStop.load();
    return m_thePrintingQuit.load() || (stop != nullptr && stop->load());
}

// Blocks until the print has ended. The return value is 0 in each case; the outcome is told by
// signals: printOver from here, printQuit and printError from within printFile().
int SerialObject::serialPrint(const QString &path, const std::atomic<bool> *stop)
{
    // Set before the old quit request is cleared. The job's own stop flag is not touched by that
    // clearing, so a stop raised there before the print got going still ends it.
    m_jobStop.store(stop);
    clearHeatWaits();
    markProgress();
    m_printerPrinting.store(true);
    // A pause asked between the job's start (which cleared the control flags)
    // and this point is kept: the loop takes it after its first line.
    m_thePrintingQuit.store(false);
    qDebug() << "call serialPrint: " << path;
    bool finished;
    {
        StreamingThreadMark mark;
        finished = printFile(path.toLocal8Bit().toStdString());
    }
    qDebug() << "call serialPrint: " << path;
    // Emitted while m_printerPrinting is still true, so a directly connected receiver sees the
    // printer as busy. The flags are reset after it.
    if (finished)
        emit printOver();
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        // The last extruder position belongs to this file. Left in place, a pause early in the
        // next print could restore and retract from it.
        m_lastE = 0.0;
    }
    m_printerPrinting.store(false);
    m_printingPause.store(false);
    m_thePrintingQuit.store(false);
    m_jobStop.store(nullptr);
    clearHeatWaits();
    return 0;
}

// Sent means written whole, not confirmed. Only a line that was not written is tried again, since
// a repeat could run it twice: in relative mode "G1 Z2" would then lift by 4. Failed covers a
// stall, a stop and used-up attempts alike; printFile() asks quitRequested() to tell them apart.
SerialObject::LineResult SerialObject::sendLine(const QString &code)
{
    for (int attempt = 0; attempt < SEND_ATTEMPTS; ++attempt) {
        if (streamStalled())
            return LineResult::Failed;
        if (attempt > 0) {
            if (quitRequested())
                return LineResult::Failed;
            tessaro::scaledSleepMs(SEND_RETRY_PAUSE_MS);
        }
        QString reply;
        const LinkResult result = sendPaced(code, reply);
        if (result == LinkResult::Stopped)
            return LineResult::Failed;
        // Written whole is sent: a lost reply never makes the line go twice.
        if (written(result)) {
            if (result != LinkResult::Ok)
                qWarning() << kSource << "printFile" << "no clear reply, not sent again:" << code << reply;
            return LineResult::Sent;
        }
        qWarning() << kSource << "printFile" << "send failed, again:" << code << reply;
    }
    return LineResult::Failed;
}

// The condition is tested before the quit request, so a wait that is already over returns true
// even with a quit pending. Callers that must know about the quit ask quitRequested() afterwards.
// A change is noticed after at most about one poll interval.
bool SerialObject::waitWhile(const std::function<bool()> &condition, int pollMs, bool endOnQuit)
{
    while (condition()) {
        if (endOnQuit && quitRequested())
            return false;
        tessaro::scaledSleepMs(pollMs);
    }
    return true;
}

void SerialObject::quitEnd()
{
    // Lowered first: from here on a temperature change is sent directly and not queued for a loop
    // that will collect nothing more.
    m_printLoopRunning.store(false);
    {
        ClosingCodesMark mark;
        // A stop under way is not come between: its "M112" and heaters-off
        // are the first a board that answers again hears. A board that
        // answers nothing gets nothing more from the loop.
        while (m_stopsUnderway.load() > 0 && !boardSilent())
            tessaro::scaledSleepMs(BUFFER_POLL_MS);
        if (!boardSilent())
            serialSendCode("M107");
    }
    qDebug() << "File printQuit.";
    // Cleared after "M107" has gone out, because the waits above are judged with the request still
    // standing, and before printQuit is emitted, so a receiver finds the request already taken
    // back.
    m_thePrintingQuit.store(false);
    m_printingPause.store(false);
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        m_lastE = 0.0;
    }
    emit printQuit();
}

// A nozzle line ("M104"/"M109" for the one nozzle) under the nozzle rule of
// printlines, with the fitted nozzle's maximum, the offset and the user's own
// target; the job's target follows. Returns whether to send `code`.
bool SerialObject::handleNozzleLine(const QString &line, QString &code)
{
    printlines::NozzleRule rule;
    rule.maximum = selectExtruderMax();
    rule.offset = nozzleOffset();
    std::lock_guard<std::mutex> locker(m_printTextMutex);
    // The lock is held from reading the user's target to storing the outcome. Otherwise a call of
    // printingAdjustNozzleTemp() in between would be overwritten by a result worked out from the
    // older value.
    rule.userTarget = m_nozzleTempAdjusted.load();
    rule.userValue = c_printNeedTemp;
    const printlines::NozzleOutcome out = printlines::nozzleLine(line, rule);
    m_printingTemp = out.printingTemp;
    if (out.setsTarget) {
        c_printNeedTemp = out.target;
        qDebug() << kSource << "printFile" << line << "m_printingTemp" << m_printingTemp << "c_printNeedTemp"
                 << out.target;
    }
    code = out.code;
    return out.send;
}

// Both queries are sent even if the first fails. One answer is enough to count as a sign of life,
// but being done needs both: if "M122" reports finished and "M121" gets no reply, answered is true
// and the result is false, so the caller polls again.
bool SerialObject::motionDone(bool &answered)
{
    QString r122, r121;
    const bool ok122 = checkCode(QStringLiteral("M122"), r122) == LinkResult::Ok;
    const bool ok121 = checkCode(QStringLiteral("M121"), r121) == LinkResult::Ok;
    answered = ok122 || ok121;
    return ok122 && ok121 && motionFinished(r122) && motionFinished(r121);
}

// Runs on the streaming thread and keeps it until the print resumes, quits or stalls. It records
// where to go on, parks the nozzle, turns the heaters off, waits for the user, reheats and
// restores. While it waits no file line is sent. On Quit and Stalled the pause flag is still set,
// and printFile() clears it.
SerialObject::PauseEnd SerialObject::pauseSequence()
{
    qDebug() << kSource << "printFile" << " m_printingPause " << __LINE__;
    // The stall clock counts the board's silence from the pause on.
    markProgress();
    try {
        QString reply;
        if (checkCode(QStringLiteral("M114"), reply) == LinkResult::Ok)
            markProgress();
        // An axis missing from the reply reads as empty text (z as 0).
        const boardprotocol::PositionReply position = boardprotocol::readPosition(reply);
        const QString xText = position.x, yText = position.y;
        const float z = position.z.toFloat();
        // Used for the log alone; the extruder value to restore comes from the file's lines below.
        const int lastA = reply.lastIndexOf('A');
        qDebug() << "E pause at: " << (lastA >= 0 ? reply.mid(lastA + 2).trimmed().toDouble() : 0.0);

        double lastE;
        {
            std::lock_guard<std::mutex> locker(m_printTextMutex);
            // Words of the current line win over the board's reply, because that line was already
            // handed over and its end point is where the print goes on. For "G1 X10 E2.5" the
            // codes become "G1 X10" plus the feed rate and "G92 E2.5", while Y and Z come from
            // "M114".
            const QString cur = m_currentCode;
            const QString f = formatNumber(m_lastF);
            m_setE = "G92 E" + (cur.contains("E") ? pickXYZEF_fromCode(cur, "E") : formatNumber(m_lastE));
            m_setX = "G1 X" + (cur.contains("X") ? pickXYZEF_fromCode(cur, "X") : xText) + " F" + f;
            m_setY = "G1 Y" + (cur.contains("Y") ? pickXYZEF_fromCode(cur, "Y") : yText) + " F" + f;
            m_setZ = "G1 Z" + (cur.contains("Z") ? pickXYZEF_fromCode(cur, "Z") : formatNumber(z)) + " F" + f;
            qDebug() << "record m_setX :" << m_setX;
            qDebug() << "record m_setY :" << m_setY;
            qDebug() << "record m_setZ :" << m_setZ;
            qDebug() << "record m_setE :" << m_setE;
            lastE = m_lastE;
        }
        // The retraction counts from the last extruder position in the file, the lift from the
        // height the board reported. The Z move names no feed rate, so it runs at the 2000 set by
        // the line before it.
        serialSendCode("G1 E" + formatNumber(lastE - PAUSE_RETRACT_MM) + " F2000");
        serialSendCode("G1 Z" + formatNumber(static_cast<float>(z + static_cast<float>(PAUSE_LIFT_MM))));
        qDebug() << "printing pause";
        // The heaters are still on: a silent board ends the print (its page
        // switches them off); moves an answering board never reports done
        // are stopped after MOVE_WAIT_LIMIT_MS, and the pause goes on.
        const int64_t parkStart = nowMs();
        while (!quitRequested()) {
            bool answered = false;
            const bool done = motionDone(answered);
            if (answered)
                markProgress();
            if (done)
                break;
            if (streamStalled()) {
                qCritical() << kSource << "printFile" << "the board stopped answering during the pause";
                return PauseEnd::Stalled;
            }
            if (nowMs() - parkStart >= tessaro::scaledMs(MOVE_WAIT_LIMIT_MS)) {
                qWarning() << kSource << "printFile" << "the pause's moves were not done in time: stopped";
                serialCheckCode("M112");
                break;
            }
            tessaro::scaledSleepMs(MOVING_POLL_MS);
        }
        // The stored targets are left as they are, so slo_printingPreHeating() finds them again at
        // the resume. The heaters go off after the parking moves, not while the nozzle still rests
        // on the part.
        serialSendCode("M104 S0 T0");
        serialSendCode("M140 S0");
        emit printPause();

        waitWhile([this] { return m_printingPause.load(); }, PAUSED_POLL_MS, true);
        if (quitRequested())
            return PauseEnd::Quit;

        // Resume: reheat both heaters to their targets, then restore the position.
        // As at the start: no bound on heaters that answer, but a board silent
        // for STALL_LIMIT_MS (counted from the resume) ends the print.
        markProgress();
        bool targetsHeard = slo_printingPreHeating();
        for (;;) {
            // Targets the board did not answer (it fell silent) go again once
            // it answers: a heater target set twice is set once, and without
            // it the loop would wait for heaters nobody switched on.
            if (!targetsHeard && !boardSilent())
                targetsHeard = slo_printingPreHeating();
            // The two locals just receive what was parsed; readiness is judged below by
            // nozzleCurrentTemp() and platformCurrentTemp(), with the result of this reading as a
            // condition.
            int nozzleRead = 0, platformRead = 0;
            const bool read = parseTemperatureReply(hostHeartCheckTemperature(), nozzleRead, platformRead);
            if (read)
                markProgress();
            // Read again in each round: the pause flag is still set, so a temperature the user
            // changes now is sent at once, and the wait then follows the new target.
            double need;
            QString printingTemp, platformTemp;
            {
                std::lock_guard<std::mutex> locker(m_printTextMutex);
                need = c_printNeedTemp;
                printingTemp = m_printingTemp;
                platformTemp = m_platformTemp;
            }
            if (quitRequested())
                break;
            if (streamStalled()) {
                qCritical() << kSource << "printFile" << "the board stopped answering while reheating";
                return PauseEnd::Stalled;
            }
            const int nozzleNow = nozzleCurrentTemp();
            // With a text of "210" and a need of 200 the nozzle is ready from 208. When the text
            // is not above the need, the wait ends at the need less HEATED_MARGIN.
            const bool nozzleReady = printingTemp.toDouble() > need
                                         ? nozzleNow >= printingTemp.toInt() - 2
                                         : nozzleNow >= need - HEATED_MARGIN;
            const int platformTarget = platformTemp.toInt();
            // A target of 0 means there is no bed to wait for; a target of 60 is met from 58.
            const bool platformReady = platformTarget <= 0 || platformCurrentTemp() >= platformTarget - 2;
            // Ready by this round's own reading of targets the board took:
            // a failed reading keeps the temperatures from before the pause.
            if (targetsHeard && read && nozzleReady && platformReady)
                break;
            tessaro::scaledSleepMs(REHEAT_POLL_MS);
        }
        if (quitRequested())
            return PauseEnd::Quit;
        qDebug() << "Print Resume";
        slo_setXYZAFromPause();
        emit printResume();
        // Lowered after the position codes are out. From here temperature changes are queued for
        // the loop again, and the next tail does not start another pause.
        m_printingPause.store(false);
    } catch (const std::exception &e) {
        qDebug() << "error: printing at pause" << e.what();
    }
    return PauseEnd::Resumed;
}

// Returns true when the file was read to its end without a quit. Each return of false has already
// announced its reason, printError through fail() or printQuit through quitEnd(), so the caller
// must not report it again.
bool SerialObject::printFile(const std::string &path)
{
    qCritical() << "File Printing start.";
    std::unique_ptr<CalibrationAlgorithm> mesh;
    // The pointer doubles as the switch: it stays null when levelling is off, and the loop tests
    // it for each command line.
    if (FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch() == "ON") {
        mesh = std::make_unique<CalibrationAlgorithm>();
        mesh->initCalibrationAlgorithm();
        mesh->initCalibrationArguement(10);
    }
    qDebug() << kSource << "printFile" << __LINE__ << "levelling" << (mesh ? "on" : "off");

    const QString suffix = QFileInfo(QString::fromLocal8Bit(path.c_str())).suffix();
    std::ifstream in;
    int rows = 0;
    auto fail = [&](const QString &reason) {
            emit printError(reason);
        return false;
    };
    {
        // Counting uses a stream of its own because it runs to the end of the file. Binary mode
        // keeps positions equal to byte offsets, which the offset from the header relies on.
        std::ifstream counting(path, std::ios::binary);
        if (!counting) {
            qDebug() << "Open gcode file failed: " << std::strerror(errno);
            // An unreadable file is a failed print, never a finished one.
            return fail(QStringLiteral("Open gcode file failed"));
        }
        if (suffix == "g3drem" || suffix == "gx") {
            unsigned char header[HEADER_SIZE] = {0};
            counting.read(reinterpret_cast<char *>(header), HEADER_SIZE);
            rows = seekNumOfRowsOfFile(counting, header);
            qDebug() << "Whole rows: " << rows;
            in.open(path, std::ios::binary);
            if (!in)
                qDebug() << "open do file failed";
            in.read(reinterpret_cast<char *>(header), HEADER_SIZE);
            // A file shorter than HEADER_SIZE leaves the stream in a failed state, in which seekg
            // would not move it. Clearing first makes the jump to the offset possible.
            in.clear();
            in.seekg(headerGcodeOffset(header));
        } else {
            rows = seekNumOfRowsOfFile(counting, nullptr);
            in.open(path, std::ios::binary);
        }
    }

    bool targetsHeard = slo_printingPreHeating();
    for (;;) {
        // As at a resume: targets the board did not answer go again once it answers.
        if (!targetsHeard && !boardSilent())
            targetsHeard = slo_printingPreHeating();
        int nozzle = 0, bed = 0;
        const bool read = parseTemperatureReply(hostHeartCheckTemperature(), nozzle, bed);
        if (read)
            markProgress();
        if (quitRequested()) {
            qDebug() << kSource << "printFile" << __LINE__;
            quitEnd();
            return false;
        }
        if (streamStalled()) {
            qCritical() << kSource << "printFile" << "the board stopped answering while heating";
            return fail(QLatin1String(STOPPED_ANSWERING));
        }
        // Unlike a resume, the start waits for the nozzle alone; the platform target was sent but
        // is not checked. The target is read in each round, so a change made while heating counts.
        if (targetsHeard && read && nozzleCurrentTemp() >= printNeedTemp() - HEATED_MARGIN)
            break;
        tessaro::scaledSleepMs(PREHEAT_POLL_MS);
    }
    {
        std::lock_guard<std::mutex> locker(m_printTextMutex);
        // Drops codes left over from an earlier print. This must come before m_printLoopRunning is
        // raised: after that, a flag found here could be a fresh change, and clearing it would
        // lose it.
        m_nozzleTempCodePending = false;
        m_platformTempCodePending = false;
    }
    m_printLoopRunning.store(true);
    emit printStart();
    qDebug() << kSource << "printFile" << __LINE__;

    int linesRead = 0;
    float lastSignalled = 0.0f;
    std::string raw;
    std::string corrected;
    while (std::getline(in, raw)) {
        ++linesRead;
        if (rows != 0) {
            m_printingPersent.store(static_cast<float>(linesRead) / static_cast<float>(rows));
            const float now = m_printingPersent.load();
            if (static_cast<double>(now - lastSignalled) > PROGRESS_STEP) {
                emit sendPrintPersent(now);
                lastSignalled = now;
                qCritical() << kSource << "printFile" << now;
            }
        }
        printlines::stripLineEnd(raw);
        const QString readLine = QString::fromLocal8Bit(raw.c_str());
        bool sendIt = false;
        QString code;
        // Becomes false for nozzle lines, which skip the tail; a queued temperature, a pause or a
        // quit is then taken at a later line.
        bool reachTail = true;
        // After an "M25" line the pause comes first: temperature changes queued
        // meanwhile wait for a later line (the pause switches the heaters off anyway).
        bool pauseTailOnly = false;

        const printlines::Line line = printlines::classify(readLine);
        const QString &command = line.command;
        if (line.kind == printlines::Kind::Comment || line.kind == printlines::Kind::Progress)
            continue;                      // M73 progress and the like are not for the board
        if (line.kind == printlines::Kind::Pause) {
            // The "M25" itself is not sent. Whoever receives the signal has to raise the pause
            // flag, since the loop stands here until that happens or a quit is requested.
            emit readM25();
            waitWhile([this] { return !m_printingPause.load(); }, M25_POLL_MS, true);
            qDebug() << "run pause function";
            pauseTailOnly = true;
        } else {
            {
                std::lock_guard<std::mutex> locker(m_printTextMutex);
                m_readLine = readLine;
                m_currentCode = command;
                // Keeps the latest feed rate and extruder position for pauseSequence(), which
                // needs them when the current line names neither. Lines without these words leave
                // the old values standing.
                if (line.tracksFE && (command.contains(QLatin1Char('F')) || command.contains(QLatin1Char('E')))) {
                    const boardprotocol::GcodeLine words = boardprotocol::tokenize(command);
                    if (command.contains(QLatin1Char('F')))
                        m_lastF = words.value(QLatin1Char('F')).value_or(QString()).toDouble();
                    if (command.contains(QLatin1Char('E')))
                        m_lastE = words.value(QLatin1Char('E')).value_or(QString()).toDouble();
                }
            }
            switch (line.kind) {
            case printlines::Kind::Nozzle:
                sendIt = handleNozzleLine(command, code);
                reachTail = false;
                break;
            case printlines::Kind::MotorsOff:
                qDebug() << "printing can not send M18";
                // Leaves the whole line, not just the switch. Released motors would lose the
                // position in the middle of a print.
                continue;
            case printlines::Kind::TooLong:
                // Too long for one frame: never silently lost.
                m_oversizedLines.fetch_add(1);
                qWarning() << kSource << "printFile" << "line too long for the board, not sent:" << linesRead;
                break;
            case printlines::Kind::Command:
                code = command;
                // Levelling rewrites the line, so the test for sendable text comes after it and
                // judges what would really go out.
                if (mesh && line.levelled) {
                    mesh->getCalibrationPoint(code.toLocal8Bit().toStdString(), corrected);
                    code = QString::fromLocal8Bit(corrected.c_str());
                }
                sendIt = printlines::sendable(code);
                break;
            default:
                break;
            }
            const bool sent = sendIt && sendLine(code) == LineResult::Sent;
            if (sendIt && !sent) {
                // sendLine() reports a quit and a dead board the same way. The quit is looked for
                // first, so a print the user ended is not shown as an error.
                if (quitRequested()) {
                    // The wait for a free slot ended on the quit request: a quit, not an error.
                    m_printingPause.store(false);
                    quitEnd();
                    return false;
                }
                m_printLoopRunning.store(false);
                qCritical() << kSource << "printFile" << "the board stopped taking lines at" << linesRead;
                return fail(QLatin1String(STOPPED_ANSWERING));
            }
            // The file's own "M109"/"M190" may hold the board's queue for minutes.
            if (sent && (line.kind == printlines::Kind::Nozzle || command.contains(QLatin1String("M190"))))
                noteHeatWait(code);
            if (!reachTail)
                continue;
        }

        // Tail of a line.
        QString nozzleCode, platformCode;
        // Codes are taken and their flags lowered under the lock, but sent after it is released. A
        // change that arrives during the send raises the flag again and goes out at a later tail.
        if (!pauseTailOnly) {
            std::lock_guard<std::mutex> locker(m_printTextMutex);
            if (m_nozzleTempCodePending) {
                m_nozzleTempCodePending = false;
                nozzleCode = m_nozzleTempCode;
            }
            if (m_platformTempCodePending) {
                m_platformTempCodePending = false;
                platformCode = m_platformTempCode;
            }
        }
        if (!nozzleCode.isEmpty()) {
            serialSendCode(nozzleCode);
            qDebug() << kSource << "printFile" << nozzleCode;
        }
        if (!platformCode.isEmpty()) {
            serialSendCode(platformCode);
            qDebug() << kSource << "printFile" << platformCode;
        }
        // A quit skips the pause altogether. If the quit comes during the pause, pauseSequence()
        // returns Quit, which is not handled here but by the check that follows.
        if (m_printingPause.load() && !quitRequested() && pauseSequence() == PauseEnd::Stalled) {
            m_printingPause.store(false);
            m_printLoopRunning.store(false);
            return fail(QLatin1String(STOPPED_ANSWERING));
        }
        if (quitRequested()) {
            m_printingPause.store(false);
            quitEnd();
            return false;
        }
    }
    // Catches a quit raised during the last lines when these skipped the tail, such as comments or
    // a nozzle line; without it the print would be reported as finished.
    if (quitRequested()) {
        quitEnd();
        return false;
    }
    m_printLoopRunning.store(false);
    serialSendCode("M107");
    qDebug() << "File Printing Over.";
    return true;
}
