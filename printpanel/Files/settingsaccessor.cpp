/*
 * Carries out the reads, writes and log lines that the settings classes share, driven by each
 * class's row in the settings table. The base constructor puts the default in place; the value,
 * counter and keyed forms then read through m_file and pass the result to logRead. Counter
 * operations take the file's mutex themselves, while the other forms leave locking to the
 * functions they call.
 */
#include "Files/settingsaccessor.h"

#include "Files/counterfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {

constexpr int kFloatDigits = 6;  // as "%g" writes it

QDebug stream(QtMsgType level)
{
    return level == QtCriticalMsg ? qCritical() : qDebug();
}

}  // namespace

SettingsAccessor::SettingsAccessor(SettingsId id) : m_file(id)
{
    qCritical() << m_file.spec().source << m_file.spec().className;
    m_file.ensureDefault();
}

SettingsAccessor::~SettingsAccessor()
{
    // The temporary QByteArray lives until the end of the statement, so the pointer stays valid
    // while it is printed.
    qCritical() << m_file.spec().source << (QByteArray("~") + m_file.spec().className).constData();
}

void SettingsAccessor::logRead(const ReadLog &log, const char *function, const QString &value) const
{
    switch (log.form) {
    case ReadLog::Silent:
    case ReadLog::Entry:
        return;
    case ReadLog::Prefixed:
        stream(log.level) << log.text << value;
        return;
    case ReadLog::Named: {
        // One named stream collects the optional parts, and the message goes out as a single line
        // when it is destroyed on return.
        QDebug line = stream(log.level);
        line << m_file.spec().source << function;
        if (log.text)
            line << log.text;
        if (!log.hideValue)
            line << value;
        return;
    }
    }
}

QString ValueSettings::text(const char *function)
{
    const ReadLog &log = m_file.spec().readLog;
    // The Entry form logs before the read and without the value, which is why logRead returns at
    // once for it.
    if (log.form == ReadLog::Entry)
        qCritical() << m_file.spec().source << function;
    const QString value = m_file.readValue();
    logRead(log, function, value);
    return value;
}

void ValueSettings::removeValue()
{
    if (m_file.spec().logsRemoval)
        qCritical() << m_file.path();
    m_file.removeFile();
}

int CounterSettings::total(const char *function)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString raw = counterLine(m_file);
    logRead(m_file.spec().readLog, function, raw);
    return counterValue(raw);
}

void CounterSettings::add(int amount)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    addToCounter(m_file, amount);
}

QString KeyedSettings::field(int n, const char *function)
{
    const QString value = m_file.readKeyed(n);
    logRead(m_file.spec().fields.at(static_cast<size_t>(n - 1)).log, function, value);
    return value;
}

void KeyedSettings::setField(int n, const QString &value, const char *function)
{
    if (m_file.spec().fields.at(static_cast<size_t>(n - 1)).logSetterEntry)
        qCritical() << m_file.spec().source << function;
    // Takes the mutex itself, so setField must not be called with it held.
    setKeyedLineLocked(m_file, n, value, function);
}

QString numberText(float value)
{
    // Six digits hide the float's binary error: 0.1f widens to 0.10000000149 but is written as
    // "0.1".
    return QString::number(double(value), 'g', kFloatDigits);
}

QString numberText(int value)
{
    return QString::number(value);
}

}  // namespace FILESNAMESPACE
