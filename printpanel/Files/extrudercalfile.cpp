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
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    qCritical() << "CExtruderCalFile::getExtruderCal extruderCalStr=" << text;
    return text.toFloat();
}

void CExtruderCalFile::setExtruderCal(float value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(QString::number(double(value), 'g', kSignificantDigits)));
}

CExtruderCalFile *ExtruderCalFile()
{
    static CExtruderCalFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
