#pragma once

// The window state of the main window, as the chamber windows set it.
void minimiseMainWindow();
// Sets the main window back to its normal state when it is loaded.
void restoreMainWindow();
