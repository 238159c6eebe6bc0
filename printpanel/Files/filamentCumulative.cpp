/*
 * Keeps a running total in a file, leaving the parsing and adding to the counter functions. This
 * class adds the shared object, the default and the locking that those functions expect from their
 * caller.
 */
#include "Files/filamentCumulative.h"

#include "Files/counterfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/filamentCumulative";
}  // namespace

CFilamentCumutive::CFilamentCumutive() : m_file("filament-cumulative")
{
    qCritical() << kSource << "CFilamentCumutive";
    m_file.ensureDefault(kCounterDefault, kOnlyWhenMissing);
}

CFilamentCumutive::~CFilamentCumutive()
{
    qCritical() << kSource << "~CFilamentCumutive";
}

int CFilamentCumutive::getFilamentCumutive()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString raw = counterLine(m_file);
    qDebug() << kSource << "getFilamentCumutive" << raw;
    return counterValue(raw);
}

// The argument is an amount and not a new total: with 1200 stored, passing 300 leaves 1500.
void CFilamentCumutive::setFilamentCumutive(int value)
{
    // One lock spans reading and rewriting; otherwise two callers could start from the same old
    // total and lose an amount.
    std::lock_guard<std::mutex> guard(m_file.mutex());
    addToCounter(m_file, value);
}

CFilamentCumutive *FilamentCumutive()
{
    static CFilamentCumutive instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
