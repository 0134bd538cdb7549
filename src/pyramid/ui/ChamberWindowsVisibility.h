#pragma once

// The visibility test of the plan's closing rule: reads the visibility of the
// chamber positions window Form7, then of the king's sheet Form8, then of the
// queen's sheet Form9, always all three (reading loads a window that is not
// loaded, hidden, and runs its load step). True when one of them is visible.
bool anyOfForm7Form8Form9Visible();
