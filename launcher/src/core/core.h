#pragma once
// Versioned package folders and the supervised start of the application: the
// newest version runs first; an early failure falls back to the kept older one,
// and a version that proved itself lets the other one go.
#include "config.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core {

enum PackageType { kKernelType = 0, kControlType = 1, kLibraryType = 2, kSoftwareType = 3 };

constexpr const char *kVersionPlaceholder = "%VERSION%";
constexpr const char *kTempFolder = "temp";
// How often the supervision thread looks at the application.
constexpr int kProbeIntervalMs = 100;

struct VersionInfo {
    int Type = 0;
    std::string Latest;              // newest version folder name
    std::string Secondary;           // kept older version, the fallback
    std::string Temp;                // full path of the "temp" folder
    std::vector<std::string> Olds;   // other version folders, to be removed
};

using VersionMap = std::map<std::string, VersionInfo>;

// Package folder name -> its versions. Every access holds versionMapMutex,
// because the supervision thread changes it while the main thread reads it.
extern VersionMap versionMap;
extern std::mutex versionMapMutex;

// A copy of the map, taken under the lock.
VersionMap versionMapSnapshot();
std::string describe(const VersionInfo &info);
std::string describe(const VersionMap &map);

// True for names of one or more digit groups joined by single dots.
bool isVersionName(const std::string &name);
// The first three numbers of a dotted name (missing ones 0); false with a reason
// when a piece is not a number in range.
bool versionInt(const std::string &name, std::array<int, 3> &numbers, std::string &error);
// 1, 0 or -1; 0 with an error when either name is not a version.
int versionCompare(const std::string &a, const std::string &b, std::string &error);

// One folder name: not empty, no "/" and no "..".
bool isPackageName(const std::string &name);
// The package folder under root in folder; false (logged) when nothing may be
// removed under it: a refused name, or a folder that is a symbolic link.
bool packageFolderForRemoval(const std::string &root, const std::string &package, std::string &folder);

bool initVersion(const std::string &root, const std::string &name, int type);
bool initVersionMap(const std::string &root, const std::string &kernel, const std::string &control,
                    const std::string &library, const std::string &software);

bool findPkgType(const std::string &text, std::string &package);
bool replaceVersionString(const std::string &text, bool latest, std::string &out);

std::string loadSubEnv(EnvMap &envs, const std::string &path);
bool setEnv(const std::string &name, const std::string &value, bool latest);
bool setEnvs(std::optional<EnvMap> &envs, const std::vector<std::string> &envFiles, bool latest);

bool runCommand(const std::string &program, const std::vector<std::string> &arguments);
bool runApplication(const std::string &root, const std::string &appName, const std::vector<std::string> &appArgs,
                    int duration, bool latest, bool removeFlag);

bool removeFolder(const std::string &path);
void removeTempFolder(const std::string &root);
void removeOldVersions(const std::string &root);
void removeVersions(const std::string &root, bool secondaryRunning);

// An install whose script had not succeeded when the power went: each such
// version folder of the packages goes back to what it was before (the files it
// replaced return from "temp", or a new version moves to "temp").
void finishInterruptedInstalls(const std::string &root, const std::vector<std::string> &packages);

bool tryVersion(StartupConfig &startup, EnvConfig &env, bool latest);
// The whole launch; true when a version ran well. Waits for the application.
bool Startup(StartupConfig startup, EnvConfig env);

// SIGTERM, SIGINT and SIGHUP of the launcher go on to the running application,
// and no further version is started after one.
void forwardStopSignals();
bool stopRequested();

}  // namespace core
