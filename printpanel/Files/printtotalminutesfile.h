#pragma once
// "print-total-minutes": whole minutes spent printing; a decimal total and "\r\n". The setter adds to it.
#include "Files/settingsvalues.h"
