#pragma once
// The window set-up that every dialog of the family shares.
#include <QtCore/QStringList>

class QDialog;

// Frameless, deleted on close, as large as the whole 240x320 screen; onTop keeps
// it above windows opened later. Its labels show their texts as plain text.
void setupDialogWindow(QDialog *dialog, bool onTop);

class QLabel;
class QFont;
// Shrinks the label's font (never below 9 px) until every line of its text fits
// its box: the dialogs' boxes are fixed, their texts come in fifteen languages.
// A label that wraps counts its wrapped lines, so it keeps the larger size.
// A text whose lines are too long even then is wrapped (inside words too, when
// one alone is too wide) at the largest size at which it fits; the label then
// draws it in the lines of wrappedLines, and its text stays as it was given.
// True when the whole text fits the label's box.
bool fitLabelText(QLabel *label);

// The height the label's text takes as the label draws it, at its font and
// width: in the lines of wrappedLines when fitLabelText had it wrap so.
int labelTextHeight(QLabel *label);

// The text broken into lines no wider than width, for the font: at its
// line-break opportunities and, for a word wider than a line, between whole
// characters that are not joined letters (Arabic); each line the longest that
// fits. A piece that cannot be broken so stays whole, wider than the line.
// The cost grows with the text's length (outside text: a 255-byte name).
QStringList wrappedLines(const QString &text, const QFont &font, int width);
