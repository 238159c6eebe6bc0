#pragma once
// "cloud-switch": "ON" while the maker's cloud service is enabled.
#include "Files/settingsvalues.h"
