// The main window's explanation diagram, its method frame and its reset.

#include "platform/ui/Controls.h"
#include "pyramid/ResultCaptions.h"
#include "pyramid/ui/DiagramColours.h"
#include "pyramid/ui/Form1.h"
#include "settings/MethodKeys.h"
#include "settings/ProgramValues.h"

using namespace ExplanationDiagram;

namespace {

// Sets an option button as the settings say; unlike a click, this can also
// leave both buttons of the group cleared.
void setOption(QRadioButton *option, bool selected)
{
    if (selected || !option->isChecked()) {
        option->setChecked(selected);
        return;
    }
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so
    // exclusivity is lifted for that one call and then put back, so that clicks exclude each other
    // again.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

} // namespace

// Must run once the labels and buttons exist, and before any explanation or reset, because
// cancelDiagramPause uses the timer created here.
void Form1::connectDiagram()
{
    const std::pair<ClickLabel *, void (Form1::*)()> labels[] = {
        {Label2, &Form1::Label2_Click},  {Label3, &Form1::Label3_Click},
        {Label4, &Form1::Label4_Click},  {Label5, &Form1::Label5_Click},
        {Label6, &Form1::Label6_Click},  {Label10, &Form1::Label10_Click},
        {Label11, &Form1::Label11_Click}};
    for (const auto &[label, handler] : labels)
        connect(label, &ClickLabel::clicked, this, handler);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &Form1::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &Form1::Command12_Click);

    diagramPause_ = new QTimer(this);
    diagramPause_->setSingleShot(true);
    diagramPause_->setTimerType(Qt::PreciseTimer);
    connect(diagramPause_, &QTimer::timeout, this, [this] {
        // The tick that fell due during the pause runs now, and the timer's
        // rhythm starts again from here.
        if (Timer2->isActive())
            Timer2->start();
        Timer2_Timer();
    });
}

// The values are filled in by position, so their order must match the members of QuotedValues.
QuotedValues Form1::quotedValues() const
{
    const ScaleResults &r = Resultats;
    return {r.ModuleTriangle,
            r.HauteurFaceTriangle,
            r.ArreteTriangle,
            r.HauteurTotalePyramideFini,
            r.HauteurMaximumdeObjet,
            r.BaseCubeChambreRoi,
            ProgramValues::BaseTriangle,
            ProgramValues::HauteurChambreReine};
}

// Takes a copy of the seven diagram lines, which callers change and hand back to setDiagramLines.
// Index 0 keeps its default, so that indexes equal line numbers.
Lines Form1::diagramLines() const
{
    Lines lines;
    for (int n = 1; n <= 7; ++n) {
        const LineControl &c = *Line[n];
        lines[n] = {c.X1(), c.Y1(), c.X2(), c.Y2(), toColour(c.BorderColor()), c.Visible()};
    }
    return lines;
}

void Form1::setDiagramLines(const Lines &lines)
{
    const Lines before = diagramLines();
    for (int n = 1; n <= 7; ++n) {
        if (lines[n] == before[n])
            continue;
        LineControl &c = *Line[n];
        const Segment &s = lines[n];
        c.setEnds(s.X1, s.Y1, s.X2, s.Y2);
        c.setBorderColor(toQColor(s.colour));
        c.setVisible(s.visible);
    }
}

// Both halves go together: a timer left running would still fire and run a tick in the middle of
// the next explanation.
void Form1::cancelDiagramPause()
{
    Animation.cancelPause();
    diagramPause_->stop();
}

void Form1::explain(Explanation e)
{
    hideMenu();
    // Timer2_Timer later hands this text back to Animation, with freshly read values.
    Label7->setText(text(e, quotedValues()));
    cancelDiagramPause();
    Lines lines = diagramLines();
    click(e, lines, toColour(palette().color(QPalette::WindowText)));
    setDiagramLines(lines);
    // Zero means no line. Any other line is repainted even if setDiagramLines found it unchanged.
    if (const int n = lineRepaintedOnClick(e))
        Line[n]->Refresh();
}

