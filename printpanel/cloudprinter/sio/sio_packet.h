#pragma once
// The two wire layers of socket.io over a WebSocket: Engine.IO packets (one
// per text frame: a type digit and data) and, inside Engine.IO messages, the
// socket.io packets ("<type>[<nsp>,][<id>][<json>]"). Engine.IO 3 carries
// socket.io 2 servers, Engine.IO 4 carries socket.io 3 and 4 servers.
#include "cloudprinter/sio/sio_message.h"

#include <cstdint>
#include <string>

namespace sio {

enum class Protocol { EngineIo3 = 3, EngineIo4 = 4 };

struct EnginePacket {
    enum Type { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };
    int type = Noop;
    std::string data;
};

// False for an empty frame or an unknown type digit.
bool decodeEngine(const std::string &frame, EnginePacket &out);
std::string encodeEngine(int type, const std::string &data = std::string());

// The handshake data of an Engine.IO "open" packet.
struct OpenInfo {
    std::string sid;
    int pingInterval = 25000;  // ms
    int pingTimeout = 20000;   // ms
};
// False when the data is not an object with a text "sid" and numeric, positive intervals.
bool decodeOpen(const std::string &data, OpenInfo &out);

struct Packet {
    enum Type { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4, BinaryEvent = 5, BinaryAck = 6 };
    int type = Connect;
    std::string nsp = "/";
    int64_t id = -1;        // acknowledgement id, -1 when none
    MessagePtr data;        // the JSON payload, null pointer when none
    std::string eventName;  // Event: the first array entry
    MessageList args;       // Event: the rest; Ack: the whole array
};

// False when the text is not a well-formed packet of a known, text-only type
// (binary packets need attachments, which this client does not take), or an
// event whose payload is not an array starting with a text.
bool decodePacket(const std::string &text, Packet &out);

std::string encodeConnect(const std::string &nsp);
std::string encodeDisconnect(const std::string &nsp);
std::string encodeEvent(const std::string &nsp, const std::string &name, const MessageList &args, int64_t id = -1);
std::string encodeAck(const std::string &nsp, int64_t id, const MessageList &args);

// "" and "/" are both the default namespace; others get a leading "/".
std::string normalizeNamespace(const std::string &nsp);

}  // namespace sio
