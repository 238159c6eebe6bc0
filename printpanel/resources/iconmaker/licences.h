#pragma once
// Assembles the licence text from the Debian packages' own copyright files.
#include <QtCore/QString>

// notice: the text that opens the page; packages: one package a line, optionally
// followed by "only=WORD". Returns false when nothing could be assembled.
bool assembleLicences(const QString &noticePath, const QString &packagesPath, const QString &outPath);
