// Every text a screen shows is translated in every language: the catalogues
// hold each text that lupdate finds in the sources, none of their entries is
// unfinished or empty, and the compiled catalogues carry them all.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

#include "testlimit.h"

#include "resources/resources.h"

namespace {

const char *const kLanguageKeys[] = {"chinese-cn", "english", "japanese", "german", "french",
                                     "spanish", "arabic", "thai", "korean", "hungary",
                                     "portuguess", "russian", "dutch", "polish", "turkey"};

struct Entry {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;     // no type attribute on the translation
    QStringList translations;  // one, or one per plural form
    QString where;             // first source location, when known
};

QString keyOf(const Entry &e) { return e.context + QLatin1Char('\x1f') + e.source + QLatin1Char('\x1f') + e.comment; }

// The parts of a text that a translation must keep: its placeholders (sorted)
// and its number of line breaks (the labels are sized for them).
QString shape(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found.join(QLatin1Char(' ')) + QLatin1String(" / ") + QString::number(text.count(QLatin1Char('\n'))) +
           QLatin1String(" line breaks");
}

QString describe(const Entry &e)
{
    QString s = e.context + QLatin1String(": \"") + e.source + QLatin1Char('"');
    if (!e.where.isEmpty())
        s += QLatin1String(" (") + e.where + QLatin1Char(')');
    return s;
}

// Reads the messages of a .ts file; `error` tells why it could not.
std::vector<Entry> readCatalogue(const QString &path, QString &error)
{
    std::vector<Entry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QLatin1String("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Entry *m = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("context")) {
            m = nullptr;
        } else if (tag == QLatin1String("name") && m == nullptr) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            out.push_back(Entry{});
            m = &out.back();
            m->context = context;
            m->numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (m != nullptr && tag == QLatin1String("location") && m->where.isEmpty()) {
            // lupdate writes the file relative to the catalogue: shown from printpanel/ on.
            QString file = xml.attributes().value(QLatin1String("filename")).toString();
            const int at = file.lastIndexOf(QLatin1String("printpanel/"));
            m->where = (at >= 0 ? file.mid(at) : file) + QLatin1Char(':') +
                       xml.attributes().value(QLatin1String("line")).toString();
        } else if (m != nullptr && tag == QLatin1String("source")) {
            m->source = xml.readElementText();
        } else if (m != nullptr && tag == QLatin1String("comment")) {
            m->comment = xml.readElementText();
        } else if (m != nullptr && tag == QLatin1String("translation")) {
            m->finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!m->numerus)
                m->translations << xml.readElementText();
        } else if (m != nullptr && tag == QLatin1String("numerusform")) {
            m->translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        error = path + QLatin1String(": ") + xml.errorString();
    return out;
}

// The areas: the folders of the translations directory that hold catalogues.
QStringList areas()
{
    QStringList out;
    const QDir dir(QStringLiteral(TESSARO_TRANSLATIONS));
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(dir.filePath(sub + QLatin1String("/firmware_english.ts"))))
            out << sub;
    return out;
}

