// The slicer's LAN commands.
#include "wifiDevice/serverlistener.h"

#include "Files/settingsfiles.h"
#include "firmwareversion.h"
#include "log/pathmanager.h"
#include "log/singleton.h"
#include "platform/process.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"
#include "platform/vendor.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "src/FileManager.h"
#include "wifiDevice/lancommands.h"
#include "wifiDevice/lanhost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {
constexpr const char *kSource = "wifiDevice/serverlistener";
// cmd_M115 splits this text at the capital X and trims the pieces, so the separator must stay that
// letter.
constexpr const char *kBuildVolume = "150 X 150 X 150";
constexpr int kTouchTimeoutMs = 10000;

// Opens a reply: head("M", 104) gives "CMD M104 Received." and a line end. The handlers append
// their own lines and the closing "ok".
std::string head(const char *letter, int number)
{
    return std::string("CMD ") + letter + std::to_string(number) + " Received.\r\n";
}

std::string toStd(const QString &text) { return text.toUtf8().toStdString(); }

// The real directory of the files. Replies to the slicer say "/data/" instead, so a path taken
// from a reply must be mapped back before it is opened.
std::string storagePath() { return tessaro::systemPath(tessaro::SystemPath::InternalStorage); }

// Most significant byte first, whatever the processor's own order: 258 is appended as 00 00 01 02.
void appendBigEndian(std::string &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// For text replies: c_str() ends at the first zero byte, so the binary replies of M661 and M662
// log their sizes instead.
void ackLog(const std::string &reply) { qCritical() << kSource << "ack: " << reply.c_str(); }

// The panel reaches a file only through a QString path, and Qt turns bytes
// that are not UTF-8 into U+FFFD for good: such a name could be stored and
// listed but never printed, so the link takes only names that come back whole.
bool panelCanName(const std::string &name)
{
    // A lone byte FF, for example, decodes to U+FFFD and is encoded back as the three bytes EF BF
    // BD, so the comparison fails.
    const QByteArray bytes = QByteArray::fromStdString(name);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString panelPath(const std::string &path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The reply to a command whose board request failed (the board is silent or
// did not take it in time): the code will not reach it later either.
int refused(const char *letter, int number, std::string &reply)
{
    // Assigns rather than appends, because the caller has usually put the success text of
    // cmd_default into the reply already. The -1 becomes ok = false for an M command.
    reply = head(letter, number) + toStd(SerialObject::failureText(SerialObject::LinkResult::Silent)) + "\r\nok\r\n";
    ackLog(reply);
    return -1;
}
}  // namespace

// Sets up the two watch timers and the discovery service but starts none of them. The name tables
// are indexed by the status numbers cmd_M119 gets from LanHost, so their order is part of the
// protocol.
ServerListener::ServerListener()
    : m_machineStatusNames{"READY", "PAUSED", "BUILDING", "BUILDING_FROM_SD", "ERROR", "CANCEL_BUILD",
                           "BUILDING_ONBOARD", "HEAT_SHUTDOWN"},
      m_moveModeNames{"READY", "PAUSED", "MOVING", "DELAY", "HOMING", "WAIT_ON_TOOL", "WAIT_ON_PLATFORM",
                      "WAIT_ON_BUTTON"}
{
    qCritical() << kSource << "ServerListener";
    // Both watches judge the slicer by its silence (an upload's data, the
    // heartbeat of control): their ticks have the silence scale.
    m_sendFileTimer = new QTimer();
    // Only the length of a tick is scaled here. The limits are counted in ticks, so they stretch
    // by the same factor without being changed themselves.
    m_sendFileTimer->setInterval(static_cast<int>(tessaro::silenceScaledMs(kWatchMs)));
    connect(m_sendFileTimer, &QTimer::timeout, this, &ServerListener::slot_checkSendFile);
    m_heartBeatTimer = new QTimer();
    m_heartBeatTimer->setInterval(static_cast<int>(tessaro::silenceScaledMs(kWatchMs)));
    connect(m_heartBeatTimer, &QTimer::timeout, this, &ServerListener::slot_checkHeartBeat);
    // Read before the discovery object is made, which takes the name in its constructor.
    m_printerName = toStd(FILESNAMESPACE::SerialNoFile()->getPrintName());
    m_multicast = std::make_unique<ztsdk::Multicast>(m_printerName, tessaro::vendorId(), kProductId, kTcpPort, kUdpPort);
    m_multicast->setStatus(ztsdk::Multicast::StatusNone);
}

ServerListener::~ServerListener()
{
    // Discovery ends first; then the lock keeps a receive thread from writing to the upload while
    // it is being thrown away.
    m_multicast->stop();
    std::lock_guard<std::mutex> lock(m_uploadMutex);
    if (tofile.isOpen()) {
        tofile.close();
        // A file still open here is incomplete, as dataReceived closes a complete one and renames
        // it. The temporary file is therefore removed.
        QFile::remove(m_tempPath);
    }
    // The timers were made without a parent, so nothing else deletes them.
    delete m_sendFileTimer;
    delete m_heartBeatTimer;
}

// The slicer asks the board through the board link, like every other
// requester: only the link and the print loop touch the port. This LAN thread
// waits for the request's outcome, at most kBoardAnswerMs (silence-scaled);
// one that has not gone out by then is withdrawn and never sent later.
namespace {
int boardAnswerMs() { return static_cast<int>(tessaro::silenceScaledMs(ServerListener::kBoardAnswerMs)); }
}  // namespace

// Blocks the calling thread until the link reports an outcome. False means the request failed or
// was not taken in time, and callers turn that into refused().
bool ServerListener::sendSlot(const std::string &code)
{
    return BoardLink::instance()->sendAndWait(QString::fromStdString(code), boardAnswerMs()).ok();
}

// Uses the same request as askBoard but drops the reply's text and keeps only whether it
// succeeded.
bool ServerListener::sendDirect(const std::string &code)
{
    return BoardLink::instance()->checkAndWait(QString::fromStdString(code), boardAnswerMs()).ok();
}

// Gives an empty string both for a failed request and for an empty answer, so a caller needs a
// fallback for empty and cannot tell the two apart.
std::string ServerListener::askBoard(const QString &code)
{
    const BoardReply reply = BoardLink::instance()->checkAndWait(code, boardAnswerMs());
    if (!reply.ok())
        qWarning() << kSource << "askBoard" << code << "no answer:" << reply.text;
    return reply.ok() ? toStd(reply.text) : std::string();
}

// Hands the link a function to run with the serial object, instead of a line of text. What the
// function captures should be captured by value, as it runs outside the caller's own code.
bool ServerListener::runOnBoard(std::function<void(SerialObject &)> work)
{
    return BoardLink::instance()->runAndWait(std::move(work), boardAnswerMs()).ok();
}

// Qt timers must be started and stopped in the thread they live in, while commands arrive on
// connection threads. From another thread f is queued and this returns before f has run, so f must
// not refer to the caller's local variables. Queued calls run in the order they were posted.
void ServerListener::inGuiThread(std::function<void()> f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

// Entry point for a command of normal length. It counts as a sign of life, ends this connection's
// unfinished upload, and is then dispatched by letter and number. The handlers fill the reply and
// return 0 for success; for M commands that result decides ok.
void ServerListener::cmdReceived(const std::string &letter, int number, const std::string &args, std::string &reply,
                                 bool &ok)
{
    setHeatBeatValue();
    // Must come before the dispatch. When the slicer sends M29 after half a file, the upload is
    // closed here, no result is on record, and cmd_M29 answers that saving failed.
    closeOwnStalledUpload();
    int result = 0;
    if (letter == "M") {
        switch (number) {
        case 17: case 18: case 144: case 145:
            // The success text is written first and replaced by refused() if the board does not
            // take the command. The arguments are left out of both the acknowledgement and the
            // board command.
            result = cmd_default(letter, number, std::string(), reply);
            if (!sendSlot("M" + std::to_string(number)))
                result = refused("M", number, reply);
            else
                ackLog(reply);
            break;
        // Like the group above but through sendDirect, the link's other kind of request. Moving a
        // number between the groups changes how it reaches the board.
        case 106: case 107: case 112: case 651: case 652:
            result = cmd_default(letter, number, std::string(), reply);
            if (!sendDirect("M" + std::to_string(number)))
                result = refused("M", number, reply);
            else
                ackLog(reply);
            break;
        case 24: case 25: case 26: case 108: case 663:
            result = cmd_default(letter, number, std::string(), reply);
            ackLog(reply);
            // Pause, resume and cancel are passed on as signals. The reply is already complete by
            // then, so it confirms receipt and not that the print changed its state. M108 and M663
            // are answered without a signal.
            if (number == 24)
                emit sig_printresume();
            else if (number == 25)
                emit sig_printpause();
            else if (number == 26)
                emit sig_printcancel();
            break;
        case 23: result = cmd_M23(args, reply); break;
        case 27: result = cmd_M27(reply); break;
        case 28: result = cmd_M28(args, reply); break;
        case 29: result = cmd_M29(reply); break;
        case 104: result = cmd_M104(args, reply); break;
        case 105: result = cmd_M105(reply); break;
        case 114: result = cmd_M114(reply); break;
        case 115: result = cmd_M115(reply); break;
        case 119: result = cmd_M119(reply); break;
        case 140: result = cmd_M140(args, reply); break;
        case 146: result = cmd_M146(args, reply); break;
        case 601: result = cmd_M601(reply); break;
        case 602: result = cmd_M602(reply); break;
        case 610: result = cmd_M610(args, reply); break;
        // A fixed answer: neither the board nor the settings are asked.
        case 650:
            reply = head("M", 650) + "X: 1.0 Y: 0.5\r\nok\r\n";
            ackLog(reply);
            break;
        case 661: result = cmd_M661(reply); break;
        case 662: result = cmd_M662(args, reply); break;
        // The result of cmd_default is not taken, so ok stays true for M numbers without a case of
        // their own.
        default: cmd_default(letter, number, args, reply); break;
        }
        ok = result == 0;
        return;
    }
    // From here on the handlers' return values are not used: a refused G command is told by its
    // reply text, while ok stays true.
    ok = true;
    const bool printing = LanHost::instance()->isPrinting();
    switch (number) {
    case 1: cmd_G1(args, reply); break;
    case 92: cmd_G92(args, reply); break;
    case 28: cmd_default(letter, number, std::string(), reply); break;
    case 90: case 91:
        cmd_default(letter, number, std::string(), reply);
        // A switch between absolute and relative coordinates would change the meaning of a running
        // print's moves, so while printing it is acknowledged but not sent.
        if (!printing && !sendSlot("G" + std::to_string(number)))
            refused("G", number, reply);
        break;
    default: cmd_default(letter, number, args, reply); break;
    }
}

void ServerListener::closeOwnStalledUpload()
{
    // A command from the uploading connection ends its upload cut short;
    // another connection's command leaves it alone.
    std::lock_guard<std::mutex> lock(m_uploadMutex);
    // A complete upload has already closed the file, so an open one with this owner is one whose
    // data stopped short.
    if (tofile.isOpen() && m_uploadOwner == ztsdk::CommServer::currentConnection())
        closeUpload();
}

// Stands in for cmdReceived when the line is too long, so it begins with the same two steps.
// Except for M28 the base class writes the answer; M28 gets the refusal the slicer knows from a
// file that could not be opened.
void ServerListener::commandTooLong(const std::string &letter, int number, const std::string &args,
                                    std::string &reply)
{
    setHeatBeatValue();
    // Takes m_uploadMutex itself. The mutex is not recursive, so this call has to stay ahead of
    // the block that locks it again.
    closeOwnStalledUpload();
    if (letter != "M" || number != 28) {
        CommListener::commandTooLong(letter, number, args, reply);
        ackLog(reply);
        return;
    }
    // Such a name is far past what "/data" can hold: refused as any name the
    // file system cannot hold, and this connection's M29 no longer reports an
    // earlier upload.
    {
        std::lock_guard<std::mutex> lock(m_uploadMutex);
        m_results.erase(ztsdk::CommServer::currentConnection());
    }
    int64_t size = 0;
    std::string remote, name;
    lan::parseUploadArgs(args, size, remote, name);
    reply = head("M", 28) + "open failed, File: /data/" + name + "\r\nok\r\n";
    qCritical() << kSource << "cmd_M28" << "command line too long";
    ackLog(reply);
}

// ---- Motion and temperatures ----

int ServerListener::cmd_G1(const std::string &args, std::string &reply)
{
    std::string line;
    // One LAN command is one board command: the first line only, and nothing
    // with a control character in it.
    if (!lan::singleLineArgs(args, line)) {
        reply = head("G", 1) + "Invalid args.\r\nok\r\n";
        return -1;
    }
    // The acknowledgement is ready before the printing test, so a move sent during a print is
    // answered as received but never reaches the board.
    cmd_default("G", 1, std::string(), reply);
    if (LanHost::instance()->isPrinting())
        return 0;
    // An extruding move starts from a zeroed extruder position: "X10 E5" becomes "G92 E0" followed
    // by "G1 X10 E5". If the reset is refused the move is not sent, as its E value would count
    // from an unknown position.
    if (line.find('E') != std::string::npos && !sendSlot("G92 E0"))
        return refused("G", 1, reply);
    // With no arguments a bare "G1" goes out, without a trailing blank.
    if (!sendSlot(line.empty() ? std::string("G1") : "G1 " + line))
        return refused("G", 1, reply);
    return 0;
}

// Takes the same single line as cmd_G1. During a print it is acknowledged but not sent, because
// redefining the position would shift everything printed afterwards.
int ServerListener::cmd_G92(const std::string &args, std::string &reply)
{
    std::string line;
    if (!lan::singleLineArgs(args, line)) {
        reply = head("G", 92) + "Invalid args.\r\nok\r\n";
        return -1;
    }
    cmd_default("G", 92, std::string(), reply);
    if (!LanHost::instance()->isPrinting() && !sendSlot(line.empty() ? std::string("G92") : "G92 " + line))
        return refused("G", 92, reply);
    return 0;
}

int ServerListener::cmd_M104(const std::string &args, std::string &reply)
{
    cmd_default("M", 104, std::string(), reply);
    // Never above the nozzle type's maximum, never below zero.
    const int cap = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    // With a cap of 240, a request of 300 gives 240 and one of -20 gives 0. The lower bound is
    // applied last, so even a negative cap cannot yield a negative target. Arguments without an
    // "S" read as 0 and so set the target to 0.
    const int target = std::max(0, std::min(lan::temperatureArg(args), cap));
    // The target is captured by value, so the work does not depend on this function's variables.
    if (!runOnBoard([target](SerialObject &s) { s.printingAdjustNozzleTemp(target); }))
        return refused("M", 104, reply);
    ackLog(reply);
    return 0;
}

int ServerListener::cmd_M140(const std::string &args, std::string &reply)
{
    cmd_default("M", 140, std::string(), reply);
    qCritical() << kSource << "cmd_M140" << "args:" << args.c_str();
    // Same clamping as for the nozzle, but against a fixed cap. The cast makes both arguments of
    // std::min the same type, which the template requires.
    const int target = std::max(0, std::min(lan::temperatureArg(args), static_cast<int>(kPlatformCap)));
    if (!runOnBoard([target](SerialObject &s) { s.printingAdjustPlatformTemp(target); }))
        return refused("M", 140, reply);
    ackLog(reply);
    return 0;
}

int ServerListener::cmd_M146(const std::string &args, std::string &reply)
{
    cmd_default("M", 146, std::string(), reply);
    // Translates the slicer's colour command into the board's switch: "r255" as first word sends
    // M145, anything else sends M144.
    if (!sendDirect(lan::lightOn(args) ? "M145" : "M144"))
        return refused("M", 146, reply);
    ackLog(reply);
    return 0;
}

// ---- State ----

int ServerListener::cmd_M27(std::string &reply)
{
    LanHost *host = LanHost::instance();
    // Progress is reported as a byte position in a file of 100 bytes. The cast drops the fraction,
    // so 0.425 reads as 42/100. Without a print it is 0/100.
    const long long percent =
        host->isPrinting() ? static_cast<long long>(host->printProgress() * 100.0f) : 0LL;
    char line[96];
    std::snprintf(line, sizeof line, "SD printing byte %lld/%lld\r\n", percent, 100LL);
    reply = head("M", 27) + line + "ok\r\n";
    ackLog(reply);
    return 0;
}

int ServerListener::cmd_M105(std::string &reply)
{
    LanHost *host = LanHost::instance();
    char line[128];
    // A probe that start-up has not filled reads as 0, so the reply keeps its form in that case.
    const int nozzle = LanHost::value(host->nozzleTemp), platform = LanHost::value(host->platformTemp);
    const int platformTarget = LanHost::value(host->platformTarget);
    // The nozzle target is shown only during a print. Otherwise it reads 0, as in "T0:25/0
    // B:24/60", while the platform target is given in both cases.
    if (host->isPrinting())
        std::snprintf(line, sizeof line, "T0:%d/%d B:%d/%d\r\n", nozzle, LanHost::value(host->nozzleTarget), platform,
                      platformTarget);
    else
        std::snprintf(line, sizeof line, "T0:%d/0 B:%d/%d\r\n", nozzle, platform, platformTarget);
    reply = head("M", 105) + line + "ok\r\n";
    ackLog(reply);
    return 0;
}

int ServerListener::cmd_M114(std::string &reply)
{
    const std::string position = lan::positionText(askBoard(QStringLiteral("M114")));
    // A silent board gives an empty position, which is replaced by a fixed one so that the slicer
    // still gets a line it can parse. Those numbers are not a measurement. " B:0" follows in both
    // cases.
    reply = head("M", 114) + (position.empty() ? std::string("X:10 Y:10 Z:10 A:5") : position) + " B:0\r\nok\r\n";
    ackLog(reply);
    return 0;
}

// Fills mac and returns 0, or returns a negative number and leaves mac untouched. cmd_M115 tests
// only the sign.
int ServerListener::get_mac_address(std::string &mac)
{
    const std::string path = tessaro::systemPath(tessaro::SystemPath::MacFile);
    if (::access(path.c_str(), R_OK) != 0)
        return -17;
    // O_CLOEXEC keeps the descriptor from being inherited by programs the panel starts, such as
    // the touch in setFileNewTime.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buffer[33] = {};
    const ssize_t got = ::read(fd, buffer, 32);
    ::close(fd);
    // A written MAC address has 17 characters: six pairs of digits and five separators. The test
    // also catches a failed read, which returns -1.
    if (got < 17)
        return -22;
    // Ends at the first zero byte, or after the bytes actually read when there is none.
    mac.assign(buffer, ::strnlen(buffer, static_cast<size_t>(got)));
    return 0;
}

int ServerListener::cmd_M115(std::string &reply)
{
    std::string mac;
    // A missing address does not fail the command: the line is sent with an empty value and the
    // rest of the answer stays useful.
    if (get_mac_address(mac) < 0) {
        qCritical() << kSource << "get mac error";
        mac.clear();
    }
    const QStringList volume = QString::fromLatin1(kBuildVolume).split(QLatin1Char('X'));
    // The split yields "150 ", " 150 " and " 150"; trimming leaves "150" each time. An index past
    // the list gives an empty text instead of an invalid access.
    auto piece = [&](int i) { return i < volume.size() ? toStd(volume.at(i).trimmed()) : std::string(); };
    reply = head("M", 115);
    reply += "Machine Type: Vantrel Tessaro III\r\n";
    reply += "Machine Name: " + toStd(FILESNAMESPACE::SerialNoFile()->getPrintName()) + "\r\n";
    const std::string version = kFirmwareVersionText;
    // Cuts the version at its first blank, so "1.2.0 beta" would be sent as "1.2.0". Without a
    // blank, find returns npos and substr keeps the whole text.
    reply += "Firmware: v" + version.substr(0, version.find(' ')) + "\r\n";
    reply += "SN: " + toStd(FILESNAMESPACE::SerialNoFile()->getSerialNo()) + "\r\n";
    reply += "X: " + piece(0) + " Y: " + piece(1) + " Z: " + piece(2) + "\r\n";
    reply += "Tool Count: 1\r\n";
    reply += "Mac Address:" + mac + " \r\n";
    reply += "ok\r\n";
    ackLog(reply);
    return 0;
}

int ServerListener::cmd_M119(std::string &reply)
{
    LanHost *host = LanHost::instance();
    const QString endstops = host->endstops();
    // Both tables have eight entries, so 0 to 7 are looked up and a number such as -1 or 8 gives
    // "UNKNOWN" instead of a read outside the table.
    auto name = [](const char *const *table, int index) { return index >= 0 && index < 8 ? table[index] : "UNKNOWN"; };
    reply = head("M", 119);
    reply += (endstops.isEmpty() ? std::string("Endstop: X-max: 0 Y-max: 0 Z-min: 0") : toStd(endstops)) + "\r\n";
    reply += std::string("MachineStatus: ") + name(m_machineStatusNames, LanHost::value(host->machineStatus)) + "\r\n";
    reply += std::string("MoveMode: ") + name(m_moveModeNames, LanHost::value(host->moveMode)) + "\r\n";
    // This probe asks the board, unlike the values above, so the whole reply may wait for it.
    reply += host->filament() ? "Status: S:1 L:0 J:0 F:0\r\n" : "Status: S:0 L:0 J:0 F:0\r\n";
    reply += FILESNAMESPACE::LedStatusSaveFile()->getLedStatus() == QLatin1String("ON") ? "LED: 1\r\n" : "LED: 0\r\n";
    // Only the file's name is sent, not its directory. Without a print the line stays, with
    // nothing after the colon.
    reply += "CurrentFile: " +
             (host->isPrinting() ? toStd(QFileInfo(host->currentFile().trimmed()).fileName()) : std::string()) +
             "\r\n";
    reply += "ok\r\n";
    ackLog(reply);
    return 0;
}

// ---- Control and heartbeat ----

bool ServerListener::connected()
{
    // The flag is changed by connection threads and by the heartbeat watch, hence the lock even
    // for a plain read.
    ztsdk::MutexLocker lock(&m_mutex);
    return m_connected;
}

void ServerListener::setHeatBeatValue()
{
    ztsdk::MutexLocker lock(&m_mutex);
    // After 9999 the counter goes back to 0. The watch only tests whether the value differs from
    // the one it saw last, so the jump back counts as a sign of life like any other step.
    m_heatBeatValue = m_heatBeatValue + 1 >= 10000 ? 0 : m_heatBeatValue + 1;
}

int ServerListener::getHeatBeatValue()
{
    ztsdk::MutexLocker lock(&m_mutex);
    return m_heatBeatValue;
}

// Gives the slicer control unless someone holds it already. On success the network status is
// announced, the panel is told by signal, the heartbeat counters start from zero and the watch
// begins. A refusal also returns 0: the slicer sees it in the text alone.
int ServerListener::cmd_M601(std::string &reply)
{
    {
        ztsdk::MutexLocker lock(&m_mutex);
        if (m_connected) {
            qCritical() << kSource << " have been connected";
            reply = head("M", 601) + "Control failed.\r\nok\r\n";
            return 0;
        }
    }
    std::string ifname;
    {
        std::lock_guard<std::mutex> lock(m_discoveryMutex);
        // Copied under the discovery lock, because reconnectedMultiCase may be changing the name
        // on another thread. The copy is then used without holding the lock.
        ifname = m_ifname;
    }
    m_multicast->setStatus(ifname == "wlan0"  ? ztsdk::Multicast::StatusWlan
                           : ifname == "eth0" ? ztsdk::Multicast::StatusEth
                                              : ztsdk::Multicast::StatusNone);
    reply = head("M", 601) + "Control Success V2.1.\r\nok\r\n";
    ackLog(reply);
    emit sig_M601();
    {
        ztsdk::MutexLocker lock(&m_mutex);
        m_connected = true;
        // All three go back to zero together, so silence from an earlier session cannot count
        // against the new one.
        m_heatBeatValue = m_lastHeatBeatValue = m_heartBeatTicks = 0;
    }
    // This may run on a connection thread, so the timers are switched through the object's own
    // thread.
    inGuiThread([this] {
        if (!m_heartBeatTimer->isActive())
            m_heartBeatTimer->start();
        m_sendFileTimer->stop();
    });
    return 0;
}

// The common end of control for M602 and for the heartbeat timeout. The signals are emitted by the
// callers, so a new way to end control has to emit them as well.
void ServerListener::releaseControl()
{
    m_multicast->setStatus(ztsdk::Multicast::StatusNone);
    {
        ztsdk::MutexLocker lock(&m_mutex);
        m_connected = false;
        m_heatBeatValue = m_lastHeatBeatValue = m_heartBeatTicks = 0;
    }
    inGuiThread([this] { m_heartBeatTimer->stop(); });
}

int ServerListener::cmd_M602(std::string &reply)
{
    reply = head("M", 602) + "Control Release.\r\nok\r\n";
    ackLog(reply);
    // The dialog is closed before the panel hears of the release, the same order as in the timeout
    // path.
    emit sig_dialogClose();
    emit sig_M602();
    releaseControl();
    return 0;
}

void ServerListener::slot_checkHeartBeat()
{
    // Read before the block below takes m_mutex, because getHeatBeatValue locks that same mutex.
    const int count = getHeatBeatValue();
    {
        ztsdk::MutexLocker lock(&m_mutex);
        // A changed counter means at least one command or data chunk arrived since the last tick,
        // so the count of silent ticks starts again.
        if (count != m_lastHeatBeatValue) {
            m_lastHeatBeatValue = count;
            m_heartBeatTicks = 0;
            return;
        }
        // With a limit of 3, for example, the first and second silent tick return here and the
        // third ends control. As the last command may have come just after a tick, the real
        // silence lies between three and four intervals.
        if (++m_heartBeatTicks < kHeartBeatTimeoutTicks)
            return;
    }
    // The lock is released by now. releaseControl takes it again, and so would a connected slot
    // that calls connected().
    qCritical() << kSource << "connection time out";
    emit sig_dialogClose();
    emit sig_M602();
    releaseControl();
}

int ServerListener::cmd_M610(const std::string &args, std::string &reply)
{
    std::string name;
    if (!lan::printerName(args, name)) {
        reply = head("M", 610) + "Invalid name.\r\nok\r\n";
        ackLog(reply);
        return -1;
    }
    // Stored first, because reconnectedMultiCase reads the name back from the settings rather than
    // taking it as an argument.
    FILESNAMESPACE::SerialNoFile()->setPrintName(QString::fromUtf8(name.c_str()));
    cmd_default("M", 610, std::string(), reply);
    ackLog(reply);
    // "none" keeps the current network interface: discovery restarts only to announce the new
    // name.
    reconnectedMultiCase("none");
    emit sig_changePrinterName();
    return 0;
}

// Restarts discovery with the stored printer name and, unless ifname is "none", on a new
// interface. The lock spans the whole stop, change and start, so two callers on different threads
// cannot interleave their steps.
void ServerListener::reconnectedMultiCase(std::string ifname)
{
    std::lock_guard<std::mutex> lock(m_discoveryMutex);
    m_multicast->stop();
    m_printerName = toStd(FILESNAMESPACE::SerialNoFile()->getPrintName());
    m_multicast->setPrinterName(m_printerName);
    if (ifname != "none")
        m_ifname = ifname;
    m_multicast->start(m_ifname, "");
}

void ServerListener::setMulticaseStatus(ztsdk::Multicast::ConnectStatus status) { m_multicast->setStatus(status); }

// ---- Files ----

int64_t ServerListener::check_free_space(const char *path)
{
    struct statfs info;
    if (::statfs(path, &info) != 0) {
        qCritical() << kSource << "check free space failed: " << std::strerror(errno);
        // A failed query gives -1, which is below every announced size from 0 up, so cmd_M28
        // refuses the upload rather than start one blindly.
        return -1;
    }
    // Both factors are widened before multiplying: 4096 bytes times 2,000,000 blocks is
    // 8,192,000,000, more than 32 bits can hold.
    const int64_t free = static_cast<int64_t>(info.f_bsize) * static_cast<int64_t>(info.f_bfree);
    qCritical() << kSource << "check free space: freespace = " << static_cast<qint64>(free);
    return free;
}

// Called with m_uploadMutex held: an upload cut short is no file.
void ServerListener::closeUpload()
{
    tofile.close();
    QFile::remove(m_tempPath);
    // Set so that the upload counts as failed until the next M28 clears it.
    m_uploadFailed = true;
}

// Prepares an upload whose bytes then arrive through dataReceived. The checks run from cheap to
// costly: another running upload, the arguments, free space, the name, and last the temporary
// file. Each refusal returns -1, which reports the command as failed and leaves no file open.
int ServerListener::cmd_M28(const std::string &args, std::string &reply)
{
    reply = head("M", 28);
    const ztsdk::CommServer::ConnectionId sender = ztsdk::CommServer::currentConnection();
    int64_t size = 0;
    std::string remote, name;
    const bool parsed = lan::parseUploadArgs(args, size, remote, name);
    // Held to the end, so that no other connection can start an upload between the check for a
    // running one and the opening of the file.
    std::lock_guard<std::mutex> lock(m_uploadMutex);
    if (tofile.isOpen() && m_uploadOwner != sender) {
        // One upload at a time; the running one is not touched.
        qCritical() << kSource << "cmd_M28" << "another connection's upload runs";
        if (parsed)
            reply += "open failed, File: /data/" + name + "\r\nok\r\n";
        return -1;
    }
    // This connection's M29 now answers for this upload, not for an earlier one.
    m_results.erase(sender);
    {
        ztsdk::MutexLocker sizes(&m_mutex);
        m_lastRecvSize = 0;
    }
    m_sendFileTicks = 0;
    // The stop is posted before the flag is cleared. The first data chunk posts its start only
    // after seeing the cleared flag, so the start lands behind this stop in the queue and the new
    // watch stays running.
    inGuiThread([this] { m_sendFileTimer->stop(); });
    m_sendFileWatchAsked = false;

    if (!parsed) {
        qCritical() << kSource << "invalid args: " << args.c_str();
        return -1;
    }
    {
        ztsdk::MutexLocker sizes(&m_mutex);
        m_fileSize = size;
    }
    const std::string data = storagePath();
    qCritical() << kSource << "filepath: " << remote.c_str() << "filename: " << name.c_str() << "path: " << "/data";
    qCritical() << kSource << QString::asprintf("m_fileSize = %lld", static_cast<long long>(size));

    // This also turns away a size that parseUploadArgs had to cap at the largest 64-bit value.
    if (check_free_space(data.c_str()) < size) {
        reply += "out of space\r\nok\r\n";
        qCritical() << kSource << "ack: " << reply.c_str();
        emit sig_dialogOneButtonShow(QString(), tr("Insufficient RAM"));
        return -1;
    }
    // The path as the slicer knows it, for replies only; m_uploadPath holds the real one.
    const std::string path = "/data/" + name;
    m_uploadOwner = sender;
    m_uploadFailed = false;
    bool opened = false;
    // A name the file system cannot hold is refused now, not after the slicer
    // has sent the whole file to a temporary name.
    const long nameMax = ::pathconf(data.c_str(), _PC_NAME_MAX);
    // The strict comparison leaves room for the terminating zero. For "/data" and a 255-byte name
    // the sum is 5 + 1 + 255 = 261.
    const bool storable = name.size() <= static_cast<size_t>(nameMax > 0 ? nameMax : NAME_MAX) &&
                          data.size() + 1 + name.size() < PATH_MAX;
    if (storable && lan::acceptableFileName(name) && panelCanName(name)) {
        // Stored under the name's own bytes, so the list gives the slicer back
        // the name it sent.
        m_uploadPath = data + "/" + name;
        // A temporary name of its own, short whatever the final name's length
        // (a 255-byte name still fits); start-up removes one left by a power cut.
        std::string temp = data + "/.upload-XXXXXX.part";
        // The 5 is the length of ".part", which tells mkostemps where the six X end. It replaces
        // them inside the string itself, so temp holds the real name only after this call. The
        // file is created with access for its owner alone, hence the change of mode that follows.
        const int fd = ::mkostemps(&temp[0], 5, O_CLOEXEC);
        if (fd >= 0) {
            ::fchmod(fd, 0644);
            m_tempPath = QString::fromStdString(temp);
            // From a successful open on, tofile owns the descriptor and closes it. After a failed
            // one it still belongs to this function, which closes it and removes the file.
            opened = tofile.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
            if (!opened) {
                ::close(fd);
                QFile::remove(m_tempPath);
            }
        }
    }
    // One answer for every reason above: a name that is too long or not acceptable, no temporary
    // file, or a failed open.
    if (!opened) {
        reply += "open failed, File: " + path + "\r\nok\r\n";
        qCritical() << kSource << "ack: " << reply.c_str();
        return -1;
    }
    reply += "Writing to file: " + path + "\r\nok\r\n";
    {
        ztsdk::MutexLocker sizes(&m_mutex);
        m_recvSize = 0;
    }
    // No percentage is ever -1, so the first chunk sends a progress signal even when it amounts to
    // 0 percent.
    m_lastPercent = -1;
    emit sig_dialogShow(tr("Send the file: ") + QStringLiteral("0%"));
    return 0;
}

void ServerListener::dataModeEnded(uint64_t connection)
{
    // The uploading connection fell silent or went: its file can never be
    // completed, so it goes now rather than at some later command.
    std::lock_guard<std::mutex> lock(m_uploadMutex);
    // Compares with the connection passed in. After a complete upload the file is already closed
    // and nothing happens here.
    if (tofile.isOpen() && m_uploadOwner == connection) {
        qCritical() << kSource << "upload ended before its announced size";
        closeUpload();
    }
}

// Takes the raw bytes that follow M28. They are written to the temporary file and counted; once
// the announced size is reached the file is flushed, closed and renamed, its result is kept for
// M29, and done tells the caller that the data has ended.
void ServerListener::dataReceived(const char *data, int len, bool &done)
{
    setHeatBeatValue();
    done = false;
    // exchange lets just the first chunk post a start, so a large file does not fill the event
    // queue with requests. The flag is cleared when the watch stops itself and by the next M28.
    if (!m_sendFileWatchAsked.exchange(true)) {
        inGuiThread([this] {
            if (!m_sendFileTimer->isActive())
                m_sendFileTimer->start();
        });
    }
    std::lock_guard<std::mutex> lock(m_uploadMutex);
    // Bytes without an open upload of this same connection are dropped, and done stays false.
    if (!tofile.isOpen() || m_uploadOwner != ztsdk::CommServer::currentConnection()) {
        qCritical() << kSource << "File Not Open";
        return;
    }
    if (!m_uploadFailed && tofile.write(data, len) != len) {
        qCritical() << kSource << "Write To File Fail" << tofile.errorString();
        m_uploadFailed = true;  // a full disk: the rest is counted, not written
    }
    int64_t received, announced;
    {
        ztsdk::MutexLocker sizes(&m_mutex);
        // Counted even after a failed write. Otherwise the announced size would never be reached
        // and the rest of the file would not be taken as data.
        m_recvSize += len;
        received = m_recvSize;
        announced = m_fileSize;
    }
    // A last chunk may overshoot: with 1000 bytes announced, two chunks of 600 make 1200. That
    // ends the transfer too, but the equality test below then fails and the file is discarded.
    if (received >= announced) {
        qCritical() << kSource << "ServerListener: file transfer ended\n";
        // The data must be on the disk before the rename. In the other order a power cut could
        // leave the final name on a file whose contents were never written.
        const bool flushed = tofile.flush() && ::fsync(tofile.handle()) == 0;
        tofile.close();
        const QString temp = m_tempPath;
        // Only a whole file of the announced size takes the real name.
        if (!m_uploadFailed && flushed && received == announced &&
            ::rename(temp.toUtf8().constData(), m_uploadPath.c_str()) == 0) {
            // Kept for the uploader's M29, even when another upload starts meanwhile.
            m_results[m_uploadOwner] = UploadResult{m_uploadPath, announced};
            // A slicer that never sends M29 leaves its result behind; the limit keeps such
            // leftovers from piling up.
            while (m_results.size() > kKeptResults)
                m_results.erase(m_results.begin());  // the oldest connection's
        } else {
            m_uploadFailed = true;
            QFile::remove(temp);
        }
        done = true;
    }
    // One signal per percent, not per chunk: the dialog shows whole percents.
    const int percent = announced == 0 ? 100 : static_cast<int>(received * 100 / announced);
    // The end of the data always sends a signal, even if the percentage is the one sent last.
    if (percent != m_lastPercent || done) {
        m_lastPercent = percent;
        emit sig_fileTransferProcessUpdated(percent);
    }
}

// Runs on each tick while an upload is watched and compares the byte count with that of the
// previous tick. It ends the watch when all bytes are in or when the count has stood still too
// long.
void ServerListener::slot_checkSendFile()
{
    int64_t received, last, announced;
    {
        ztsdk::MutexLocker lock(&m_mutex);
        received = m_recvSize;
        last = m_lastRecvSize;
        announced = m_fileSize;
    }
    qCritical() << kSource << "PlimmPrint send file current size:" << static_cast<qint64>(received)
                << " old size:" << static_cast<qint64>(last) << " total size:" << static_cast<qint64>(announced);
    // All bytes have arrived, so the watch has nothing left to do. Clearing the flag lets the
    // first chunk of a later upload start it again.
    if (received >= announced) {
        ztsdk::MutexLocker lock(&m_mutex);
        m_lastRecvSize = 0;
        m_sendFileTicks = 0;
        m_sendFileTimer->stop();
        m_sendFileWatchAsked = false;
        return;
    }
    // The upload has moved on since the last tick: remember the new count and begin counting
    // silent ticks afresh.
    if (received != last) {
        ztsdk::MutexLocker lock(&m_mutex);
        m_lastRecvSize = received;
        m_sendFileTicks = 0;
        return;
    }
    // With a limit of 3, for example, three ticks without progress are tolerated and the fourth
    // ends the watch. The heartbeat check differs: it acts on the tick that reaches its limit.
    if (++m_sendFileTicks <= kUploadStallTicks)
        return;
    qCritical() << kSource << "send file time out";
    std::printf("send file time out\n");
    std::fflush(stdout);
    {
        ztsdk::MutexLocker lock(&m_mutex);
        m_lastRecvSize = 0;
    }
    m_sendFileTicks = 0;
    m_sendFileTimer->stop();
    m_sendFileWatchAsked = false;
    // Only the dialog goes here. The partial file is left to dataModeEnded or to this connection's
    // next command, which hold the upload lock when they remove it.
    emit sig_dialogClose();
}

// Tells the slicer whether its file was stored. It relies on the result dataReceived recorded at
// the rename, checks it against the disk and uses it up, so a second M29 for the same upload
// answers with a failure.
int ServerListener::cmd_M29(std::string &reply)
{
    bool stored = false, otherRunning;
    std::string path;
    int64_t announced = -1;
    {
        // The result of an upload is its own connection's to take.
        std::lock_guard<std::mutex> lock(m_uploadMutex);
        const ztsdk::CommServer::ConnectionId sender = ztsdk::CommServer::currentConnection();
        // Noted under the lock but used after it, to decide whether the dialog may be closed.
        otherRunning = tofile.isOpen() && m_uploadOwner != sender;
        const auto own = m_results.find(sender);
        // An entry exists only for an upload that got its final name, so finding none is already
        // the answer that it failed.
        if (own != m_results.end()) {
            stored = true;
            path = own->second.path;
            announced = own->second.size;
            m_results.erase(own);
        }
    }
    struct stat entry;
    // Without a stored upload both sizes are -1 and would compare equal, which is why the test
    // below also asks for stored.
    const qint64 onDisk = stored && ::stat(path.c_str(), &entry) == 0 ? static_cast<qint64>(entry.st_size) : -1;
    qCritical() << kSource << "filesize = " << static_cast<qint64>(announced) << "  tofile.size = " << onDisk;
    int result = 0;
    // A failed upload is reported as one; the file an earlier upload stored
    // under that name is left as it was.
    if (stored && onDisk == announced) {
        reply = head("M", 29) + "Done saving file.\r\nok\r\n";
        // Done before the reply is returned, so the slicer's answer waits for the touch as well.
        setFileNewTime(path);
    } else {
        qCritical() << kSource << "File Is Not Aviable";
        reply = head("M", 29) + "Save file failed.\r\nok\r\n";
        result = -1;
    }
    ackLog(reply);
    // The dialog shows another connection's running upload: it stays.
    if (!otherRunning) {
        emit sig_dialogClose();
        emit sig_showMemoryList();
    }
    return result;
}

void ServerListener::setFileNewTime(const QString &path) { setFileNewTime(toStd(path)); }

// Gives a file an access time taken from a counter kept in the configuration directory, raised by
// one at each call. Without a readable counter file nothing is changed and none is created.
void ServerListener::setFileNewTime(const std::string &path)
{
    const QString counterPath = Singleton<PathManager>::getInstance()->m_path[PathManager::kConfDir] +
                                QStringLiteral("/sysDateForFile.conf");
    QFile counter(counterPath);
    if (!counter.open(QIODevice::ReadOnly))
        return;
    const QByteArray old = counter.readAll();
    counter.close();
    // Keeps what stands before the first zero byte, so a number padded with zero bytes still
    // parses.
    const QByteArray text = old.left(old.indexOf('\0') < 0 ? old.size() : old.indexOf('\0'));
    qCritical() << kSource << "timeValue = " << text;
    if (!counter.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    bool number = false;
    const qint64 value = text.trimmed().toLongLong(&number);
    // "41" becomes 42; text that is not a number starts the count again at 1.
    const qint64 next = (number ? value : 0) + 1;
    qCritical() << kSource << "timeValue after = " << next;
    counter.write(QByteArray::number(next));
    counter.close();
    // -a limits the change to the access time, so the modification time still tells when the data
    // was written. The timeout bounds how long a stuck touch can hold up the caller.
    const tessaro::ProcessResult touched =
        tessaro::runProcess({"touch", "-a", "-d", std::to_string(next), path}, kTouchTimeoutMs);
    if (!touched.ok())
        qCritical() << kSource << "touch time value = " << touched.exitCode;
}

// Checks the name, answers with the file's size and asks the panel to print it. Refusals return 0
// as well, so the slicer has to read them from the "open failed" line.
int ServerListener::cmd_M23(const std::string &args, std::string &reply)
{
    const std::string name = lan::printFileName(args);
    qCritical() << kSource << "fileName:" << name.c_str();
    if (!lan::acceptableFileName(name) || !panelCanName(name)) {
        // A name that leads out of "/data", or that the print page could not
        // open (left by an older system), is never handed on.
        reply = "CMD M23 Received.\r\nopen failed, File: /data/" + name + "\r\nok\r\n";
        ackLog(reply);
        return 0;
    }
    const std::string path = storagePath() + "/" + name;
    struct stat entry;
    // lstat looks at the entry itself, where stat would follow a link and report its target as a
    // plain file.
    if (::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
        // A link (or anything but a plain file) is neither opened nor sized:
        // it may lead out of "/data".
        reply = "CMD M23 Received.\r\nopen failed, File: /data/" + name + "\r\nok\r\n";
        ackLog(reply);
        return 0;
    }
    const QFileInfo file(panelPath(path));
    char line[1024];
    // snprintf cuts a name that would overflow the buffer; one of 255 bytes fits with room to
    // spare.
    std::snprintf(line, sizeof line, "File opened: %s Size: %lld\r\n", name.c_str(),
                  static_cast<long long>(file.isFile() ? file.size() : 0));
    reply = std::string("CMD M23 Received.\r\n") + line + "File selected\r\nok\r\n";
    ackLog(reply);
    // The panel receives the real path, not the "/data/" form shown in the reply.
    emit sig_startprint(panelPath(path));
    return 0;
}

// Answers with a text line followed by a binary list: a marker, the number of files, then for each
// file a marker, the length of its path and the path itself. Numbers are 32 bits, high byte first.
int ServerListener::cmd_M661(std::string &reply)
{
    std::vector<ztsdk::FileInfo> list;
    const std::string data = storagePath();
    if (ztsdk::FileManager::entryList(list, data, false, true, true, "", {".g", ".gx", ".gcode"}) < 0) {
        // The error is carried by the text alone, as 0 is returned here too.
        reply = "CMD M661 Error.\r\nok\r\n";
        return 0;
    }
    // Collected before anything is written, because the count precedes the entries and must not
    // include those left out.
    std::vector<std::string> names;
    for (const ztsdk::FileInfo &info : list) {
        // Links are not the slicer's files: they may lead out of "/data".
        struct stat entry;
        if (::lstat(info.path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        // The entry's own name, whatever it holds (a backslash is no separator here).
        names.push_back(info.path.substr(data.size() + 1));
    }
    reply = head("M", 661) + "ok\r\n";
    reply += std::string("\x44\xAA\xAA\x44", 4);
    appendBigEndian(reply, static_cast<uint32_t>(names.size()));
    for (const std::string &name : names) {
        // The slicer sees the printer's own names, not the test or demo root.
        const std::string path = "/data/" + name;
        reply += std::string("\x3A\x3A\xA3\xA3", 4);
        // Counts the bytes of the path as sent, prefix included: "/data/cube.gx" has 13, sent as
        // 00 00 00 0D.
        appendBigEndian(reply, static_cast<uint32_t>(path.size()));
        reply += path;
    }
    qCritical() << kSource << "info_list.size: " << static_cast<qulonglong>(names.size());
    return 0;
}

// Sends the preview picture of a stored file: the one inside a gx file if its header describes a
// usable range, otherwise a built-in icon. The path must lead to an existing entry inside the
// storage directory, and links are refused.
int ServerListener::cmd_M662(const std::string &args, std::string &reply)
{
    qCritical() << kSource << "cmd_M662" << "args:" << args.c_str();
    const QString asked = QString::fromUtf8(args.c_str()).trimmed();
    // Only files in the internal storage, however the path is written.
    const QString storage = QFileInfo(QString::fromStdString(storagePath())).canonicalFilePath();
    // mid(5) drops "/data" but keeps the slash, so "/data/cube.gx" becomes the storage directory
    // plus "/cube.gx". A path with another beginning leaves local empty and is refused below.
    const QString local = asked.startsWith(QLatin1String("/data/"))
                              ? QString::fromStdString(storagePath()) + asked.mid(5)
                              : QString();
    // Resolves links and ".." parts and gives an empty text when nothing exists there, so one
    // comparison below covers every way of writing the path.
    const QString real = local.isEmpty() ? QString() : QFileInfo(local).canonicalFilePath();
    // A link is not the slicer's file, wherever it leads (the list leaves it out too).
    const bool link = !local.isEmpty() && QFileInfo(local).isSymLink();
    // The slash added to the directory matters: without it "/data2/x" would pass as lying inside
    // "/data".
    if (real.isEmpty() || link || storage.isEmpty() || !real.startsWith(storage + QLatin1Char('/'))) {
        reply = head("M", 662) + "File not exists\r\nok\r\n";
        return 0;
    }
    reply = head("M", 662) + "ok\r\n";
    const size_t textLength = reply.size();
    const QString last = asked.section(QLatin1Char('/'), -1);
    // "cube.gx" gives "gx"; a name without a dot counts as its own ending. The comparison below is
    // case-sensitive, so "cube.GX" gets the built-in icon.
    const QString ending = (last.contains(QLatin1Char('.')) ? last.section(QLatin1Char('.'), -1) : last).trimmed();

    QByteArray picture;
    if (ending == QLatin1String("gx")) {
        QFile file(real);
        if (file.open(QIODevice::ReadOnly)) {
            unsigned char header[60];
            const qint64 got = file.read(reinterpret_cast<char *>(header), sizeof header);
            lan::ThumbnailRange range;
            // A file shorter than the header is not examined further, since part of the buffer
            // would be unset. The file's size is passed along so the range can be judged against
            // it.
            if (got == 60 && lan::thumbnailRange(header, 60, static_cast<uint64_t>(file.size()), range)) {
                // Filled with zeros first, so a short read leaves defined bytes and the length
                // sent still matches the data.
                picture = QByteArray(static_cast<int>(range.length), '\0');
                if (file.seek(range.start))
                    file.read(picture.data(), picture.size());  // bytes past the end stay zero
            }
        }
    }
    // Reached for other file types, for a file that could not be opened, for an unusable header
    // and for a preview of length 0. If the icon cannot be read either, the reply carries a length
    // of 0.
    if (picture.isEmpty()) {
        QFile builtIn(ICON_PATH + QStringLiteral("G_File.png"));
        if (builtIn.open(QIODevice::ReadOnly))
            picture = builtIn.readAll();
        qCritical() << kSource << "M662 file no picture, get G_File.png bufferSize:" << picture.size();
    }
    qCritical() << kSource << "ack header length: " << static_cast<qulonglong>(textLength);
    reply += std::string("\x2A\x2A\xA2\xA2", 4);
    // The length goes ahead of the picture so that the receiver knows where it ends: 80,000 bytes
    // are announced as 00 01 38 80.
    appendBigEndian(reply, static_cast<uint32_t>(picture.size()));
    // The size is given explicitly because a picture may contain zero bytes, at which a plain C
    // string would end.
    reply.append(picture.constData(), static_cast<size_t>(picture.size()));
    qCritical() << kSource << "ack total length: " << static_cast<qulonglong>(reply.size());
    return 0;
}
