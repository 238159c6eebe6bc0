#pragma once
// Command line of the flashers: "-verbose" and positional arguments in any
// order; any other option is refused.
#include <string>
#include <vector>

namespace flashers {

struct CommandLine {
    bool verbose = false;
    std::vector<std::string> args;  // positional, in order
    std::string badOption;          // the refused option, when parsing failed

    std::string positional(size_t i, const std::string &fallback = std::string()) const
    {
        return i < args.size() ? args[i] : fallback;
    }
    // The argument as a decimal number; absent or not a number gives fallback.
    int number(size_t i, int fallback) const;
};

// False at the first option other than "-verbose" (arguments before it are kept).
bool parseCommandLine(int argc, char **argv, CommandLine &out);

}  // namespace flashers
