/*
 * Grabs a widget into a PNG when the environment names a folder; without the variable nothing is
 * written and tests run unchanged.
 */
#pragma once
// Saves a page as <TESSARO_SCREENSHOT_DIR>/<name>.png.
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <cstdlib>

inline void screenshot(const QString &name, QWidget *page)
{
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    // Saving creates no folders, so the path is made first.
    QDir().mkpath(QString::fromLocal8Bit(dir));
    page->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}
