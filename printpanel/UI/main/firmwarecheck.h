#pragma once
// The start-up check that the motion-control board answers, and the repair
// launch when it does not: the newest installed control package's mcupatch is
// run with the package's firmware files, then the board is reset.
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "platform/systempaths.h"

// Where the control packages are installed, one a.b.c folder per version.
constexpr auto kControlPackageDir = tessaro::SystemPath::ControlPackageDir;
// The version answered when no version folder is newer.
constexpr const char *kNoPackageVersion = "1.0.0";
// Prefix of the firmware files of a control package.
constexpr const char *kFirmwarePrefix = "Tessaro3-";
// The pulse on the board's reset line after a repair.
constexpr int kResetLowMs = 200;
constexpr int kResetMinLowMs = 100;
constexpr int kResetSettleMs = 1000;

// The name of the newest version folder (a.b.c, compared number by number) in
// the folder, or "1.0.0" when there is none newer than 1.0.0.
QString getLatestVersionNumber(const QString &folder);

// What the repair would run, and why it may not.
struct FirmwareRepairPlan {
    QString packageDir;   // ".../control/1.2.0/"
    QString program;      // packageDir + "mcupatch"
    QStringList arguments;
    QStringList problems;  // empty: the repair may run
    bool allowed() const { return problems.isEmpty(); }
};

// Looks at the newest control package under the (root-prefixed) base folder.
// Only firmware files named "Tessaro3-<role>-<version>.hex", one per role, are taken.
FirmwareRepairPlan planFirmwareRepair(const QString &controlBase);

// The user-visible texts of the check (shown in English: no translation is
// installed yet when it runs).
extern const char kRepairRefusedText[];
extern const char kRepairOfferText[];
extern const char kRepairingText[];
extern const char kRepairDoneText[];
extern const char kRepairFailedText[];

// Runs the plan: offer, "Repairing...", mcupatch, sync, board reset, result.
// Returns true when mcupatch reported success.
bool runFirmwareRepair(const FirmwareRepairPlan &plan);

// Returns when the board answers "M112"; otherwise offers the repair and never
// returns (the printer has to be restarted).
void checkSerialFirmware();
