// Arbitrary board replies through the channel's reply parsers.
#include "serial/boardprotocol.h"
#include "serial/serialobject.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The text picker prints a line for every reply without its marker.
    return std::freopen("/dev/null", "w", stdout) ? 0 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string reply(reinterpret_cast<const char *>(data), size);
    int count = 0;
    SerialObject::parseResult(reply, count);
    if (count < 0)
        __builtin_trap();

    const QString text = QString::fromLocal8Bit(reply.c_str());
    int nozzle = 0, platform = 0;
    SerialObject::parseTemperatureReply(text, nozzle, platform);
    SerialObject::motionFinished(text);

    // The typed readers: whatever the bytes, a reading is well-formed or says it is not.
    const boardprotocol::TemperatureReply t = boardprotocol::readTemperatures(text);
    if (!t.valid && (t.nozzle != 0 || t.bedTarget != 0))
        __builtin_trap();
    boardprotocol::shownTemperatures(t, 10);
    boardprotocol::readPosition(text);
    boardprotocol::readEndstops(text);
    boardprotocol::readFilament(text);
    boardprotocol::readMotionDone(text);
    boardprotocol::readFirmwareVersion(text);
    if (const auto credits = boardprotocol::readCredits(reply))
        if (*credits < 0)
            __builtin_trap();

    char room[600];
    std::memset(room, 0, sizeof room);
    if (size < 500) {
        pickStrEndStr(reply.c_str(), "X:", " ", room);
        if (std::strlen(room) >= sizeof room)
            __builtin_trap();
    }
    return 0;
}
