#pragma once
// The modes of what the programs create. Each program's main sets the umask,
// so a file made through a library that asks for 0666 is not world-writable
// whatever mask the programs were started with.
#include <sys/types.h>

namespace tessaro {

// Nothing the programs create is writable by group or others unless asked for.
constexpr mode_t kProcessUmask = 022;
constexpr mode_t kFileMode = 0644;       // logs, settings, copies
constexpr mode_t kOwnerOnlyMode = 0600;  // credentials
constexpr mode_t kFolderMode = 0755;

// Sets kProcessUmask; called first thing in each program's main.
void applyProcessUmask();

}  // namespace tessaro
