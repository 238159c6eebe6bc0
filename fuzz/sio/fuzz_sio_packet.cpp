// The socket.io client's decoders on what a server may send in one text frame:
// the Engine.IO packet, its handshake data and the socket.io packet inside.
#include "cloudprinter/sio/sio_packet.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string frame(reinterpret_cast<const char *>(data), size);
    sio::EnginePacket engine;
    if (!sio::decodeEngine(frame, engine))
        return 0;
    if (engine.type == sio::EnginePacket::Open) {
        sio::OpenInfo info;
        sio::decodeOpen(engine.data, info);
    }
    if (engine.type == sio::EnginePacket::Message) {
        sio::Packet packet;
        if (sio::decodePacket(engine.data, packet)) {
            // What decodes must encode and decode to the same event.
            if (packet.type == sio::Packet::Event) {
                sio::Packet again;
                if (!sio::decodePacket(sio::encodeEvent(packet.nsp, packet.eventName, packet.args, packet.id), again) ||
                    again.eventName != packet.eventName || again.args.size() != packet.args.size())
                    __builtin_trap();
            }
        }
    }
    return 0;
}
