#include "Files/autoextrudercalfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/autoextrudercalfile";
constexpr qint64 kRepairSize = 70;  // shorter than the nine default lines: damaged
constexpr int kDecimals = 2;

KeyedLayout makeLayout()
{
    KeyedLayout layout{kSource, {}};
    for (int n = 1; n <= CAutoExtruderCalFile::kPointCount; ++n)
        layout.defaults.push_back("Point" + QByteArray::number(n) + ":-1.0\r\n");
    return layout;
}
const KeyedLayout kLayout = makeLayout();
}  // namespace

CAutoExtruderCalFile::CAutoExtruderCalFile() : m_file("auto-calibration")
{
    qCritical() << kSource << "CAutoExtruderCalFile";
    m_file.ensureDefault(keyedDefault(kLayout), kRepairSize);
}

CAutoExtruderCalFile::~CAutoExtruderCalFile()
{
    qCritical() << kSource << "~CAutoExtruderCalFile";
}

float CAutoExtruderCalFile::getPoint(int n)
{
    if (n < 1 || n > kPointCount)
        return kUnmeasured;
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, n);
    if (!text.contains(QLatin1Char(':')))
        return kUnmeasured;
    return storedFloat(keyedValue(text));  // C locale; 0.0 for no number
}

void CAutoExtruderCalFile::setPoint(int n, float value)
{
    if (n < 1 || n > kPointCount)
        return;
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QByteArray key = "Point" + QByteArray::number(n);
    setKeyedLine(m_file, kLayout, n, key.constData(),
                 QString::number(static_cast<double>(value), 'f', kDecimals), "setPoint", {1});
}

CAutoExtruderCalFile *AutoExtruderCalFile()
{
    static CAutoExtruderCalFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
