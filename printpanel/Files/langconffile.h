#pragma once
// "language-config": the key of the interface language (suffix of its translation file).
#include "Files/settingsvalues.h"
