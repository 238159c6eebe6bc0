#pragma once
// What the two counter files share: a decimal total on the first line, added to in place.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

// The first line as read (line end included, cut at a NUL), with the pauses of a read.
QString counterLine(SettingsFile &file);
// The trimmed line as a decimal integer; 0 when it is not one.
int counterValue(const QString &line);
// Writes old total + amount and "\r\n" over the start of the content; the older bytes
// after the new first line stay, as the total is rewritten in place. Saturates at the
// limits of a 32-bit total instead of wrapping.
void addToCounter(SettingsFile &file, int amount);

}  // namespace FILESNAMESPACE
