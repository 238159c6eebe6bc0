/*
 * Switches the language while the program runs. A button slot hands its fixed key to choose();
 * loadLanguage() then stores the key, refills the translator and sets the font, and initView()
 * repaints the buttons. The stored setting links these steps, since initView() reads the language
 * back from it. Load errors end in loadLanguage() as a dialog. The translator is static and
 * outlives the page, which deletes itself on close.
 */
#include "UI/kit/language.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <utility>
#include <vector>

#include "Dialog/onebuttondialog.h"
#include "Files/langconffile.h"
#include "resources/resources.h"
#include "ui_language.h"

namespace {

// Leaves the top 30 pixels uncovered; the page ends at y = 30 + 290 = 320.
const QPoint kWindowPos(0, 30);
const QSize kWindowSize(240, 290);
const char kEnglish[] = "english";

const char kSelectedStyle[] =
    "QToolButton{background-color:#3499FF;color:#FFFFFF;font:16px;border-radius:34px;border:0px;}";
const char kNormalStyle[] =
    "QToolButton{background-color:#f0f0f7;color:#000000;font:16px;border-radius:34px;border:0px;}";

// A modal notice; the dialog deletes itself when exec returns.
void showFailure(const QString &text)
{
    (new OneButtonDialog(text, text, QString()))->exec();
}

}  // namespace

// Set by the constructor and cleared by the destructor, so only one page may exist at a time.
Language *Language::instLanguage = nullptr;
QTranslator *Language::translator = nullptr;

Language::Language(QWidget *parent) : QDialog(parent), ui(new Ui::Language)
{
    qCritical() << "UI/language" << "Language";
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The page must be created with new, and its pointer is not to be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowBackground(this);
    resize(kWindowSize);
    move(kWindowPos);
    // The three pages lie on the same spot, so only one may be visible; initView() sees to that.
    for (QWidget *page : {ui->languageOnePageWidget, ui->languageTwoPageWidget,
                          ui->languageThreePageWidget})
        page->move(0, 0);
    // Set before initView(), which picks the visible page from it.
    currentPage = 0;
    instLanguage = this;
    initView();
    // The screens that stay open while the language changes; looked up by class so
    // that this page does not depend on them.
    connectOpenScreen("MainWindow", SLOT(initView()));
    connectOpenScreen("Tools", SLOT(initView()));
    connectOpenScreen("Setting", SLOT(updateDisplayLabel()));
}

Language::~Language()
{
    qCritical() << "UI/language" << "~Language";
    instLanguage = nullptr;
    delete ui;
}

QString Language::catalogueName(const QString &key)
{
    // The key comes from a settings file: only a plain name may become part of
    // the path, so "../x" can never load a catalogue from another folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(key).hasMatch())
        return QString();
    // load() tries ".qm" by itself. If "firmware_german" is not found it also cuts the name at "_"
    // and tries "firmware", so a file of that name would count as a success for every key.
    return TRANSLATION_PATH + QStringLiteral("firmware_") + key;
}

// Connects the first window of exactly this class and does nothing if there is none. It runs only
// in the constructor, so a screen created later is not connected.
void Language::connectOpenScreen(const char *className, const char *slot)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), className) == 0) {
            connect(this, SIGNAL(translatorChanged()), w, slot);
            return;
        }
    }
}

void Language::initView()
{
    qCritical() << "UI/language" << "initView";
    currentLanguage = FILESNAMESPACE::LangConfFile()->getLangConf().trimmed();
    // Each key must match the one its slot passes to choose(), or the button is never marked. A
    // stored value outside this table marks none.
    const std::pair<QToolButton *, const char *> buttons[] = {
        {ui->chooseChinese, "chinese-cn"},
        {ui->chooseEnglish, "english"},
        {ui->chooseJapanese, "japanese"},
        {ui->chooseGerman, "german"},
        {ui->chooseFrench, "french"},
        {ui->chooseSpanish, "spanish"},
        {ui->chooseArabic, "arabic"},
        {ui->chooseThai, "thai"},
        {ui->chooseKorean, "korean"},
        {ui->chooseHungary, "hungary"},
        {ui->choosePortuguess, "portuguess"},
        {ui->chooseRussian, "russian"},
        {ui->chooseDutch, "dutch"},
        {ui->choosePolish, "polish"},
        {ui->chooseTurkey, "turkey"},
    };
    for (const auto &b : buttons) {
        b.first->setStyleSheet(QLatin1String(
            currentLanguage == QLatin1String(b.second) ? kSelectedStyle : kNormalStyle));
    }
    QWidget *const pages[] = {ui->languageOnePageWidget, ui->languageTwoPageWidget,
                              ui->languageThreePageWidget};
    // An index out of range leaves the visible page as it is.
    if (currentPage >= 0 && currentPage < 3) {
        for (int i = 0; i < 3; ++i)
            pages[i]->setVisible(i == currentPage);
    }
}

