#include "Files/selectExtruderFile.h"

namespace FILESNAMESPACE {
namespace {
constexpr int kTypeTextLength = 7;  // "0.4-240"
constexpr int kUnknownTypeMaxTemp = 265;
}  // namespace

int CSelectExtruderFile::getSelectExtruderTemp()
{
    const QString text = getSelectExtruderFile();
    if (text.size() != kTypeTextLength)
        return kUnknownTypeMaxTemp;
    const int dash = text.indexOf(QLatin1Char('-'));
    return (dash < 0 ? text : text.mid(dash + 1)).toInt();
}

}  // namespace FILESNAMESPACE
