// ztstartup: reads its configuration, opens its log and runs one supervised
// launch of the application. It always ends with status 0, except after a bad
// flag, so the system image's start script never loops on it.
#include "core/config.h"
#include "core/core.h"
#include "logger/logger.h"

#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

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

int main(int argc, char **argv)
{
    if (auto status = core::parseConfigs(argc, argv))
        return *status;
    const std::string invocation = (argc > 0 && argv[0]) ? argv[0] : "ztstartup";
    detachInput();
    core::setLog(core::commCfg.LogDir, core::commCfg.LogLevel, core::commCfg.LogConsole, invocation);
    logger::Info("%s version: %s", invocation, core::kLauncherVersion);

    bool ok = false;
    try {
        ok = core::Startup(core::startupCfg, core::envCfg);
    } catch (abi::__forced_unwind &) {
        throw;
    } catch (const std::exception &e) {
        // C++ exceptions carry no stack trace; the description says where it came from.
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
