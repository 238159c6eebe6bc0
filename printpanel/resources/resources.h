#pragma once
// The built-in pictures, the translation catalogues and the panel's font.
#include <QtCore/QString>

class QWidget;

// Pictures are named ICON_PATH + file name (":/Resource/icon/G_File.png").
static const QString ICON_PATH = QStringLiteral(":/Resource/icon/");
// Catalogues are TRANSLATION_PATH + "firmware_" + language key (+ ".qm").
static const QString TRANSLATION_PATH = QStringLiteral(":/Resource/translations/");

// Paints the page picture bg.png as the window background (all colour groups).
void setWindowBackground(QWidget *widget);

// Where start-up loads the panel's font from (through tessaro::rootPath).
extern const char *const kPanelFontPath;
// The Debian font that covers every script of the fifteen languages.
extern const char kPanelFontSource[];

// The proportional Debian face with Arabic shaping, loaded beside the panel's
// font and put in front of it while the language is Arabic.
extern const char kArabicFontPath[];
extern const char kArabicFontSource[];
// The proportional Latin face behind the Arabic one, for the Latin letters and
// signs among Arabic text (its digits match the Arabic face's).
extern const char kArabicLatinFontPath[];
extern const char kArabicLatinFontSource[];

// Links the Debian fonts at kPanelFontPath, kArabicFontPath and kArabicLatinFontPath under the given
// root folder (for tests, screenshots and the demo root). False when the
// panel's source font is missing (the Arabic face is optional).
bool installPanelFont(const QString &root);

// Loads the font at kPanelFontPath (under TESSARO_ROOT) into the font database
// and makes it the application font. Returns its family, or empty on failure.
QString loadPanelFont();
// Puts the fonts in the order the language needs (Arabic: the Arabic face
// first, then its Latin face); keeps the application font's size. Does nothing before loadPanelFont.
void applyLanguageFont(const QString &languageKey);
