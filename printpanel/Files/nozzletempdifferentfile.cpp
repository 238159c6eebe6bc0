/*
 * Keeps one whole number of degrees as decimal text, converted on each read and write, in a file
 * that is given "10" when it does not exist.
 */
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
    const QString text = m_file.readValue();
    // toInt gives 0 for empty or non-integer text such as "10.5", so a damaged value means no
    // offset, not the default 10.
    return text.toInt();
}

void CNozzleTempDifferentFile::setNozzleTempDifferent(int value)
{
    m_file.writeValue(QString::number(value));
}

CNozzleTempDifferentFile *NozzleTempDifferentFile()
{
    static CNozzleTempDifferentFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
