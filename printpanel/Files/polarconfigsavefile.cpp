#include "Files/polarconfigsavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {

QString CPolarConfigSaveFile::getPolarAccount()
{
    const char *source = m_file.spec().source;
    qCritical() << source << "getPolarAccount";
    // Taken here because keyedLineText does not lock; calling readKeyed under it would deadlock.
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, 2, m_file.spec().fields[1].readPauses);
    qCritical() << source << "getPolarAccount" << "polaraccount" << text;
    const QString value = keyedValue(text);
    qCritical() << source << "getPolarAccount" << "polaraccount" << value;
    return value;
}

}  // namespace FILESNAMESPACE
