#pragma once
// "RegistrationCode": the registration code the maker's cloud gave the printer.
#include "Files/settingsvalues.h"
