#pragma once
// "nozzle-tempdifferent": degrees taken off every nozzle target sent to the board.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CNozzleTempDifferentFile {
public:
    CNozzleTempDifferentFile();
    ~CNozzleTempDifferentFile();
    CNozzleTempDifferentFile(const CNozzleTempDifferentFile &) = delete;
    CNozzleTempDifferentFile &operator=(const CNozzleTempDifferentFile &) = delete;

    int getNozzleTempDifferent();
    void setNozzleTempDifferent(int value);

private:
    SettingsFile m_file;
};

CNozzleTempDifferentFile *NozzleTempDifferentFile();

}  // namespace FILESNAMESPACE
