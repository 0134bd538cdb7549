#pragma once

#include "platform/KeptResult.h"
#include "platform/ui/LineControl.h"
#include "platform/ui/ProgramWindow.h"
#include "pyramid/AssemblyPlanTexts.h"
#include "pyramid/ExplanationAnimation.h"
#include "pyramid/ScaleCalculation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <memory>

class ClickLabel;
class Form2;
class GraphicButton;
namespace ResultCaptions {
struct Captions;
}
namespace MethodKeys {
struct Choice;
}

// The main window: the measure, its kind, the calculation and its results,
// the explanation diagram, the menu of the other tools and the method frame.
class Form1 : public ProgramWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // Results of the last calculation (also after a refused size); empty
    // texts until the first one. Other windows read them.
    ScaleResults Resultats;

    // Controls, named as in the window's design.
    ClickLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{},
        *Label8{}, *Label9{}, *Label10{}, *Label11{};
    QLineEdit *Text1{};
    QComboBox *Combo1{};
    GraphicButton *Command1{}, *Command2{}, *Command3{}, *Command4{}, *Command5{}, *Command6{},
        *Command7{}, *Command8{}, *Command9{}, *Command12{};
    ClickLabel *Image1{};
    QGroupBox *Frame1{};
    QRadioButton *Option1{}, *Option2{};
    GraphicButton *Command10{}, *Command11{};
    QTimer *Timer1{}, *Timer2{};
    // Diagram Line1..Line7, boxes of rules Line8..Line17; index = number.
    std::array<std::unique_ptr<LineControl>, 18> Line;

    // The six menu buttons, in the order they are shown and hidden.
    std::array<GraphicButton *, 6> menuButtons() const;
    void hideMenu();
    void showMenu();

    // Event handlers.
    void Command1_Click();
    void Command3_Click();
    void Combo1_Click();
    void applyMethodHeader();
    // Writes Label1 and moves the header rule to just after its text.
    void setHeader(const QString &text);

    void Timer1_Timer();
    // Menu: the moon program, the moon help, the positioning help, the about
    // box (modal).
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    // Menu: the chamber positions.
    void Command8_Click();
    // Shows the assembly plan.
    void Command4_Click();
    void Timer2_Timer();

    // Explanation diagram: clicks on the seven result labels and the
    // animation that Timer2 drives (its clock can be replaced in tests).
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label10_Click();
    void Label11_Click();
    ExplanationAnimation Animation;
    // The diagram at rest: triangle and axis shown in window text, chamber
    // hidden, rest coordinates; ends any running explanation's animation.
    void restoreDiagram();

    // Method frame and reset.
    void Command12_Click();
    void Command10_Click();
    void Command11_Click();
    void Command2_Click();

protected:
    void Load() override;
    void Unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildLayout();
    void connectMenu();
    void refuseMeasure(const QString &message);

    void connectDiagram();
    void explain(ExplanationDiagram::Explanation e);
    ExplanationDiagram::QuotedValues quotedValues() const;
    ExplanationDiagram::Lines diagramLines() const;
    void setDiagramLines(const ExplanationDiagram::Lines &lines);
    void cancelDiagramPause();
    // Sets the two option buttons of the method frame, both cleared if need be.
    void showMethodChoice(const MethodKeys::Choice &choice);
    // The seven result labels show these captions.
    void showCaptions(const ResultCaptions::Captions &captions);
    // Ends the animation's pause on time, as the tick that fell due in it.
    QTimer *diagramPause_{};

    // What the plan's texts are built from.
    struct PlanInputs {
        ScaleResults results;
        QString base, queensHeight, kind;
        bool operator==(const PlanInputs &) const = default;
    };
    // The plan's texts of the last tick, and the plan they were written to.
    KeptResult<PlanInputs, AssemblyPlanTexts> planTexts_;
    QPointer<Form2> planWritten_;
};
