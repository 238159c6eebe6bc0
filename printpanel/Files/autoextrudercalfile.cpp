/*
 * Reads and writes single bed heights by point number, which is also the number of the line in the
 * file.
 */
#include "Files/autoextrudercalfile.h"

namespace FILESNAMESPACE {
namespace {
constexpr int kDecimals = 2;
}  // namespace

float CAutoExtruderCalFile::getPoint(int n)
{
    if (n < 1 || n > kPointCount)
        return kUnmeasured;
    // Held for the whole read; the range test before it needs no file.
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, n);
    if (!text.contains(QLatin1Char(':')))
        return kUnmeasured;
    return keyedValue(text).toFloat();  // C locale; 0.0 for no number
}

void CAutoExtruderCalFile::setPoint(int n, float value)
{
    if (n < 1 || n > kPointCount)
        return;
    // Fixed notation with rounding: 0.126 is stored as 0.13, the unmeasured mark as -1.00.
    setField(n, QString::number(static_cast<double>(value), 'f', kDecimals), "setPoint");
}

}  // namespace FILESNAMESPACE
