#pragma once
// The install of a package's version folder, shared by the installer and the
// launcher. The new files take the version's name in one rename (an installed
// folder of that name goes to "temp" in the same rename), and a mark inside
// the new folder says that its install script has not succeeded yet. Whoever
// finds the mark puts back what was there: the installer after a failed
// script, the launcher after a power cut. The mark moves with the folder, so
// the undo can be cut and repeated at any point.
#include <string>
#include <vector>

namespace tessaro {

// Beside the version folders: a package being unpacked, or the files a new
// version replaced until its script has run.
constexpr const char *kInstallTempFolder = "temp";
// In a version folder whose install script has not succeeded yet; its text is
// "replaced" when the folder took the place of an installed one, else "new".
constexpr const char *kUnconfirmedInstallMark = ".install-unconfirmed";

// Swaps two folders in one rename, so that each name always names a whole
// folder. False (errno set) when the file system cannot.
bool exchangeFolders(const std::string &a, const std::string &b);

// Marks folder as installed but not confirmed; written and synced.
bool markUnconfirmedInstall(const std::string &folder, bool replaced);
// The install in folder stays for good: its mark is removed and the removal
// synced. True when no mark is left.
bool confirmInstall(const std::string &folder);

// The version folders of packageDir whose install was not confirmed.
std::vector<std::string> unconfirmedInstalls(const std::string &packageDir);

// Puts back what packageDir held before the unconfirmed install of version:
// the replaced files from "temp" return under the version's name (the new ones
// go to "temp"), or a version that was new moves to "temp" whole. Nothing to
// do when the version folder holds no mark. "temp" is the caller's to remove.
// False with the reason when it cannot be done; the version then stays.
bool undoUnconfirmedInstall(const std::string &packageDir, const std::string &version, std::string &error);

}  // namespace tessaro
