#pragma once
// The application's own version: logged at start, shown on the about page and
// sent to the LAN peers, the clouds and the update check.
constexpr const char *kFirmwareVersionText = "1.3.7 20230725";
