#include "Files/nozzletempdifferentfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/nozzletempdifferentfile";
}  // namespace

CNozzleTempDifferentFile::CNozzleTempDifferentFile() : m_file("nozzle-tempdifferent")
{
    qCritical() << kSource << "CNozzleTempDifferentFile";
    m_file.ensureDefault("10", kOnlyWhenMissing);
}

CNozzleTempDifferentFile::~CNozzleTempDifferentFile()
{
    qCritical() << kSource << "~CNozzleTempDifferentFile";
}

int CNozzleTempDifferentFile::getNozzleTempDifferent()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text.toInt();
}

void CNozzleTempDifferentFile::setNozzleTempDifferent(int value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(QString::number(value)));
}

CNozzleTempDifferentFile *NozzleTempDifferentFile()
{
    static CNozzleTempDifferentFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
