/*
 * Stores one offset as text and converts it on the way in and out. The shared object is made on
 * first use, with -3.0 as the default.
 */
#include "Files/extrudercalfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/extrudercalfile";
constexpr int kSignificantDigits = 6;  // general notation, as "%g" writes it
}  // namespace

CExtruderCalFile::CExtruderCalFile() : m_file("extruder-calibration")
{
    qCritical() << kSource << "CExtruderCalFile";
    m_file.ensureDefault("-3.0", kOnlyWhenMissing);
}

CExtruderCalFile::~CExtruderCalFile()
{
    qCritical() << kSource << "~CExtruderCalFile";
}

float CExtruderCalFile::getExtruderCal()
{
    const QString text = m_file.readValue();
    qCritical() << "CExtruderCalFile::getExtruderCal extruderCalStr=" << text;
    return storedFloat(text);
}

void CExtruderCalFile::setExtruderCal(float value)
{
    // Six digits hide the noise of widening a float: -2.85 is stored as "-2.85" and not as a long
    // fraction. Trailing zeros go too, so -3.0 becomes "-3".
    m_file.writeValue(QString::number(double(value), 'g', kSignificantDigits));
}

CExtruderCalFile *ExtruderCalFile()
{
    static CExtruderCalFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
