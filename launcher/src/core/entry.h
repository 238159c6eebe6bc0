#pragma once
// The launcher's entry sequence: configuration, log, one launch, closing line.
#include "config.h"

#include <functional>

namespace core {

using StartupFunction = std::function<bool(StartupConfig, EnvConfig)>;

// Runs the whole sequence with the given launch (Startup in the product) and
// returns the launcher's exit status.
int runEntrySequence(int argc, char *const argv[], const StartupFunction &startup);

}  // namespace core
