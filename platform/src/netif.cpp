/*
 * Looks up an interface's IPv4 or MAC address, from a text file when the environment names one,
 * otherwise from the kernel through an ioctl on a short-lived socket. Both lookups clear their
 * output first, so it stays empty on failure.
 */
#include "platform/netif.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <net/if.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaro {

namespace {

constexpr size_t kInterfaceNameMax = 15;

// The stand-in file's line for the interface: false when there is no file.
bool fromFile(const std::string &name, std::string &ip, std::string &mac, bool &found)
{
    const char *file = std::getenv(kNetifFileEnv);
    if (file == nullptr || *file == '\0')
        return false;
    // From here the file alone decides: if it cannot be opened, no line is read and the interface
    // counts as not found, with no fallback to the kernel.
    found = false;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string n, a, m;
        // Lines with fewer than three fields are skipped. Only the wanted name is cut to 15
        // characters, so a longer name in the file never matches.
        if (!(fields >> n >> a >> m) || n != name.substr(0, kInterfaceNameMax))
            continue;
        // The loop goes on after a match, so the last matching line wins.
        found = true;
        // "-" stands for an interface without an address; its MAC can still be read.
        ip = a == "-" ? std::string() : a;
        mac = m;
    }
    return true;
}

NetifResult request(const std::string &name, int type, unsigned long what, struct ifreq &req)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return NetifResult::NoSocket;
    std::memset(&req, 0, sizeof req);
    // The zeroed structure and the IFNAMSIZ - 1 limit keep the name terminated.
    std::strncpy(req.ifr_name, name.substr(0, kInterfaceNameMax).c_str(), IFNAMSIZ - 1);
    const int ret = ::ioctl(fd, what, &req);
    ::close(fd);
    return ret < 0 ? NetifResult::NoAddress : NetifResult::Ok;
}

}  // namespace

NetifResult interfaceIpv4(const std::string &name, std::string &ip)
{
    ip.clear();
    std::string address, mac;
    bool found = false;
    if (fromFile(name, address, mac, found)) {
        if (!found || address.empty())
            return NetifResult::NoAddress;
        ip = address;
        return NetifResult::Ok;
    }
    struct ifreq req;
    const NetifResult r = request(name, SOCK_STREAM, SIOCGIFADDR, req);
    if (r != NetifResult::Ok)
        return r;
    const auto *addr = reinterpret_cast<const sockaddr_in *>(&req.ifr_addr);
    char text[INET_ADDRSTRLEN] = {};
    if (addr->sin_addr.s_addr == 0 || ::inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text) == nullptr)
        return NetifResult::NoAddress;
    ip = text;
    return NetifResult::Ok;
}

NetifResult interfaceMac(const std::string &name, std::string &mac)
{
    mac.clear();
    std::string address, hw;
    bool found = false;
    if (fromFile(name, address, hw, found)) {
        if (!found)
            return NetifResult::NoAddress;
        mac = hw;
        return NetifResult::Ok;
    }
    struct ifreq req;
    const NetifResult r = request(name, SOCK_DGRAM, SIOCGIFHWADDR, req);
    if (r != NetifResult::Ok)
        return r;
    const auto *b = reinterpret_cast<const unsigned char *>(req.ifr_hwaddr.sa_data);
    // Six digit pairs, five colons and the terminator: 12 + 5 + 1 = 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    mac = text;
    return NetifResult::Ok;
}

}  // namespace tessaro
