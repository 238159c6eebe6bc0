#pragma once
// The home screen's menus and the pages and services they reach: what opens
// where, the busy mark and the stops of the clouds.
class MainWindow;

void wireMenusToMainWindow(MainWindow *window);
