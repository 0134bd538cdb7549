#pragma once

#include "pyramid/ui/HelpViewer.h"

// The moon help: shows "Aide Lune.RTF" and prints it in two parts cut at a
// fixed character position: the first range on the first page, then the rest
// of the text from a new page, flowing onto as many pages as it needs.
class Form4 : public HelpViewer {
    Q_OBJECT
public:
    Form4();

    RichTextBox *RichTextBox1{};

    // The first printed range, characters [start, start + length), and the
    // start of the second, which runs to the end of the text.
    static constexpr int kFirstStart = 0, kFirstLength = 2719;
    static constexpr int kSecondStart = 2716;
    // Right margin in twips: shown, and while printing.
    static constexpr double kShownMargin = 10000, kPrintMargin = 11800;

    void Command1_Click() override;

protected:
    void Load() override;
};
