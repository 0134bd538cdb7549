#pragma once

#include "platform/ui/LineControl.h"
#include "platform/ui/ProgramWindow.h"
#include "pyramid/AssemblyPlanTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <memory>
#include <vector>

class ClickLabel;
class GraphicButton;

// A frame that draws line controls of its own, below its child controls.
class LinedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    std::vector<const LineControl *> lines;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The measured assembly plan: a drawing of the pyramid and its king's chamber
// with the measures on it, four framed texts, and the print of its own image
// in portrait or landscape. It computes nothing: the main window's timer
// writes its texts.
class Form2 : public ProgramWindow {
    Q_OBJECT
public:
    Form2();
    ~Form2() override;

    // Framed texts: measures, legend, advice, summary; the orientation frame.
    QGroupBox *Frame1{}, *Frame2{}, *Frame3{}, *Frame4{};
    LinedFrame *Frame5{};

    QLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label8{}, *Label9{},
        *Label10{}, *Label11{}, *Label12{}, *Label14{};
    ClickLabel *Label7{};

    // "&Imprimer ", "&OK"; in the orientation frame "&Ok", "&Annuler".
    GraphicButton *Command1{}, *Command2{}, *Command3{}, *Command4{};
    // Portrait (0), landscape (1).
    std::array<QRadioButton *, 2> Option1{};

    // The drawing Line[1]..Line[28]; Line[25] is the rule of the orientation
    // frame, drawn by that frame. Index = number.
    std::array<std::unique_ptr<LineControl>, 29> Line;

    // Writes the plan's eleven texts, in the order the main window's timer
    // gives them.
    void writeTexts(const AssemblyPlanTexts &texts);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The king's chamber on the plan opens the chamber positions.
    void Label7_Click();

protected:
    bool QueryUnload(CloseReason reason) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void closeOrientationFrame();
    // One-line labels of the drawing grow past their design width when their
    // text needs it, from their left edge or about their centre.
    void fitOneLineLabels();

    struct OneLineLabel {
        QLabel *label;
        QRect design;
        bool centred;
    };
    std::vector<OneLineLabel> oneLineLabels_;
};
