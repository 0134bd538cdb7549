#pragma once

#include <QString>

// What the other windows take from the main window and the assembly plan, so
// that none of them includes either window. A reference to either window
// loads it hidden when it is not loaded, as the window registry does, unless
// said otherwise.
namespace MainWindow {

// Loads the main window: its load step shows it, or ends the program when
// another copy is running (nothing is shown then).
void open();
// Shows the main window.
void show();
// Minimises the main window.
void minimise();
// Sets the main window back to its normal state, neither minimised nor
// maximised, when it is loaded.
void restore();

// The result captions that the chamber windows read back.
enum class Result {
    Module,     // Label2
    Base,       // Label3
    FaceHeight, // Label4
};
QString resultCaption(Result result);

// Whether the main window shows results (its plan button is enabled).
bool resultsOnShow();

// The assembly plan: its total height caption (Label8), whether it is
// visible, and unloading it when it is loaded.
QString planTotalHeightCaption();
bool planVisible();
void unloadPlan();

} // namespace MainWindow
