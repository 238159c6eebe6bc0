#pragma once
// "filament-cumulative": whole millimetres of filament fed by finished prints; a decimal total and "\r\n". The setter adds to it.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CFilamentCumutive {
public:
    CFilamentCumutive();
    ~CFilamentCumutive();
    CFilamentCumutive(const CFilamentCumutive &) = delete;
    CFilamentCumutive &operator=(const CFilamentCumutive &) = delete;

    int getFilamentCumutive();
    // Adds `value` to the stored total.
    void setFilamentCumutive(int value);

private:
    SettingsFile m_file;
};

CFilamentCumutive *FilamentCumutive();

}  // namespace FILESNAMESPACE
