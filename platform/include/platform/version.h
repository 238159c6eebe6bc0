#pragma once
// Version names of the form a.b.c (package folders, firmware, software).
#include <array>
#include <optional>
#include <string>

namespace tessaro {

using Version = std::array<unsigned long, 3>;

// Parses exactly three decimal numbers joined by "." ("1.10.0"); anything else
// (signs, blanks, empty parts, a fourth part) gives nothing.
std::optional<Version> parseVersion(const std::string &text);

// Compares component by component as numbers: <0, 0, >0. Unparsable texts sort
// before every valid version and equal to each other.
int compareVersions(const std::string &a, const std::string &b);

}  // namespace tessaro
