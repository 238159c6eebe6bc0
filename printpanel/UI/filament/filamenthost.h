#pragma once
// What the filament and preheat pages need of the main window, behind one
// small object: the temperatures of the last poll, the filament sensor and the
// running print that the pause page asks to pause. Start-up fills it from the
// main window; tests fill it with their own values.
#include <functional>

class QObject;

class PrinterToFilament;

struct FilamentHost {
    static FilamentHost *instance();

    std::function<int()> currentExtruderTemp;
    std::function<int()> targetExtruderTemp;
    std::function<int()> currentPlatformTemp;
    std::function<int()> targetPlatformTemp;
    // Asks the filament sensor ("M113") and returns at once: `answer` gets
    // true when it sees filament, later, on the context's thread and only while
    // the context exists.
    std::function<void(QObject *context, std::function<void(bool present)> answer)> askFilament;
    // Ties a new pause page to the running print: the page's sendPrintPause()
    // to the print's pause, the print's "pause complete" to filamentPageShow().
    // False when no print runs.
    std::function<bool(PrinterToFilament *page)> attachPrintJob;

    int getCurrentExtruderTemp() const { return currentExtruderTemp ? currentExtruderTemp() : 0; }
    int getTargetExtruderTemp() const { return targetExtruderTemp ? targetExtruderTemp() : 0; }
    int getCurrentPlatformTemp() const { return currentPlatformTemp ? currentPlatformTemp() : 0; }
    int getTargetPlatformTemp() const { return targetPlatformTemp ? targetPlatformTemp() : 0; }
};

// Opens a page unless its pointer already holds one: the pages of this folder
// are top-level windows that a second press must not duplicate.
template <class Page>
Page *openPageOnce(Page *&slot)
{
    if (slot != nullptr)
        return nullptr;
    slot = new Page(nullptr);
    slot->show();
    return slot;
}
