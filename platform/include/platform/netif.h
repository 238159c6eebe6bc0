#pragma once
// The addresses of the device's network interfaces ("apcli0", "eth0",
// "br-lan"), asked of the kernel by name. Off the device a file named by
// TESSARO_NETIF_FILE stands in for the kernel: one line per interface,
// "name ipv4 mac", with "-" for an address it does not have (the fake
// network tools write it when they bring the network up).
#include <string>

namespace tessaro {

constexpr const char *kNetifFileEnv = "TESSARO_NETIF_FILE";

enum class NetifResult { Ok = 0, NoAddress = -1, NoSocket = -2 };

// The dotted IPv4 address of the interface (name cut to 15 characters).
// ip is emptied first; NoAddress also when the interface does not exist.
NetifResult interfaceIpv4(const std::string &name, std::string &ip);
// The hardware address as "AA:BB:CC:DD:EE:FF".
NetifResult interfaceMac(const std::string &name, std::string &mac);

}  // namespace tessaro
