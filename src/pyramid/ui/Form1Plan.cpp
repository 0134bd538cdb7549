// The main window's side of the assembly plan: the timer that writes the
// plan's texts and the plan button.
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/AssemblyPlanTexts.h"
#include "pyramid/ExplanationDiagram.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/ProgramValues.h"
#include "settings/ui/WindowUtilities.h"

void Form1::Timer1_Timer()
{
    // A tick that falls while the program ends must not load the plan again.
    if (WindowRegistry::instance().isEnding())
        return;
    // The texts are built again only when what they come from has changed,
    // and written again then or to a plan loaded since the last tick
    // (nothing else writes them).
    const PlanInputs inputs{Resultats, ProgramValues::BaseTriangle,
                            ProgramValues::HauteurChambreReine, Combo1->currentText()};
    const bool built = planTexts_.update(inputs, [&] {
        return assemblyPlanTexts(inputs.results, inputs.base, inputs.queensHeight, inputs.kind);
    });
    // The first reference loads the plan, hidden.
    Form2 &plan = Windows::get<Form2>();
    if (built || planWritten_ != &plan) {
        plan.writeTexts(planTexts_.result());
        planWritten_ = &plan;
    }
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
    restoreDiagram();
    Label7->setText(ExplanationDiagram::kPrompt);
}
