/*
 * Translates between wire text and the two packet layers. Incoming text is peeled in order:
 * decodeEngine() strips the outer type digit, then decodeOpen() reads handshake data or
 * decodePacket() a socket.io packet. The encoders for socket.io packets produce only the inner
 * layer; encodeEngine() puts the outer digit in front. Decoders report bad input by returning
 * false, and the output is meant to be used only after true.
 */
#include "cloudprinter/sio/sio_packet.h"

namespace sio {

namespace {

constexpr int64_t kMaxAckId = 0x7fffffffffffLL;  // far below overflow of the digit loop

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "/x," prefix before data; the default namespace is left out.
std::string prefix(const std::string &nsp)
{
    const std::string n = normalizeNamespace(nsp);
    return n == "/" ? std::string() : n + ",";
}

}  // namespace

std::string normalizeNamespace(const std::string &nsp)
{
    if (nsp.empty() || nsp == "/")
        return "/";
    return nsp[0] == '/' ? nsp : "/" + nsp;
}

// For the frame 42["job"] the type becomes 4 and the data 2["job"], which is what decodePacket()
// takes. On failure the output is left untouched.
bool decodeEngine(const std::string &frame, EnginePacket &out)
{
    if (frame.empty() || !isDigit(frame[0]) || frame[0] > '6')
        return false;
    out.type = frame[0] - '0';
    out.data = frame.substr(1);
    return true;
}

// Fits a single digit only, so the type must be 0 to 9.
std::string encodeEngine(int type, const std::string &data)
{
    return std::string(1, static_cast<char>('0' + type)) + data;
}

bool decodeOpen(const std::string &data, OpenInfo &out)
{
    MessagePtr m = parseJson(data);
    if (!m || !m->isObject())
        return false;
    MessagePtr sid = m->get("sid");
    MessagePtr interval = m->get("pingInterval");
    MessagePtr timeout = m->get("pingTimeout");
    if (!sid || sid->kind() != Message::Kind::String || !interval || !timeout)
        return false;
    // A value written as 25000.0 parses as Double and is refused here.
    if (interval->kind() != Message::Kind::Integer || timeout->kind() != Message::Kind::Integer)
        return false;
    // Keep the timers within what a QTimer takes (int milliseconds).
    if (interval->getInt() <= 0 || timeout->getInt() <= 0 || interval->getInt() > 3600000 ||
        timeout->getInt() > 3600000)
        return false;
    out.sid = sid->getString();
    out.pingInterval = static_cast<int>(interval->getInt());
    out.pingTimeout = static_cast<int>(timeout->getInt());
    return true;
}

// Example: 2/print,17["job",true] gives type 2, namespace "/print", id 17, event name "job" and
// one argument. The output is reset first so nothing survives from an earlier packet, but a
// failure further on can leave it partly filled.
bool decodePacket(const std::string &text, Packet &out)
{
    out = Packet();
    if (text.empty() || !isDigit(text[0]))
        return false;
    out.type = text[0] - '0';
    if (out.type > Packet::BinaryAck)
        return false;
    if (out.type == Packet::BinaryEvent || out.type == Packet::BinaryAck)
        return false;
    size_t pos = 1;
    if (pos < text.size() && text[pos] == '/') {
        const size_t comma = text.find(',', pos);
        // Without a comma the rest of the text is the namespace, as in "1/print".
        if (comma == std::string::npos) {
            out.nsp = text.substr(pos);
            pos = text.size();
        } else {
            out.nsp = text.substr(pos, comma - pos);
            pos = comma + 1;
        }
    }
    if (pos < text.size() && isDigit(text[pos])) {
        int64_t id = 0;
        while (pos < text.size() && isDigit(text[pos])) {
            // Tested before each further digit: at most about 1.4e14 is multiplied by ten, which
            // stays far inside 64 bits.
            if (id > kMaxAckId)
                return false;
            id = id * 10 + (text[pos] - '0');
            ++pos;
        }
        out.id = id;
    }
    if (pos < text.size()) {
        out.data = parseJson(text.substr(pos));
        if (!out.data)
            return false;
    }
    switch (out.type) {
    case Packet::Event: {
        if (!out.data || out.data->kind() != Message::Kind::Array || out.data->getVector().empty())
            return false;
        const MessagePtr &name = out.data->getVector().front();
        if (!name || name->kind() != Message::Kind::String)
            return false;
        out.eventName = name->getString();
        out.args.assign(out.data->getVector().begin() + 1, out.data->getVector().end());
        return true;
    }
    case Packet::Ack:
        if (out.id < 0 || !out.data || out.data->kind() != Message::Kind::Array)
            return false;
        out.args = out.data->getVector();
        return true;
    // Connect, disconnect and connect error packets pass with any payload or none, so data may be
    // a null pointer.
    default:
        return true;
    }
}

std::string encodeConnect(const std::string &nsp)
{
    const std::string n = normalizeNamespace(nsp);
    return n == "/" ? "0" : "0" + n + ",";
}

std::string encodeDisconnect(const std::string &nsp)
{
    const std::string n = normalizeNamespace(nsp);
    return n == "/" ? "1" : "1" + n + ",";
}

// With namespace "print", name "job", no arguments and id 5 the result is 2/print,5["job"]. Zero
// is a valid id; a negative one means that no acknowledgement is requested and is left out.
std::string encodeEvent(const std::string &nsp, const std::string &name, const MessageList &args, int64_t id)
{
    MessagePtr list = Message::array();
    list->push(Message::string(name));
    for (const MessagePtr &a : args)
        list->push(a ? a : Message::null());
    std::string out = "2" + prefix(nsp);
    if (id >= 0)
        out += std::to_string(id);
    return out + list->toJson();
}

// Unlike an event, the array holds just the arguments, without a name, and the id is written
// unconditionally; decodePacket() refuses an acknowledgement that lacks one.
std::string encodeAck(const std::string &nsp, int64_t id, const MessageList &args)
{
    MessagePtr list = Message::array();
    for (const MessagePtr &a : args)
        list->push(a ? a : Message::null());
    return "3" + prefix(nsp) + std::to_string(id) + list->toJson();
}

}  // namespace sio
