#include "Files/selectExtruderFile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/selectExtruderFile";
constexpr int kTypeTextLength = 7;      // "0.4-240"
constexpr int kUnknownTypeMaxTemp = 265;
}  // namespace

CSelectExtruderFile::CSelectExtruderFile() : m_file("select-extruder")
{
    qCritical() << kSource << "CSelectExtruderFile";
    m_file.ensureDefault("0.4-240", 1);
}

CSelectExtruderFile::~CSelectExtruderFile()
{
    qCritical() << kSource << "~CSelectExtruderFile";
}

QString CSelectExtruderFile::getSelectExtruderFile()
{
    qCritical() << kSource << "getSelectExtruderFile";
    return m_file.readValue();
}

int CSelectExtruderFile::getSelectExtruderTemp()
{
    const QString text = getSelectExtruderFile();
    if (text.size() != kTypeTextLength)
        return kUnknownTypeMaxTemp;
    const int dash = text.indexOf(QLatin1Char('-'));
    return (dash < 0 ? text : text.mid(dash + 1)).toInt();
}

void CSelectExtruderFile::setSelectExtruderFile(QString value)
{
    m_file.writeValue(value);
}

void CSelectExtruderFile::removeSelectExtruderFile()
{
    m_file.removeFile();
}

CSelectExtruderFile *SelectExtruderFile()
{
    static CSelectExtruderFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
