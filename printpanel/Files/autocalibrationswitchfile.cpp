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
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CAutoCalibrationSwitchFile::setAutoCalibrationSwitch(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CAutoCalibrationSwitchFile::removeAutoCalibrationSwitchFile()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CAutoCalibrationSwitchFile *AutoCalibrationSwitchFile()
{
    static CAutoCalibrationSwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
