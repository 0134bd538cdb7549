#pragma once

class QWidget;
class ProgramWindow;

// Makes the window topmost and shows it, without moving, resizing or
// activating it.
void MettreAuPremierPlan(QWidget *window);

// Takes the Close item away from the window: its close button goes and a
// close request from the title bar is ignored; it closes by its own buttons.
void RetireMenuFermer(ProgramWindow *window);
