/*
 * Keeps an on/off setting as text in a small file, reached through one shared object. The first
 * call of AutoCalibrationSwitchFile() builds that object, whose constructor supplies OFF as the
 * default; the setter passes its text on without checking it.
 */
#include "Files/autocalibrationswitchfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/autocalibrationswitchfile";
}  // namespace

CAutoCalibrationSwitchFile::CAutoCalibrationSwitchFile() : m_file("autoCalibration-switch")
{
    qCritical() << kSource << "CAutoCalibrationSwitchFile";
    m_file.ensureDefault("OFF", 1);
}

CAutoCalibrationSwitchFile::~CAutoCalibrationSwitchFile()
{
    qCritical() << kSource << "~CAutoCalibrationSwitchFile";
}

QString CAutoCalibrationSwitchFile::getAutoCalibrationSwitch()
{
    qCritical() << kSource << "getAutoCalibrationSwitch";
    return m_file.readValue();
}

void CAutoCalibrationSwitchFile::setAutoCalibrationSwitch(QString value)
{
    m_file.writeValue(value);
}

// Only the constructor supplies the default, so this class does not put it back after a removal in
// the same run.
void CAutoCalibrationSwitchFile::removeAutoCalibrationSwitchFile()
{
    m_file.removeFile();
}

CAutoCalibrationSwitchFile *AutoCalibrationSwitchFile()
{
    static CAutoCalibrationSwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
