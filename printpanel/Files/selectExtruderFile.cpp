#include "Files/selectExtruderFile.h"

#include <QtCore/QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr int kStandardMaxTemp = 240;  // "0.4-240", also the safe answer
constexpr int kHighTempMaxTemp = 265;  // "0.4-265"
}  // namespace

// Only the two nozzle types the panel writes are known: any other content
// ("0.4-999" among them) caps the nozzle at the safer 240.
int CSelectExtruderFile::getSelectExtruderTemp()
{
    const QString text = getSelectExtruderFile();
    if (text == QLatin1String("0.4-240"))
        return kStandardMaxTemp;
    if (text == QLatin1String("0.4-265"))
        return kHighTempMaxTemp;
    qWarning() << "Files/selectExtruderFile" << "getSelectExtruderTemp" << "unknown nozzle type" << text;
    return kStandardMaxTemp;
}

}  // namespace FILESNAMESPACE
