/*
 * Sorts the command line into the -verbose flag and positional arguments, stopping at the first
 * other word that starts with a dash; numbers are converted later, on request.
 */
#include "flashers/args.h"

#include <climits>
#include <cstdlib>

namespace flashers {

int CommandLine::number(size_t i, int fallback) const
{
    if (i >= args.size() || args[i].empty())
        return fallback;
    char *end = nullptr;
    const long v = std::strtol(args[i].c_str(), &end, 10);
    // Trailing text, zero, negatives and values beyond int all give the fallback, as "115200x"
    // does.
    if (end == args[i].c_str() || *end != '\0' || v <= 0 || v > INT_MAX)
        return fallback;
    return int(v);
}

bool parseCommandLine(int argc, char **argv, CommandLine &out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!a.empty() && a[0] == '-') {
            if (a != "-verbose") {
                out.badOption = a;
                return false;
            }
            out.verbose = true;
        } else {
            out.args.push_back(a);
        }
    }
    return true;
}

}  // namespace flashers
