#pragma once
// The common ground of the nineteen settings classes: each is a thin accessor
// over its row of the settings table. The base binds the row, logs the
// construction and destruction ("<source> <Class>", "<source> ~<Class>"),
// writes the default, and does each form's reads, writes and log lines.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class SettingsAccessor {
public:
    SettingsAccessor(const SettingsAccessor &) = delete;
    SettingsAccessor &operator=(const SettingsAccessor &) = delete;

protected:
    explicit SettingsAccessor(SettingsId id);
    ~SettingsAccessor();
    // The getter's log line for what it read, as its ReadLog says.
    void logRead(const ReadLog &log, const char *function, const QString &value) const;

    SettingsFile m_file;
};

// Single-value files: the first line, trimmed; a setter writes the bare value.
class ValueSettings : public SettingsAccessor {
protected:
    using SettingsAccessor::SettingsAccessor;
    QString text(const char *function);
    void setText(const QString &value) { m_file.writeValue(value); }
    void removeValue();
};

// Counter files: a decimal total on the first line; a setter adds to it.
class CounterSettings : public SettingsAccessor {
protected:
    using SettingsAccessor::SettingsAccessor;
    int total(const char *function);
    void add(int amount);
};

// Keyed files: line n's value; a setter rewrites line n and keeps the others' bytes.
class KeyedSettings : public SettingsAccessor {
protected:
    using SettingsAccessor::SettingsAccessor;
    QString field(int n, const char *function);
    void setField(int n, const QString &value, const char *function);
};

// A number as a single value: general notation with six significant digits for a
// float; decimal for an int. Text that is no number reads as 0.
QString numberText(float value);
QString numberText(int value);
template <class Number> Number numberFromText(const QString &text);
template <> inline float numberFromText<float>(const QString &text) { return text.toFloat(); }
template <> inline int numberFromText<int>(const QString &text) { return text.toInt(); }

}  // namespace FILESNAMESPACE

// The instance of a settings class: made on the first call, from any thread, once;
// destroyed at process exit.
#define FILES_SETTINGS_INSTANCE(Class, accessor) \
    inline Class *accessor()                     \
    {                                            \
        static Class instance;                   \
        return &instance;                        \
    }
