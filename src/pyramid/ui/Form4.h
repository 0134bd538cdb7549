#pragma once

#include "pyramid/ui/HelpViewer.h"

// The moon help: shows "Aide Lune.RTF" and prints it on two pages cut at
// fixed character positions.
class Form4 : public HelpViewer {
    Q_OBJECT
public:
    Form4();

    RichTextBox *RichTextBox1{};

    // The two printed ranges: characters [start, start + length).
    static constexpr int kFirstStart = 0, kFirstLength = 2719;
    static constexpr int kSecondStart = 2716, kSecondLength = 2510;
    // Right margin in twips: shown, and while printing.
    static constexpr double kShownMargin = 10000, kPrintMargin = 11800;

    void Command1_Click() override;

protected:
    void Load() override;
};
