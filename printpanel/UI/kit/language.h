#pragma once
// The language page: fifteen languages on three pages of buttons. A choice is
// stored in "language-config", its catalogue is loaded into the one translator,
// and translatorChanged() tells the open screens to retranslate.
#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <stdexcept>

class QToolButton;
class QTranslator;
namespace Ui {
class Language;
}

// A catalogue that failed to load (any key but "english"); what() is the text
// for the user.
class LanguageLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Language : public QDialog {
    Q_OBJECT
public:
    explicit Language(QWidget *parent = nullptr);
    ~Language() override;

    // ":/Resource/translations/firmware_" + key.
    static QString catalogueName(const QString &key);

    static Language *instLanguage;
    // The one translator of the process; start-up creates it.
    static QTranslator *translator;

public slots:
    void initView();
    void loadLanguage(QString key);
    // Stores the key and loads its catalogue; throws LanguageLoadError when a
    // catalogue other than English does not load.
    void loadTranslator(QString const &key);

signals:
    void translatorChanged();

private slots:
    void on_chooseChinese_pressed();
    void on_chooseEnglish_pressed();
    void on_chooseJapanese_pressed();
    void on_chooseGerman_pressed();
    void on_chooseFrench_pressed();
    void on_chooseSpanish_pressed();
    void on_chooseArabic_pressed();
    void on_chooseThai_pressed();
    void on_chooseKorean_pressed();
    void on_chooseHungary_pressed();
    void on_choosePortuguess_pressed();
    void on_chooseRussian_pressed();
    void on_chooseDutch_pressed();
    void on_choosePolish_pressed();
    void on_chooseTurkey_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_back_pressed();

private:
    void choose(const char *key, const char *slotName);
    void showPageControls(const char *indicator, bool upEnabled, bool downEnabled);
    void connectOpenScreen(const char *className, const char *slot);

    Ui::Language *ui;
    QString currentLanguage;
    int currentPage;
};
