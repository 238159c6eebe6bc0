#pragma once
// Path and text operations of the launcher: relative paths in the ini file are
// made whole against the ini file's folder; "$NAME" references are expanded.
#include <string>
#include <vector>

namespace core {

// Lexical clean-up: "." steps dropped, ".." resolved, doubled and trailing "/" removed;
// an empty path gives ".".
std::string cleanPath(const std::string &path);
// a and b joined with "/" and cleaned; empty parts are skipped; both empty give "".
std::string joinPath(const std::string &a, const std::string &b);

// The folder that holds path, made absolute against the current folder.
std::string FullDir(const std::string &path);
// ".", "./..." and "../..." are joined to dir; anything else is returned unchanged.
std::string MakeFullPath(const std::string &value, const std::string &dir);
// value split at sep, MakeFullPath on each piece, joined again with sep.
std::string MakeFullPaths(const std::string &value, const std::string &dir, char sep);
// An empty value gives no pieces; else value split at sep, MakeFullPath on each.
std::vector<std::string> SplitAndMakeFullPath(const std::string &value, const std::string &dir, char sep);

// Splits at every sep; empty pieces remain ("" gives one empty piece).
std::vector<std::string> splitText(const std::string &text, char sep);
std::string joinText(const std::vector<std::string> &pieces, const std::string &sep);

// Replaces $NAME and ${NAME} with the variable's value in this process's
// environment (empty when unset); a "$" without a name stays.
std::string expandEnv(const std::string &text);

}  // namespace core
