#include "licences.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdio>

namespace {

const char kDocDir[] = "/usr/share/doc/";
const char kRule[] = "==============================================================================\n";

// The flag tells an empty file from an unreadable one, since both give an empty string.
QString readText(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

// A field's value with its continuation lines (those that start with a blank).
QString field(const QString &paragraph, const QString &name)
{
    // Multiline mode lets ^ match at every line start, so the field may stand anywhere in the
    // paragraph. From "Files: a\n b\nLicense: MIT", asking for Files gives "a\n b". The name
    // enters the pattern unescaped, so it must hold no regex characters.
    const QRegularExpression re(QStringLiteral("^%1:[ \\t]*(.*(?:\\n[ \\t].*)*)").arg(name),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(paragraph);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Keeps, of a machine-readable copyright file, the header, the Files stanzas that
// name the word or "*", and the licence texts those stanzas refer to.
QString keepOnly(const QString &text, const QString &word)
{
    const QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")));
    if (paragraphs.isEmpty() || !paragraphs.first().startsWith(QLatin1String("Format:")))
        return text;
    QStringList kept{paragraphs.first()};
    QStringList licences;
    for (const QString &p : paragraphs.mid(1)) {
        const QString files = field(p, QStringLiteral("Files"));
        if (files.isEmpty())
            continue;
        const QStringList patterns = files.split(QRegularExpression(QStringLiteral("\\s+")));
        QStringList matching;
        for (const QString &pattern : patterns) {
            if (pattern == QLatin1String("*") || pattern.contains(word))
                matching << pattern;
        }
        if (matching.isEmpty())
            continue;
        // The stanza names only the files of the part that is shipped.
        QString stanza = p;
        // The pattern spans the continuation lines too, or dropped names would stay behind. With
        // the word "src/a", "Files: *\n src/a.c\n src/b.c" becomes "Files: *\n src/a.c".
        stanza.replace(QRegularExpression(QStringLiteral("^Files:[ \\t]*.*(?:\\n[ \\t].*)*"),
                                          QRegularExpression::MultilineOption),
                       QStringLiteral("Files: ") + matching.join(QStringLiteral("\n ")));
        kept << stanza;
        for (const QString &l : field(p, QStringLiteral("License"))
                                    .split(QRegularExpression(QStringLiteral("\\s+(and|or)\\s+"))))
            licences << l.trimmed();
    }
    for (const QString &p : paragraphs.mid(1)) {
        if (field(p, QStringLiteral("Files")).isEmpty() &&
            licences.contains(field(p, QStringLiteral("License"))))
            kept << p;
    }
    return kept.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

}  // namespace

bool assembleLicences(const QString &noticePath, const QString &packagesPath, const QString &outPath)
{
    bool ok = false;
    QString out = readText(noticePath, &ok);
    const QString list = readText(packagesPath, &ok);
    if (!ok)
        return false;
    struct Entry {
        QStringList packages;
        QString text;
    };
    QVector<Entry> entries;
    for (QString line : list.split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString pkg = words.first();
        QString text = readText(QLatin1String(kDocDir) + pkg + QStringLiteral("/copyright"), &ok);
        if (!ok) {
            std::fprintf(stderr, "licences: no copyright file for %s; left out\n", qPrintable(pkg));
            continue;
        }
        // Several only= words narrow the text in succession, each working on the previous result.
        for (const QString &w : words.mid(1)) {
            if (w.startsWith(QLatin1String("only=")))
                text = keepOnly(text, w.mid(5));
        }
        bool merged = false;
        for (Entry &e : entries) {
            if (e.text == text) {
                e.packages << pkg;
                merged = true;
                break;
            }
        }
        if (!merged)
            entries.append({{pkg}, text});
    }
    if (entries.isEmpty())
        return false;
    for (const Entry &e : entries) {
        out += QStringLiteral("\n\n") + QLatin1String(kRule) + e.packages.join(QStringLiteral(", ")) +
               QLatin1Char('\n') + QLatin1String(kRule) + QLatin1Char('\n') + e.text;
    }
    QFile f(outPath);
    const QByteArray bytes = out.toUtf8();
    // Opening truncates an existing file. The count is compared in UTF-8 bytes, as the string's
    // length counts UTF-16 units.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
