#include "entry.h"

#include "logger/logger.h"

#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace core {
namespace {

// The launcher reads nothing from its input; the programs it starts get the null device.
void detachInput()
{
    int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (fd != STDIN_FILENO) {
        ::dup2(fd, STDIN_FILENO);
        ::close(fd);
    }
}

}  // namespace

int runEntrySequence(int argc, char *const argv[], const StartupFunction &startup)
{
    if (auto status = parseConfigs(argc, argv))
        return *status;
    const std::string invocation = (argc > 0 && argv[0]) ? argv[0] : "ztstartup";
    detachInput();
    setLog(commCfg.LogDir, commCfg.LogLevel, commCfg.LogConsole, invocation);
    logger::Info("%s version: %s", invocation, kLauncherVersion);

    bool ok = false;
    try {
        ok = startup(startupCfg, envCfg);
    } catch (abi::__forced_unwind &) {
        throw;
    } catch (const std::exception &e) {
        // C++ exceptions carry no stack trace; the description has to say where it came from.
        logger::Error("panic in %v", e.what());
        return 0;
    } catch (...) {
        logger::Error("panic in %v", "unknown failure");
        return 0;
    }
    if (!ok)
        logger::Error("core.startup error");
    logger::Info("%s end", invocation);
    return 0;
}

}  // namespace core