// The load comes first because initView() reads the stored key. After a failed load the new key is
// stored all the same, so its button is marked although English is shown.
void Language::choose(const char *key, const char *slotName)
{
    qCritical() << "UI/language" << slotName;
    loadLanguage(QLatin1String(key));
    initView();
}

void Language::loadLanguage(QString key)
{
    qCritical() << "UI/language" << "loadLanguage";
    try {
        // LanguageLoadError is caught before its base std::exception; the other way round its own
        // text would never reach the user.
        loadTranslator(key);
    } catch (const LanguageLoadError &e) {
        showFailure(QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        qCritical() << "UI/language" << "loadLanguage" << e.what();
        showFailure(tr("Language change failed."));
    }
    // Also sent after a failure, once the notice is closed, because the old texts are gone by
    // then.
    emit translatorChanged();
}

void Language::loadTranslator(QString const &key)
{
    qCritical() << "UI/language" << "loadTranslator";
    // Stored before the load is tried, so the next start tries the same key.
    FILESNAMESPACE::LangConfFile()->setLangConf(key);
    const QString qmFilename = catalogueName(key);
    qDebug() << "qmFilename=" << qmFilename;
    if (!translator)
        translator = new QTranslator(qApp);
    // load() discards the old catalogue first, so after a failure the translator is empty and tr()
    // returns the English source texts.
    if (translator->load(qmFilename)) {
        // Installing twice would stack the same translator; it is moved to the front.
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
        applyLanguageFont(key);
        return;
    }
    applyLanguageFont(QLatin1String(kEnglish));
    // English needs no catalogue, so a failed load is no error here.
    if (key == QLatin1String(kEnglish))
        return;
    throw LanguageLoadError(tr("Language file damaged.\nEnglish is shown.").toStdString());
}

// Does not change the page: callers set currentPage themselves and pass the matching values.
void Language::showPageControls(const char *indicator, bool upEnabled, bool downEnabled)
{
    ui->label->setText(QLatin1String(indicator));
    ui->up->setEnabled(upEnabled);
    ui->down->setEnabled(downEnabled);
}

void Language::on_up_pressed()
{
    qCritical() << "UI/language" << "on_up_pressed";
    if (currentPage == 1) {
        currentPage = 0;
        showPageControls("1/3", false, true);
    } else if (currentPage == 2) {
        currentPage = 1;
        showPageControls("2/3", true, true);
    }
    initView();
}

void Language::on_down_pressed()
{
    qCritical() << "UI/language" << "on_down_pressed";
    // The else matters: with two separate ifs, one press on page 0 would run through to page 2.
    if (currentPage == 0) {
        currentPage = 1;
        showPageControls("2/3", true, true);
    } else if (currentPage == 1) {
        currentPage = 2;
        showPageControls("3/3", true, false);
    }
    initView();
}

void Language::on_back_pressed()
{
    qCritical() << "UI/language" << "on_back_pressed";
    // close() only queues the deletion, so initView() still has a living object.
    close();
    initView();
}

void Language::on_chooseChinese_pressed()
{
    choose("chinese-cn", "on_chooseChinese_pressed");
}

void Language::on_chooseEnglish_pressed()
{
    choose("english", "on_chooseEnglish_pressed");
}

void Language::on_chooseJapanese_pressed()
{
    choose("japanese", "on_chooseJapanese_pressed");
}

void Language::on_chooseGerman_pressed()
{
    choose("german", "on_chooseGerman_pressed");
}

void Language::on_chooseFrench_pressed()
{
    choose("french", "on_chooseFrench_pressed");
}

void Language::on_chooseSpanish_pressed()
{
    choose("spanish", "on_chooseSpanish_pressed");
}

void Language::on_chooseArabic_pressed()
{
    choose("arabic", "on_chooseArabic_pressed");
}

void Language::on_chooseThai_pressed()
{
    choose("thai", "on_chooseThai_pressed");
}

void Language::on_chooseKorean_pressed()
{
    choose("korean", "on_chooseKorean_pressed");
}

void Language::on_chooseHungary_pressed()
{
    choose("hungary", "on_chooseHungary_pressed");
}

// The spelling "portuguess" is part of the key: the table in initView(), the stored setting and
// the catalogue name all depend on it.
void Language::on_choosePortuguess_pressed()
{
    choose("portuguess", "on_choosePortuguess_pressed");
}

void Language::on_chooseRussian_pressed()
{
    choose("russian", "on_chooseRussian_pressed");
}

void Language::on_chooseDutch_pressed()
{
    choose("dutch", "on_chooseDutch_pressed");
}

void Language::on_choosePolish_pressed()
{
    choose("polish", "on_choosePolish_pressed");
}

// A further language needs a slot like this, a row in the initView() table and a catalogue named
// after its key.
void Language::on_chooseTurkey_pressed()
{
    choose("turkey", "on_chooseTurkey_pressed");
}
