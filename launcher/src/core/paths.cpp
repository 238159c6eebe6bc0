/*
 * Cleans, joins and splits paths as plain text and fills in environment variables. The cleaning is
 * lexical: it looks at no file and follows no symbolic link. Joining ends in the cleaner, and the
 * list functions split a value, treat each piece alone and return or rejoin the pieces. Only the
 * folder lookup asks for the current directory, and only the expansion reads the environment.
 */
#include "paths.h"

#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace core {

std::string cleanPath(const std::string &path)
{
    if (path.empty())
        return ".";
    const bool rooted = path[0] == '/';
    std::vector<std::string> parts;
    for (const std::string &piece : splitText(path, '/')) {
        if (piece.empty() || piece == ".")
            continue;
        if (piece == "..") {
            // A step up cancels the folder before it: "a/../../b" gives "../b". At the root there
            // is nothing above, so "/../a" gives "/a".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back(piece);
            continue;
        }
        parts.push_back(piece);
    }
    const std::string joined = joinText(parts, "/");
    if (rooted)
        return "/" + joined;
    return joined.empty() ? "." : joined;
}

std::string joinPath(const std::string &a, const std::string &b)
{
    if (a.empty() && b.empty())
        return std::string();
    if (a.empty())
        return cleanPath(b);
    if (b.empty())
        return cleanPath(a);
    // A rooted b still lands under a: "/x" and "/y" give "/x/y".
    return cleanPath(a + "/" + b);
}

std::string FullDir(const std::string &path)
{
    const size_t slash = path.rfind('/');
    // The slash is kept so that "/app.ini" gives "/" and not an empty path. A bare file name gives
    // ".", which becomes the current folder below.
    const std::string dir = cleanPath(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    if (!dir.empty() && dir[0] == '/')
        return dir;
    char buf[4096];
    // Without a current folder the result stays relative.
    if (::getcwd(buf, sizeof buf) == nullptr)
        return dir;
    return joinPath(buf, dir);
}

std::string MakeFullPath(const std::string &value, const std::string &dir)
{
    if (value == "." || value.compare(0, 2, "./") == 0 || value.compare(0, 3, "../") == 0)
        return joinPath(dir, value);
    return value;
}

// With dir "/opt" and ":", "./lib:/usr/lib" becomes "/opt/lib:/usr/lib". Empty pieces survive, so
// the number of separators stays the same.
std::string MakeFullPaths(const std::string &value, const std::string &dir, char sep)
{
    std::vector<std::string> pieces = splitText(value, sep);
    for (auto &piece : pieces)
        piece = MakeFullPath(piece, dir);
    return joinText(pieces, std::string(1, sep));
}

std::vector<std::string> SplitAndMakeFullPath(const std::string &value, const std::string &dir, char sep)
{
    // Splitting an empty text would give one empty piece instead of none.
    if (value.empty())
        return {};
    std::vector<std::string> pieces = splitText(value, sep);
    for (auto &piece : pieces)
        piece = MakeFullPath(piece, dir);
    return pieces;
}

std::vector<std::string> splitText(const std::string &text, char sep)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

std::string joinText(const std::vector<std::string> &pieces, const std::string &sep)
{
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i != 0)
            out += sep;
        out += pieces[i];
    }
    return out;
}

namespace {

bool isNameChar(char c)
{
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string variable(const std::string &name)
{
    const char *v = std::getenv(name.c_str());
    return v ? v : "";
}

}  // namespace

// One pass from left to right: a "$" inside an inserted value is not expanded again. In "$$A" the
// first "$" stays and "$A" is replaced.
std::string expandEnv(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '{') {
            const size_t close = text.find('}', i + 2);
            // "${}" and an unclosed "${" stay as written.
            if (close != std::string::npos && close > i + 2) {
                out += variable(text.substr(i + 2, close - i - 2));
                i = close;
                continue;
            }
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        if (end == i + 1) {
            out += text[i];
            continue;
        }
        out += variable(text.substr(i + 1, end - i - 1));
        // The loop's own step then lands on the first character after the name.
        i = end - 1;
    }
    return out;
}

}  // namespace core
