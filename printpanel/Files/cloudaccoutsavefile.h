#pragma once
// "cloud-account": the printer name registered with the maker's cloud.
#include "Files/settingsvalues.h"
