#pragma once
// Tests of the cross build run under qemu's user-mode emulation, whose vfork
// is a plain fork: posix_spawn then cannot hand an exec failure back, so a
// program that cannot be started shows as started and ending with status 127.
// The cross build's test environment sets TESSARO_QEMU_USER.
#include <cstdlib>

namespace tessaro::test {
inline bool execFailuresLookLikeExit127()
{
    return std::getenv("TESSARO_QEMU_USER") != nullptr;
}
}