class Catalogues : public ::testing::Test {
protected:
    // lupdate's view of the sources, read once: the texts every catalogue must hold.
    static void SetUpTestSuite()
    {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString ts = tmp.filePath(QStringLiteral("sources.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TESSARO_LUPDATE),
                      {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("absolute"),
                       QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                       QStringLiteral(TESSARO_PANEL_SOURCES), QStringLiteral("-ts"), ts});
        // As long as the test's own limit allows: a busy machine may take minutes over it.
        ASSERT_TRUE(lupdate.waitForFinished(testsupport::msLeftInTest()))
            << "lupdate did not finish: " << lupdate.readAll().toStdString();
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        QString error;
        sources = new std::vector<Entry>(readCatalogue(ts, error));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete sources;
        sources = nullptr;
    }
    static std::vector<Entry> *sources;
};
std::vector<Entry> *Catalogues::sources = nullptr;

TEST_F(Catalogues, TheSourcesHaveTexts)
{
    ASSERT_NE(sources, nullptr);
    // A sanity check of the reading itself: the home screen's captions are found.
    QSet<QString> contexts;
    for (const Entry &e : *sources)
        contexts << e.context;
    for (const char *c : {"MainWindow", "Tools", "Setting", "FactorySetting", "PageOpener", "Language"})
        EXPECT_TRUE(contexts.contains(QLatin1String(c))) << c;
}

// No entry of any area is left unfinished or empty, each keeps its source's
// placeholders and line breaks, every area has all fifteen
// catalogues with the same texts, and no text is held by two areas (the build
// would keep only one of them).
TEST_F(Catalogues, EveryEntryOfEveryAreaIsTranslated)
{
    const QStringList all = areas();
    ASSERT_FALSE(all.isEmpty());
    for (const char *key : kLanguageKeys) {
        QMap<QString, QString> areaOf;
        for (const QString &area : all) {
            const QString path = QStringLiteral(TESSARO_TRANSLATIONS "/") + area + QLatin1String("/firmware_") +
                                 QLatin1String(key) + QLatin1String(".ts");
            SCOPED_TRACE(path.toStdString());
            QString error;
            const std::vector<Entry> entries = readCatalogue(path, error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            for (const Entry &e : entries) {
                EXPECT_TRUE(e.finished) << "unfinished: " << describe(e).toStdString();
                EXPECT_FALSE(e.translations.isEmpty()) << "no translation: " << describe(e).toStdString();
                for (const QString &t : e.translations) {
                    EXPECT_FALSE(t.isEmpty()) << "empty: " << describe(e).toStdString();
                    EXPECT_EQ(shape(t).toStdString(), shape(e.source).toStdString()) << describe(e).toStdString() << " -> " << t.toStdString();
                }
                const QString k = keyOf(e);
                EXPECT_FALSE(areaOf.contains(k))
                    << describe(e).toStdString() << " is also in the area " << areaOf.value(k).toStdString();
                areaOf.insert(k, area);
            }
        }
        if (QLatin1String(key) != QLatin1String("english")) {
            // Every language holds the texts the English catalogues hold.
            QSet<QString> english;
            for (const QString &area : all) {
                QString error;
                for (const Entry &e : readCatalogue(QStringLiteral(TESSARO_TRANSLATIONS "/") + area +
                                                        QLatin1String("/firmware_english.ts"),
                                                    error))
                    english << keyOf(e);
            }
            const QStringList have = areaOf.keys();
            EXPECT_EQ(QSet<QString>(have.begin(), have.end()), english) << key;
        }
    }
}

// Every text that lupdate finds in the sources (a screen's tr() call or form
// caption) is in the catalogues, and the compiled catalogue of every language
// but English translates it: a new page or text cannot arrive untranslated.
TEST_F(Catalogues, EveryTextOfTheSourcesIsInEveryCatalogue)
{
    ASSERT_NE(sources, nullptr);
    for (const char *key : kLanguageKeys) {
        SCOPED_TRACE(key);
        QSet<QString> held;
        for (const QString &area : areas()) {
            QString error;
            for (const Entry &e : readCatalogue(QStringLiteral(TESSARO_TRANSLATIONS "/") + area + QLatin1String("/firmware_") +
                                                    QLatin1String(key) + QLatin1String(".ts"),
                                                error))
                held << keyOf(e);
        }
        const bool english = QLatin1String(key) == QLatin1String("english");
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(TRANSLATION_PATH + QLatin1String("firmware_") + QLatin1String(key)));
        QSet<QString> missingContexts;
        QSet<QString> presentContexts;
        for (const Entry &e : *sources) {
            const QByteArray context = e.context.toUtf8();
            const QByteArray source = e.source.toUtf8();
            const QByteArray comment = e.comment.toUtf8();
            const bool inCatalogue = held.contains(keyOf(e));
            const bool compiledIn =
                english || !compiled.translate(context.constData(), source.constData(),
                                               e.comment.isEmpty() ? nullptr : comment.constData(), e.numerus ? 1 : -1)
                                .isEmpty();
            EXPECT_TRUE(inCatalogue) << "not in the catalogues (run translations/update.sh; a new source folder goes into areas.txt): " << describe(e).toStdString();
            EXPECT_TRUE(compiledIn) << "not in the compiled catalogue: " << describe(e).toStdString();
            (inCatalogue ? presentContexts : missingContexts) << e.context;
        }
        // Said once more per context, so a page that no area covers stands out.
        for (const QString &c : missingContexts - presentContexts)
            ADD_FAILURE() << "context " << c.toStdString() << " is in no catalogue of " << key;
    }
}

}  // namespace
