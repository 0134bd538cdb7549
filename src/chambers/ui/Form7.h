#pragma once

#include "chambers/ChamberPositions.h"
#include "platform/KeptResult.h"
#include "platform/ui/LineControl.h"
#include "platform/ui/ProgramWindow.h"

#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>

class GraphicButton;

// The chamber positions: two top views of the base, the king's chamber on
// the left and the queen's on the right, with their offsets from the centre
// refreshed every 250 ms from the stored base, and the buttons that open the
// two chamber sheets.
class Form7 : public ProgramWindow {
    Q_OBJECT
public:
    Form7();
    ~Form7() override;

    // Compass letters (0..7) and the two titles.
    std::array<QLabel *, 8> Label1{};
    std::array<QLabel *, 2> Label2{};
    // Explanations under the views (Label3, Label4) and the offsets.
    QLabel *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{};
    // "&OK", "&Imprimer", the king's sheet, the queen's sheet.
    GraphicButton *Command1{}, *Command2{}, *Command3{}, *Command4{};
    QTimer *Timer1{};
    // The separator between the views; its lower end moves when printing.
    std::unique_ptr<LineControl> Line4;

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Load() override;
    bool QueryUnload(CloseReason reason) override;
    void Unload() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void fitOffsetLabels();

    // The offsets of the last tick, with the base they were computed from.
    KeptResult<QString, ChamberPositions::OffsetTexts> offsets_;
};
