/*
 * Keeps a running total of printing minutes in a counter file: the getter parses the stored line,
 * while the setter adds its argument to the total instead of replacing it.
 */
#include "Files/printtotalminutesfile.h"

#include "Files/counterfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/printtotalminutesfile";
}  // namespace

CPrintTotalMinutes::CPrintTotalMinutes() : m_file("print-total-minutes")
{
    qCritical() << kSource << "CPrintTotalMinutes";
    m_file.ensureDefault(kCounterDefault, kOnlyWhenMissing);
}

CPrintTotalMinutes::~CPrintTotalMinutes()
{
    qCritical() << kSource << "~CPrintTotalMinutes";
}

int CPrintTotalMinutes::getPrintTotalMinutes()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString raw = counterLine(m_file);
    qDebug() << "CPrintTotalMinutes::getPrintTotalMinutes printTotalMinutesStr=" << raw;
    return counterValue(raw);
}

void CPrintTotalMinutes::setPrintTotalMinutes(int value)
{
    // Held across the whole addition, so that two callers adding 5 and 7 raise the total by 12 and
    // neither amount is lost.
    std::lock_guard<std::mutex> guard(m_file.mutex());
    addToCounter(m_file, value);
}

CPrintTotalMinutes *PrintTotalMinutes()
{
    static CPrintTotalMinutes instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
