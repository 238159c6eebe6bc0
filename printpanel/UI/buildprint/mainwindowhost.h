#pragma once
// The main window as the print job's host: its machine state, getters and
// print statistics serve the printing screens, and its "print page open" probe
// asks the printing page. Start-up calls this once the window exists.
class MainWindow;

void wirePrintJobToMainWindow(MainWindow *window);
