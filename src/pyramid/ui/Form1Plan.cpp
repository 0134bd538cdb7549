// The main window's side of the assembly plan: the timer that writes the
// plan's texts and the plan button.
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/AssemblyPlanTexts.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/ProgramValues.h"
#include "settings/ui/WindowUtilities.h"

namespace {

const QString kPrompt =
    QStringLiteral("Cliquer sur les étiquettes de gauche pour plus de renseignements");

} // namespace

void Form1::Timer1_Timer()
{
    // A tick that falls while the program ends must not load the plan again.
    if (WindowRegistry::instance().isEnding())
        return;
    const AssemblyPlanTexts t =
        assemblyPlanTexts(Resultats, ProgramValues::BaseTriangle,
                          ProgramValues::HauteurChambreReine, Combo1->currentText());
    // The first reference loads the plan, hidden.
    Form2 &plan = Windows::get<Form2>();
    plan.Label6->setText(t.Label6);
    plan.Label5->setText(t.Label5);
    plan.Label3->setText(t.Label3);
    plan.Label4->setText(t.Label4);
    plan.Label7->setText(t.Label7);
    plan.Label8->setText(t.Label8);
    plan.Label14->setText(t.Label14);
    plan.Label2->setText(t.Label2);
    plan.Label10->setText(t.Label10);
    plan.Label12->setText(t.Label12);
    plan.Label11->setText(t.Label11);
    // The chamber positions need results: usable while the calculation
    // button is disabled.
    Command8->setEnabled(!Command1->isEnabled());
}

void Form1::Command4_Click()
{
    hideMenu();
    Form2 &plan = Windows::get<Form2>();
    plan.show();
    MettreAuPremierPlan(&plan);
    plan.raise();
    plan.activateWindow();
    restoreDiagramRestLayout();
    Label7->setText(kPrompt);
}
