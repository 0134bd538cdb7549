#pragma once

class ProgramWindow;

// The windows of the other subsystems that the main window and the plan open
// or look at, found in the window registry by their type. Their headers are
// included only where these are defined, src/app/ui/Navigation.cpp, so the
// pyramid windows depend on no other subsystem's windows. Each loads its
// window hidden when it is not loaded.
namespace Navigation {

ProgramWindow &moonProgram();      // PosLune
ProgramWindow &chamberPositions(); // Form7
ProgramWindow &kingsSheet();       // Form8
ProgramWindow &queensSheet();      // Form9

} // namespace Navigation
