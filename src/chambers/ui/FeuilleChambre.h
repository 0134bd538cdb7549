#pragma once

#include "chambers/Chamber.h"
#include "chambers/ChamberMeasures.h"
#include "chambers/ui/ChamberDrawing.h"
#include "platform/KeptResult.h"
#include "platform/ui/ProgramWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <utility>

class GraphicButton;
struct SheetDesign;

// The cut-out sheet of one chamber: its block in a front view and a top
// view with their measures, the unfolded net with the measure of every
// panel, the legend and the method line, refreshed every 100 ms from the
// stored base and chamber height; the margin frame of the face triangles;
// the print choice and its prints. Shown as the king's sheet (Form8) and
// the queen's sheet (Form9), which give it their design.
class FeuilleChambre : public ProgramWindow {
    Q_OBJECT
public:
    ~FeuilleChambre() override;

    Chamber chamber() const;

    // Measure labels and the method line by number (Label[2] .. Label[36];
    // the numbers a sheet does not use stay null), the legend's title
    // Label[29], the margin labels Label[33], Label[34], the info line
    // Label[35].
    std::array<QLabel *, 37> Label{};
    // The views' titles, the compass words, the legend texts (0..2), the
    // "Figure N° 1" caption (3) and the footer of the printed image (4).
    std::array<QLabel *, 2> Label1{};
    std::array<QLabel *, 4> Label9{};
    std::array<QLabel *, 5> Label30{};

    // The margin frame and the print-choice frame, in one rectangle.
    RuledFrame *Frame1{}, *Frame5{};
    QLineEdit *Text1{}, *Text2{};
    QRadioButton *Option1{}, *Option2{}, *Option3{}, *Option4{};
    // "&OK", "&Imprimer"; "&Ok" and "&Annuler" of the print choice; "&Ok"
    // of the margin frame.
    GraphicButton *Command1{}, *Command2{}, *Command3{}, *Command4{}, *Command5{};
    QTimer *Timer1{};

    // The measures, the copies in the net and the method line.
    void Timer1_Timer();
    void Command1_Click();
    // Shows the print choice and offers what fits on a page.
    void Command2_Click();
    // Hides the print choice and runs the print chosen.
    void Command3_Click();
    void Command4_Click();
    // Stores the margins.
    void Command5_Click();
    // The right button released on the triangles option opens the margins.
    void Option4_MouseUp(Qt::MouseButton button);

protected:
    explicit FeuilleChambre(const SheetDesign &design);

    void Load() override;
    void Unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void buildFrames();
    void loadMargin(const QString &key, QLineEdit *field);
    // "&Ok" of the print choice is usable while the selected print is one
    // that fits.
    void updatePrintCommand();

    // The prints (FeuilleChambrePrint.cpp). The window print and the
    // report return false when the window went away under a message (the
    // program ending); the pages at scale return whether they printed.
    bool printWindow();
    bool printNetPage(bool endDocument);
    bool printTriangles();
    bool reportFailure();
    void closeAfterPrint();

    const SheetDesign &design_;
    // The measure captions of the last tick, with the base and the height
    // they were computed from.
    KeptResult<std::pair<QString, QString>, QList<ChamberMeasures::LabelCaption>> captions_;
};
