/*
 * Passes commands and upload bytes from the connections to one listener and tracks which
 * connection's upload is running. An accepted M28 goes through commandFromConnection, which sets
 * the mode and its owner together under m_mutex; endDataMode or setMode later clears the owner and
 * reports the end through tellDataModeEnded. The listener is called with that mutex released, so a
 * callback can call setMode without meeting a lock its own thread holds. Mode, owner and listener
 * pointer are atomics, which lets readers skip the mutex.
 */
#include "src/CommServer.h"

#include "src/SdkLog.h"

#include <boost/regex.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ztsdk {

namespace {
constexpr size_t kDefaultHeadSize = 1024;
thread_local CommServer::ConnectionId t_connection = 0;
}

CommServer::ConnectionId CommServer::currentConnection() { return t_connection; }

void CommServer::setCurrentConnection(ConnectionId connection) { t_connection = connection; }

CommServer::CommListener::~CommListener() = default;

void CommServer::CommListener::cmdReceived(const std::string &letter, int number, const std::string &args,
                                           std::string &reply, bool &ok)
{
    // cmd_default is virtual, so a subclass that overrides only that method controls both the
    // reply and the verdict. The base version returns 0, which counts as a refusal and keeps an
    // M28 from starting data mode.
    ok = cmd_default(letter, number, args, reply) != 0;
}

void CommServer::CommListener::deviceEvent(const DeviceEvent &) {}

void CommServer::CommListener::dataModeEnded(uint64_t) {}

int CommServer::CommListener::cmd_default(const std::string &letter, int number, const std::string &args,
                                          std::string &reply)
{
    char head[kDefaultHeadSize];
    // Only the head goes through the fixed buffer; args are appended to the string, so their
    // length is not cut. M115 without args gives "CMD M115 Received." and then "ok", each with CR
    // LF.
    std::snprintf(head, sizeof head, "CMD %s%i ", letter.c_str(), number);
    reply = head;
    if (!args.empty()) {
        reply += args;
        reply += ' ';
    }
    reply += "Received.\r\n";
    reply += "ok\r\n";
    return 0;
}

void CommServer::CommListener::commandTooLong(const std::string &letter, int number, const std::string &,
                                              std::string &reply)
{
    reply = "CMD " + letter + std::to_string(number) + " Error.\r\nok\r\n";
}

CommServer::CommServer() : m_mutex(new Mutex) {}

CommServer::~CommServer() = default;

CommServer::CommMode CommServer::mode() const { return m_mode.load(); }

void CommServer::setMode(CommMode mode)
{
    ConnectionId ended;
    {
        MutexLocker lock(m_mutex.get());
        m_mode = mode;
        // The owner is cleared for either mode: setMode(DataMode) also ends a running upload and
        // leaves data mode without an owner.
        ended = m_dataOwner;
        m_dataOwner = 0;
    }
    if (ended != 0)
        tellDataModeEnded(ended);
}

void CommServer::tellDataModeEnded(ConnectionId connection)
{
    if (CommListener *target = m_listener.load())
        target->dataModeEnded(connection);
}

bool CommServer::parseCommand(const std::string &text, std::string &letter, int &number, std::string &args)
{
    Command command;
    if (!CommandStream::parseLine(text, command)) {
        ZTSDK_LOG("CommServer: not cmd searched");
        return false;
    }
    letter = command.letter;
    number = command.number;
    args = command.args;
    return true;
}

int64_t CommServer::announcedSize(const std::string &args)
{
    static const boost::regex sizePattern("^\\s*(\\d+)");
    boost::smatch match;
    // match_continuous pins the match to the start of args: " 2048 a.g" gives 2048, while "a.g
    // 2048" gives -1.
    if (!boost::regex_search(args, match, sizePattern, boost::match_continuous))
        return -1;
    // strtoll leaves errno alone on success, so an old ERANGE would be taken for an overflow here.
    errno = 0;
    long long size = std::strtoll(match[1].str().c_str(), nullptr, 10);
    // A size past 64 bits is larger than any storage, not an empty file: read
    // as 0 it would end the upload at once and run the file's bytes as commands.
    return errno == ERANGE ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(size);
}

void CommServer::notifyListener(const std::string &letter, int number, const std::string &args, std::string &reply)
{
    CommListener *target = m_listener.load();
    if (target == nullptr)
        return;
    // Starts as a refusal, so a listener that never touches ok does not open data mode.
    bool ok = false;
    target->cmdReceived(letter, number, args, reply, ok);
    if (ok && isUploadCommand(letter, number))
        setMode(DataMode);
}

void CommServer::notifyListener(const char *data, int length)
{
    if (dataFromConnection(data, length))
        setMode(CommandMode);
}

void CommServer::notifyDeviceRemoved(const DeviceEvent &event)
{
    // The mode goes first, so a running upload's dataModeEnded reaches the listener before the
    // device event does.
    setMode(CommandMode);
    if (CommListener *target = m_listener.load())
        target->deviceEvent(event);
}

bool CommServer::commandFromConnection(ConnectionId connection, const Command &command, std::string &reply)
{
    CommListener *target = m_listener.load();
    if (target == nullptr)
        return false;
    if (command.tooLong) {
        target->commandTooLong(command.letter, command.number, command.args, reply);
        // False even for an M28: an overlong upload command gets its answer but never opens data
        // mode.
        return false;
    }
    bool ok = false;
    target->cmdReceived(command.letter, command.number, command.args, reply, ok);
    if (!ok || !isUploadCommand(command.letter, command.number))
        return false;
    ConnectionId replaced = 0;
    {
        MutexLocker lock(m_mutex.get());
        // The listener refuses an upload while another connection's runs;
        // should one be accepted all the same, the older one ends here.
        if (m_mode == DataMode && m_dataOwner != 0 && m_dataOwner != connection) {
            ZTSDK_LOG("CommServer: upload of another connection replaced");
            replaced = m_dataOwner;
        }
        m_mode = DataMode;
        m_dataOwner = connection;
    }
    // By now the owner has changed, so ownsDataMode is already false for the replaced connection
    // when the listener hears of it.
    if (replaced != 0)
        tellDataModeEnded(replaced);
    return true;
}

bool CommServer::dataFromConnection(const char *data, int length)
{
    CommListener *target = m_listener.load();
    if (target == nullptr)
        return false;
    bool done = false;
    target->dataReceived(data, length, done);
    return done;
}

bool CommServer::ownsDataMode(ConnectionId connection) const
{
    // Only an accepted upload sets an owner, and ending it clears the owner.
    return connection != 0 && m_dataOwner.load() == connection;
}

void CommServer::endDataMode(ConnectionId connection)
{
    {
        MutexLocker lock(m_mutex.get());
        // Compared and cleared under one lock, so repeated calls for a connection report its end
        // once. Zero is refused by itself because it equals m_dataOwner when no upload has an
        // owner.
        if (connection == 0 || m_dataOwner != connection)
            return;
        m_mode = CommandMode;
        m_dataOwner = 0;
    }
    tellDataModeEnded(connection);
}

}  // namespace ztsdk
