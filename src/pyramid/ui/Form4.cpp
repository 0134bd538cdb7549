#include "pyramid/ui/Form4.h"

#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/RichTextBoxPrint.h"

namespace {

const HelpViewer::Layout kLayout{
    QStringLiteral("Aide Et Explications Des Phases De La Lune"),
    true,
    10110,
    8865,
    10095,
    8415,
    7920,
    9000,
    8520,
    QStringLiteral("Aide Lune.RTF"),
};

} // namespace

Form4::Form4() : HelpViewer(kLayout)
{
    RichTextBox1 = box();
}

void Form4::Load()
{
    HelpViewer::Load();
    setBoxRightMargin(kShownMargin);
}

void Form4::Command1_Click()
{
    // Every step runs whatever the previous one gave: a failing step (no
    // printer) is passed over without a message.
    Printer &printer = Printer::instance();
    RichTextBox &box = *RichTextBox1;
    printer.setDocName(QStringLiteral("Zuzezizu de Tesmor - Aide sur les phases de la Lune"));
    printer.Print(QString()); // opens the document and its first page
    setBoxRightMargin(kPrintMargin);
    box.SetSelStart(kFirstStart);
    box.SetSelLength(kFirstLength);
    SelPrint(box, printer);
    printer.NewPage();
    printer.Print(QString());
    // The second range starts three characters before the end of the first
    // and takes in the rest of the text: nothing when the text ends before
    // it, and the empty selection then prints the whole text.
    box.SetSelStart(kSecondStart);
    box.SetSelLength(box.Text().size() - box.SelStart());
    box.SetFocus();
    SelPrint(box, printer);
    box.SetSelStart(0);
    box.SetSelLength(0);
    printer.EndDoc();
    setBoxRightMargin(kShownMargin);
}
