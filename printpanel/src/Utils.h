#pragma once
// Text, path, thread and process helpers of the device SDK. Every operation is
// static and keeps no state.
#include <pthread.h>
#include <string>
#include <vector>

namespace ztsdk {

class Utils {
public:
    static std::string leftTrim(const std::string &text);
    static std::string rightTrim(const std::string &text);
    static std::string trim(const std::string &text);
    static std::string toUpper(const std::string &text);
    static std::string toLower(const std::string &text);

    // Words separated by white space; a text ending in white space gives a
    // final empty word, an empty text none.
    static std::vector<std::string> split(const std::string &text);
    // Trimmed pieces between matches of a Perl-syntax pattern, which must not
    // match an empty text.
    static std::vector<std::string> split(const std::string &text, const std::string &pattern, bool keepEmpty);

    static std::string combine(const std::string &directory, const std::string &name);
    // caseSensitive false compares after lower-casing each byte.
    static bool startWith(const std::string &text, const std::string &prefix, bool caseSensitive);
    static bool endWith(const std::string &text, const std::string &suffix, bool caseSensitive);

    // False for 0, or when the C library reports that no such thread exists.
    // Current C libraries keep reporting a thread that ended until it is
    // joined, so code that must know uses its own "finished" flag.
    static bool isThreadExists(pthread_t thread);

    // Sends SIGKILL to every process whose name (from /proc/<pid>/status) is name.
    static int killall(const std::string &name);

    // Runs a command line, split into words at white space, without a shell;
    // its output is discarded. 0 when it exits with 0, else -1. A negative
    // time limit waits for ever.
    static int system(const std::string &commandLine, int timeoutMs = -1);
};

}  // namespace ztsdk
