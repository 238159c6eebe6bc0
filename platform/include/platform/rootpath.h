#pragma once
// Every fixed system path of the device ("/dev/ttyS1", "/sys/class/gpio",
// "/opt/quibb_vesk", "/media", ...) is formed through rootPath(), so that tests
// and the demo run the real code inside a private folder tree.
#include <string>

namespace tessaro {

// The environment variable that names the root folder; unset or empty means "/".
constexpr const char *kRootEnv = "TESSARO_ROOT";

// The root prefix without a trailing slash ("" when unset).
std::string rootPrefix();

// "/dev/ttyS1" -> "<root>/dev/ttyS1". A relative or empty path is returned unchanged.
std::string rootPath(const std::string &absolutePath);

// The inverse for display and logs: strips the root prefix when present.
std::string unrootPath(const std::string &path);

}  // namespace tessaro
