#pragma once
// "auto-calibration": the nine bed heights of nine-point levelling, "Point1:" to
// "Point9:", each -1.0 until measured.
#include "Files/settingsaccessor.h"

namespace FILESNAMESPACE {

class CAutoExtruderCalFile : public KeyedSettings {
public:
    CAutoExtruderCalFile() : KeyedSettings(SettingsId::AutoCalibration) {}

    // The never-measured mark of a point.
    static constexpr float kUnmeasured = -1.0f;
    static constexpr int kPointCount = 9;

    // Point n (1 to 9): -1.0 when its line has no colon, 0.0 when the value is no number.
    float getPoint(int n);
    // Stores point n with two decimals, keeping the other lines' bytes.
    void setPoint(int n, float value);

    float getExtruderCalibrationPoint1() { return getPoint(1); }
    float getExtruderCalibrationPoint2() { return getPoint(2); }
    float getExtruderCalibrationPoint3() { return getPoint(3); }
    float getExtruderCalibrationPoint4() { return getPoint(4); }
    float getExtruderCalibrationPoint5() { return getPoint(5); }
    float getExtruderCalibrationPoint6() { return getPoint(6); }
    float getExtruderCalibrationPoint7() { return getPoint(7); }
    float getExtruderCalibrationPoint8() { return getPoint(8); }
    float getExtruderCalibrationPoint9() { return getPoint(9); }

    void setExtruderCalibraionPoint1(float value) { setPoint(1, value); }
    void setExtruderCalibraionPoint2(float value) { setPoint(2, value); }
    void setExtruderCalibraionPoint3(float value) { setPoint(3, value); }
    void setExtruderCalibraionPoint4(float value) { setPoint(4, value); }
    void setExtruderCalibraionPoint5(float value) { setPoint(5, value); }
    void setExtruderCalibraionPoint6(float value) { setPoint(6, value); }
    void setExtruderCalibraionPoint7(float value) { setPoint(7, value); }
    void setExtruderCalibraionPoint8(float value) { setPoint(8, value); }
    void setExtruderCalibraionPoint9(float value) { setPoint(9, value); }
};

FILES_SETTINGS_INSTANCE(CAutoExtruderCalFile, AutoExtruderCalFile)

}  // namespace FILESNAMESPACE
