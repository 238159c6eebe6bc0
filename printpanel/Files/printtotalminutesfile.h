#pragma once
// "print-total-minutes": whole minutes spent printing; a decimal total and "\r\n". The setter adds to it.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CPrintTotalMinutes {
public:
    CPrintTotalMinutes();
    ~CPrintTotalMinutes();
    CPrintTotalMinutes(const CPrintTotalMinutes &) = delete;
    CPrintTotalMinutes &operator=(const CPrintTotalMinutes &) = delete;

    int getPrintTotalMinutes();
    // Adds `value` to the stored total.
    void setPrintTotalMinutes(int value);

private:
    SettingsFile m_file;
};

CPrintTotalMinutes *PrintTotalMinutes();

}  // namespace FILESNAMESPACE
