#pragma once
// Cuts one connection's byte stream into "~" G and M command lines. A command
// is complete at its line end: LF, CR LF, or a lone CR (answered at once; a LF
// that follows it later belongs to it). An upload command ends only at a LF,
// since its data begins right after: a CR inside it stays in the line. So the
// commands never depend on how TCP split the bytes.
#include <cstddef>
#include <string>

namespace ztsdk {

struct Command {
    std::string letter;  // "G" or "M"
    int number = 0;
    std::string args;    // everything after the digits, line end included
    // The line was longer than kMaxLine: args hold only what fitted, so the
    // command is answered but never run.
    bool tooLong = false;
};

class CommandStream {
public:
    // Far above the longest command (an upload with a long file name). A line
    // is judged by its bytes before its line end (LF, CR LF or a lone CR), so
    // the line end never decides. Of a longer line only the first kMaxLine
    // bytes are kept: a command there is still found (tooLong, so its sender
    // gets an answer), the rest of the line is dropped, with one log line, and
    // the stream goes on. Each byte costs the same, whatever the bytes.
    static constexpr size_t kMaxLine = 4096;

    // Consumes bytes until one command is complete or the input is used up and
    // returns how many it took. found tells whether command was filled; then
    // the caller hands it on and calls again with the rest. Lines that hold no
    // command are dropped as they complete.
    size_t feed(const char *data, size_t length, Command &command, bool &found);

    // The incomplete line held back so far.
    const std::string &pending() const { return m_line; }
    void clear();

    // Recognises one complete line: "~", G or M (case-sensitive), a decimal
    // number that fits an int, the rest as arguments. Blanks and line ends may
    // precede the "~", nothing else may. One pass over the line.
    static bool parseLine(const std::string &line, Command &command);

private:
    void keep(const char *data, size_t length);  // bytes of the line before its end
    bool endLine(const char *terminator, Command &command);
    bool finishLine(Command &command);
    bool isUploadLine();

    std::string m_line;
    bool m_pendingCR = false;   // an upload line's CR ended the input; is a LF next?
    bool m_dropLF = false;      // a line ended at a lone CR; one LF next is its rest
    bool m_discarding = false;  // skipping the rest of an overlong line; its start is kept
    enum { Unknown, Yes, No } m_upload = Unknown;  // whether the line so far is an upload's
    bool m_loggedNoCommand = false;  // a line without a command was logged since the last command
    size_t m_unloggedLines = 0;      // and this many more came
};

}  // namespace ztsdk