void Form1::Label2_Click()
{
    explain(Explanation::Module);
}
void Form1::Label3_Click()
{
    explain(Explanation::Base);
}
void Form1::Label4_Click()
{
    explain(Explanation::FaceHeight);
}
void Form1::Label5_Click()
{
    explain(Explanation::TotalHeight);
}
void Form1::Label6_Click()
{
    explain(Explanation::KingsChamber);
}
void Form1::Label10_Click()
{
    explain(Explanation::QueensChamber);
}
void Form1::Label11_Click()
{
    explain(Explanation::Edge);
}

void Form1::Timer2_Timer()
{
    const QString label = Label7->text();
    const QuotedValues values = quotedValues();
    if (Animation.restsOn(label, values))
        return;
    Lines lines = diagramLines();
    const auto result = Animation.tick(label, values, lines);
    setDiagramLines(lines);
    // The single-shot timer calls this method again when the pause is over, without waiting for
    // the next tick of Timer2.
    if (result == ExplanationAnimation::Tick::RunEnded)
        diagramPause_->start(static_cast<int>(Animation.pauseLeft()));
}

// Label7 is left to the caller: Command2_Click clears it, Command4_Click writes the prompt.
void Form1::restoreDiagram()
{
    cancelDiagramPause();
    Lines lines = diagramLines();
    restore(lines, toColour(palette().color(QPalette::WindowText)));
    setDiagramLines(lines);
}

void Form1::Command12_Click()
{
    hideMenu();
    Frame1->raise();
    Frame1->show();
}

// With Option1 checked and a choice of false, true, the first call clears Option1 and the second
// checks Option2. With false, false both end cleared.
void Form1::showMethodChoice(const MethodKeys::Choice &choice)
{
    setOption(Option1, choice.warin);
    setOption(Option2, choice.common);
}

// Clicks made in the frame are dropped: the buttons are set again from the settings and nothing is
// stored here.
void Form1::Command10_Click()
{
    showMethodChoice(MethodKeys::forCancel());
    Frame1->hide();
}

void Form1::Command11_Click()
{
    MethodKeys::store({Option1->isChecked(), Option2->isChecked()});
    Frame1->hide();

    cancelDiagramPause();
    Lines lines = diagramLines();
    restoreKeepingTriangleState(lines, toColour(palette().color(QPalette::WindowText)));
    setDiagramLines(lines);

    // The result labels double as the state flag: Command2_Click disables them on reset.
    if (Label2->isEnabled()) {
        // Results on show: computed again from the locked measure and kind.
        Command1_Click();
        Label7->setText(kPrompt);
    } else {
        applyMethodHeader();
    }
}

void Form1::Command2_Click()
{
    hideMenu();
    restoreDiagram();
    Text1->setText(QStringLiteral("1"));
    Label7->clear();

    showCaptions(ResultCaptions::bareTitles());

    // Through Timer1_Timer, enabling this button also disables Command8 at the next tick.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    for (ClickLabel *l : {Label2, Label3, Label4, Label5, Label6, Label10, Label11})
        l->setEnabled(false);
    Text1->setEnabled(true);
    Combo1->setEnabled(true);
    // Comes after the enabling, since a disabled widget cannot take the focus. The "1" is then
    // selected, so typing replaces it.
    Text1->setFocus();
    Text1->setSelection(0, 1);

    const QString module = kindListText(MeasureKind::Module);
    Combo1->setCurrentIndex(Combo1->findText(module));
    // Set after the index, because an index change rewrites the edit text. If findText returns -1,
    // the text is still shown in an editable box.
    Combo1->setEditText(module);
    QPalette p = Combo1->palette();
    // The disabled group is left out, so a locked list keeps its own disabled colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, toQColor(kBlue));
        p.setColor(group, QPalette::Text, toQColor(kBlue));
        p.setColor(group, QPalette::ButtonText, toQColor(kBlue));
    }
    Combo1->setPalette(p);
    applyMethodHeader();
}
