// Language switching: the stored key, the catalogue, the signal and the failure path.
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include "Files/langconffile.h"
#include "UI/kit/language.h"

// Stands in for the home screen, which follows the language through initView().
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The tests connect nothing to initView(), so a count of 1 shows that the language page
    // reached this window by itself.
    int refreshed = 0;
public slots:
    void initView() { ++refreshed; }
};

namespace {

// Reads the file directly and not through LangConfFile(), so the check sees what is on disk. The
// marker keeps a missing file apart from an empty one.
QByteArray storedKey()
{
    QFile f(TOP_DIR + "/language-config");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The page marks the chosen language only by this colour in the button's style sheet, so the
// colour is what the test has to look for.
bool isSelected(Language *page, const char *button)
{
    return page->findChild<QToolButton *>(button)->styleSheet().contains("#3499FF");
}

void press(Language *page, const char *name)
{
    QTest::mousePress(page->findChild<QToolButton *>(name), Qt::LeftButton);
}

// Gives an empty string when none of the three is visible, which is also the case while the page
// itself is hidden.
QString shown(Language *page)
{
    for (const char *p : {"languageOnePageWidget", "languageTwoPageWidget", "languageThreePageWidget"}) {
        if (page->findChild<QWidget *>(p)->isVisible())
            return p;
    }
    return QString();
}

}  // namespace

TEST(Language, OpeningShowsTheStoredKeySelected)
{
    struct Case {
        QString stored;
        const char *selected;  // null: none
    };
    // An empty key selects no button, and blanks or a line feed around the key are ignored.
    const Case cases[] = {{"german", "chooseGerman"}, {"", nullptr}, {"  korean\n", "chooseKorean"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Stored before the page is built, because the page marks its button on opening.
        FILESNAMESPACE::LangConfFile()->setLangConf(c.stored);
        QPointer<Language> page = new Language;
        page->show();
        EXPECT_EQ(Language::instLanguage, page.data());
        // The page opens on its first part whatever key is stored.
        EXPECT_EQ(shown(page), "languageOnePageWidget");
        EXPECT_EQ(page->findChild<QLabel *>("label")->text(), "1/3");
        int selected = 0;
        // Goes through the language buttons of all three parts, hidden ones included, so a second
        // marked button would be counted as well.
        for (QToolButton *b : page->findChildren<QToolButton *>(QRegularExpression("^choose"))) {
            if (b->styleSheet().contains("#3499FF")) {
                ++selected;
                EXPECT_EQ(b->objectName(), c.selected);
            }
        }
        EXPECT_EQ(selected, c.selected ? 1 : 0);
        press(page, "back");
        // "back" only schedules the deletion; it must be carried out before the pointers are
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
        EXPECT_EQ(Language::instLanguage, nullptr);
    }
}

TEST(Language, ChoosingThaiStoresTheKeyLoadsTheCatalogueAndSignals)
{
    // Starts from another language, so that both the stored key and the marked button have to
    // change.
    FILESNAMESPACE::LangConfFile()->setLangConf("english");
    MainWindow home;
    Language page;
    page.show();
    QSignalSpy changed(&page, &Language::translatorChanged);
    press(&page, "down");
    EXPECT_EQ(shown(&page), "languageTwoPageWidget");
    EXPECT_EQ(page.findChild<QLabel *>("label")->text(), "2/3");
    press(&page, "chooseThai");
    EXPECT_EQ(storedKey(), QByteArray("thai"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(home.refreshed, 1);
    // Asked through the application and not a translator, so this proves that the catalogue is
    // installed and not merely loaded.
    EXPECT_EQ(QCoreApplication::translate("ProgressDialog", "Cancel"), QString::fromUtf8("ยกเลิก"));
    EXPECT_TRUE(isSelected(&page, "chooseThai"));
    EXPECT_FALSE(isSelected(&page, "chooseEnglish"));
    EXPECT_EQ(shown(&page), "languageTwoPageWidget");

    // The same language again: rewritten, reloaded, signalled again.
    press(&page, "chooseThai");
    // Choosing the current language is not skipped, so listeners must cope with a signal that
    // brings no change.
    EXPECT_EQ(changed.count(), 2);

    press(&page, "chooseEnglish");  // on a hidden page; the slot still runs
    EXPECT_EQ(storedKey(), QByteArray("english"));
    // English has no translations of its own, so the source text returns only if the Thai
    // catalogue was taken out.
    EXPECT_EQ(QCoreApplication::translate("ProgressDialog", "Cancel"), "Cancel");
}

TEST(Language, PageTurning)
{
    Language page;
    page.show();
    struct Step {
        const char *button;
        const char *shownPage;
        const char *indicator;
        bool up;
        bool down;
    };
    // The arrows are updated only when a page is turned. On opening "up" is enabled and pressing
    // it changes nothing; it becomes disabled only on coming back from the second part, as the
    // last step shows.
    const Step steps[] = {
        {"up", "languageOnePageWidget", "1/3", true, true},  // nothing changes on the first page
        {"down", "languageTwoPageWidget", "2/3", true, true},
        {"down", "languageThreePageWidget", "3/3", true, false},
        {"down", "languageThreePageWidget", "3/3", true, false},
        {"up", "languageTwoPageWidget", "2/3", true, true},
        {"up", "languageOnePageWidget", "1/3", false, true},
    };
    for (const Step &s : steps) {
        press(&page, s.button);
        EXPECT_EQ(shown(&page), s.shownPage);
        EXPECT_EQ(page.findChild<QLabel *>("label")->text(), s.indicator);
        EXPECT_EQ(page.findChild<QToolButton *>("up")->isEnabled(), s.up);
        EXPECT_EQ(page.findChild<QToolButton *>("down")->isEnabled(), s.down);
    }
}

TEST(Language, FailedLoadShowsTheNoticeAndStillSignals)
{
    Language page;
    // German first: without a translation in place, the fall back to English could not be told
    // from no change at all.
    page.loadLanguage("german");
    ASSERT_NE(QCoreApplication::translate("ProgressDialog", "Cancel"), "Cancel");
    QSignalSpy changed(&page, &Language::translatorChanged);
    QString notice;
    // loadLanguage() stays inside the modal notice until it is closed. The timer must be armed
    // beforehand and fires in the notice's own event loop; without it the test would wait for
    // ever.
    QTimer::singleShot(200, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        notice = modal->findChild<QLabel *>("label")->text();
        QTest::mousePress(modal->findChild<QToolButton *>("ok"), Qt::LeftButton);
    });
    page.loadLanguage("klingon");  // no such catalogue
    EXPECT_EQ(notice, "Language file damaged.\nEnglish is shown.");
    EXPECT_EQ(changed.count(), 1);
    // The key is stored even though its catalogue cannot be loaded.
    EXPECT_EQ(storedKey(), QByteArray("klingon"));
    EXPECT_EQ(QCoreApplication::translate("ProgressDialog", "Cancel"), "Cancel");
    // loadTranslator() reports the failure by an exception, which loadLanguage() turns into the
    // notice and the fall back.
    EXPECT_THROW(page.loadTranslator("klingon"), LanguageLoadError);
    EXPECT_NO_THROW(page.loadTranslator("english"));
}

TEST(Language, AKeyThatIsNoPlainNameLoadsNoFile)
{
    // A catalogue placed outside the catalogue folder, named so that a key with
    // a path in it would reach it.
    const QString outside = TOP_DIR + "/firmware_x.qm";
    // A valid catalogue is copied, so a refusal can only come from the form of the key and not
    // from a damaged file.
    ASSERT_TRUE(QFile::copy(Language::catalogueName("german") + ".qm", outside));
    // Going up from the root stays at the root, so twelve steps need not match the folder's real
    // depth. mid(1) drops the leading slash of TOP_DIR, as the last step already ends in one.
    const QString stepsOut = QString("../").repeated(12) + TOP_DIR.mid(1) + "/x";
    // A slash, a blank or an empty key gives an empty name, which loadTranslator() must treat as a
    // failed load.
    for (const QString &key : {stepsOut, QString("german/"), QString("ger man"), QString()})
        EXPECT_TRUE(Language::catalogueName(key).isEmpty()) << key.toStdString();
    Language page;
    EXPECT_THROW(page.loadTranslator(stepsOut), LanguageLoadError);
    EXPECT_EQ(QCoreApplication::translate("ProgressDialog", "Cancel"), "Cancel");
    // QFile::copy() does not overwrite, so a file left here would fail the next run.
    QFile::remove(outside);
}

#include "test_language.moc"
