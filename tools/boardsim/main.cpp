// boardsim: runs the simulated motion-control board until SIGINT or SIGTERM.
// Optional control socket for tests that drive printpanel as a subprocess.
#include "boardsimulator.h"
#include "platform/rootpath.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The handler only sets this flag and main's loop polls it, so closing the socket and stopping the
// board happen in normal code, where calls barred from signal handlers are allowed.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

void usage()
{
    std::fprintf(stderr,
                 "usage: boardsim [--root DIR] [--capacity N] [--command-us N] [--heat-rate DEG_PER_S]\n"
                 "                [--trace FILE] [--control SOCKET]\n");
}

// The words the "fault" command accepts; a new Fault value needs an entry here before it can be
// switched over the socket.
const std::map<std::string, boardsim::Fault> kFaults = {
    {"silent", boardsim::Fault::Silent},       {"late", boardsim::Fault::LateReplies},
    {"nodigits", boardsim::Fault::NoDigits},   {"nolineend", boardsim::Fault::NoLineEnd},
    {"busy", boardsim::Fault::BusyStuck},      {"credits0", boardsim::Fault::CreditsZero},
    {"endstop", boardsim::Fault::EndstopStuck}, {"cold", boardsim::Fault::HeatersCold},
    {"held", boardsim::Fault::QueueHeld},
};

// One control line in, one answer out (lists end with a line ".").
std::string control(boardsim::BoardSimulator &sim, const std::string &line)
{
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd == "fault") {
        std::string name, state;
        in >> name >> state;
        auto it = kFaults.find(name);
        // Checked before the state is used, so an unknown name changes nothing on the board.
        if (it == kFaults.end())
            return "error unknown fault\n";
        // "fault <name> on|off at <code...>": switches when that frame next arrives.
        std::string at;
        // "fault silent on" has no third word, so the read fails and the fault switches at once
        // below; "fault silent on at M117" arms a trigger instead.
        if (in >> at && at == "at") {
            std::string code;
            // Takes the rest of the line because a code can contain spaces: "at M109 S200" yields
            // "M109 S200", with only the leading blanks dropped.
            std::getline(in >> std::ws, code);
            sim.setFaultAt(code, it->second, state == "on");
            return "ok\n";
        }
        // Any state word other than "on" switches the fault off, and so does a missing one.
        sim.setFault(it->second, state == "on");
        return "ok\n";
    }
    if (cmd == "late") {
        int ms = 0;
        in >> ms;
        sim.setLateReplyMs(ms);
        return "ok\n";
    }
    if (cmd == "temp") {
        // A value left out stays 0, so "temp 200" sets the nozzle to 200 and the bed to 0.
        double n = 0, b = 0;
        in >> n >> b;
        sim.setTemperatures(n, b);
        return "ok\n";
    }
    if (cmd == "heatrate") {
        double rate = 0;
        in >> rate;
        sim.setHeatRate(rate);
        return "ok\n";
    }
    if (cmd == "filament") {
        // A bare "filament" keeps this 1 and reports filament present; "filament 0" reports it
        // absent.
        int on = 1;
        in >> on;
        sim.setFilament(on != 0);
        return "ok\n";
    }
    if (cmd == "overflow")
        return std::to_string(sim.overflowCount()) + "\n";
    if (cmd == "clear") {
        sim.clearTrace();
        return "ok\n";
    }
    if (cmd == "codes") {
        std::string out;
        for (const auto &c : sim.receivedCodes())
            out += c + "\n";
        return out + ".\n";
    }
    return "error unknown command\n";
}

int openControl(const std::string &path)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, hence >=: a path exactly as long as
    // sun_path is refused, which keeps the strcpy below in bounds.
    if (fd < 0 || path.size() >= sizeof addr.sun_path)
        return -1;
    std::strcpy(addr.sun_path, path.c_str());
    ::unlink(path.c_str());
    // bind fails on a path that already exists, so the unlink before it clears a socket file left
    // by an earlier run.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char **argv)
{
    boardsim::Options opt;
    opt.root = tessaro::rootPrefix();
    std::string controlPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index onto the value, so the loop's ++i then steps to the next
        // option; a missing value ends the program with status 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--root") opt.root = next();
        else if (a == "--capacity") opt.queueCapacity = std::atoi(next().c_str());
        else if (a == "--command-us") opt.commandTimeUs = std::atoi(next().c_str());
        else if (a == "--heat-rate") opt.heatRatePerSecond = std::atof(next().c_str());
        else if (a == "--trace") opt.traceFile = next();
        else if (a == "--control") controlPath = next();
        else {
            usage();
            return 2;
        }
    }
    // atoi gives 0 for text that is no number, so "--capacity abc" is refused here too.
    if (opt.root.empty() || opt.queueCapacity < 1) {
        usage();
        return 2;
    }

    boardsim::BoardSimulator sim(opt);
    if (!sim.start()) {
        std::fprintf(stderr, "boardsim: %s\n", sim.errorText().c_str());
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // A client may hang up before its answer is written; with SIGPIPE ignored that write fails
    // instead of ending the simulator.
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("boardsim: %s -> %s\n", (opt.root + opt.devicePath).c_str(), sim.slavePath().c_str());
    // Output to a pipe is block-buffered, so without the flush a parent process waiting for this
    // line would not see it.
    std::fflush(stdout);

    // A socket that can't be opened gives -1 as well, and the board then runs on without control.
    int listenFd = controlPath.empty() ? -1 : openControl(controlPath);
    while (!g_stop) {
        if (listenFd < 0) {
            ::usleep(100000);
            continue;
        }
        struct pollfd p = {listenFd, POLLIN, 0};
        // The 100 ms timeout bounds how long an idle loop takes to notice g_stop.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::string buf;
        char c;
        // Each connection carries one command, ended by a line feed or by the client closing its
        // sending side; further clients wait in the listen backlog meanwhile.
        while (::read(client, &c, 1) == 1 && c != '\n')
            buf.push_back(c);
        const std::string answer = control(sim, buf);
        (void)::write(client, answer.data(), answer.size());
        ::close(client);
    }
    if (listenFd >= 0) {
        ::close(listenFd);
        ::unlink(controlPath.c_str());
    }
    sim.stop();
    return 0;
}
