#pragma once

class Printer;
class RichTextBox;

// Prints the box's selection, or its whole text when nothing is selected, on
// the printer from the top of the current page, its lines wrapping at the
// box's right margin (or at the printable area's right edge when that is
// nearer). Returns whether the printer took it.
bool SelPrint(const RichTextBox &box, Printer &printer);
