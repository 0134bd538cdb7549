#pragma once

#include "pyramid/ui/HelpViewer.h"

// The positioning help: shows "Tableau.RTF" and prints the text selected in
// it, or the whole document when nothing is selected.
class Form5 : public HelpViewer {
    Q_OBJECT
public:
    Form5();

    RichTextBox *RichTextBox2{};

    // Right margin in twips: shown (the box's design value), while printing,
    // and after printing.
    static constexpr double kShownMargin = 9090, kPrintMargin = 11800, kMarginAfterPrint = 9090.143;

    void Command1_Click() override;
};
