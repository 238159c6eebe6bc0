#pragma once
// The main window as the filament and preheat pages' host: the temperatures
// of its poll, the filament sensor, and the openers of the filament menu and
// the preheat page; the filament pages reached from a running print.
class MainWindow;

void wireFilamentPagesToMainWindow(MainWindow *window);
