#pragma once
// The window set-up that every dialog of the family shares.
class QDialog;

// Frameless, deleted on close, as large as the whole 240x320 screen; onTop keeps
// it above windows opened later. Its labels show their texts as plain text.
void setupDialogWindow(QDialog *dialog, bool onTop);
