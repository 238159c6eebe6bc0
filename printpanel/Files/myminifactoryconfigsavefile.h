#pragma once
// "myminifactory-config": MyMiniFactory: switch, registration code, printer token and pairing address.
// Holds a credential: owner-only file, and the token never reaches the log.
#include "Files/settingskeyed.h"
