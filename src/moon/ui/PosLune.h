#pragma once

#include "moon/MoonReport.h"
#include "moon/PhaseDrawing.h"
#include "platform/KeptResult.h"
#include "platform/ui/ProgramWindow.h"

#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>

class CaptionLabel;
class GraphicButton;
class RichTextBox;

// The moon program's window: the report of the moon's position in real time
// or for a typed instant, the drawing of its lit part, the month list of
// phases, the year table with its printing and saving, and the folder of
// saved tables.
class PosLune : public ProgramWindow {
    Q_OBJECT
public:
    PosLune();
    ~PosLune() override;

    // Report lines, month list header and lines, titles of the boxes.
    CaptionLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{},
        *Label8{}, *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{},
        *Label15{}, *Label16{}, *Label17{}, *Label18{}, *Label19{}, *Label20{};
    // Day, month, year; hour, minute, second (UT).
    std::array<QLineEdit *, 3> Date{};
    std::array<QLineEdit *, 3> Heure{};
    GraphicButton *Command1{}, *Command2{}, *Command3{}, *Command4{}, *Command5{}, *Command6{},
        *Command7{}, *Command8{}, *Command9{}, *Command10{};
    RichTextBox *RichTextBox1{};
    // The candidates of the last month selection, in ascending order.
    QStringList List1;
    QTimer *Timer1{}, *Timer2{};

    // The picture that the window shows for the moon's lit part.
    const PhaseDrawing::Picture &phasePicture() const { return phase_; }

    // One engine run: the instant from the clock (Timer1 running) or from
    // the boxes; the report labels, the phase and its side.
    void position_lune();
    // Draws the lit part for the fraction 0..1 on the side of the last run.
    void dessine_lune(double partie_illuminee);
    // The month list of the month and year boxes, appended to Label19.
    void Lune();
    // The year check of the typed-instant commands (month box written with
    // two digits first); false after the message.
    bool verifie_date_saisie();

    void Command1_Click();  // year table
    void Command2_Click();  // "Quitter"
    void Command3_Click();  // typed instant
    void Command4_Click();  // about box
    void Command5_Click();  // month list
    void Command6_Click();  // real-time mode on / off
    void Command7_Click();  // print the year table
    void Command8_Click();  // save the year table
    void Command9_Click();  // open the folder of saved tables
    void Command10_Click(); // close the year table
    void Timer1_Timer();
    void Timer2_Timer();

    // The folder of saved tables and a year's file in it.
    static QString dossierEphemerides();
    static QString fichierAnnee(int year);

    // What opens a folder on the desktop (tests replace it); returns whether
    // it could. An empty function puts the desktop's back.
    using FolderOpener = std::function<bool(const QString &)>;
    static void setFolderOpener(FolderOpener opener);

protected:
    void Load() override;
    bool QueryUnload(CloseReason reason) override;
    void Unload() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    // The number a box's text begins with, as a whole number within reach of
    // every caller (the boxes hold at most four digits).
    static int boxNumber(const QLineEdit *box);
    // Writes the six boxes from the moon instant as it stands now.
    void ecritCases();
    void setCasesEnabled(bool enabled);
    void Date_Change();
    void Heure_Change();
    void hideYearTable(bool alsoClose);
    // Puts the controls beneath the year table in or out of the focus chain.
    void setCoveredFocus(bool reachable);
    bool Lune_Annee();
    void appendToTable(const QString &text);
    void addFooter();

    PhaseDrawing::Picture phase_;
    // The last engine run with its instant: in real time every other tick
    // falls in the same second of the clock.
    KeptResult<ModulePosLune::MoonInstant, ModulePosLune::MoonEngineRun, ModulePosLune::SameInstant>
        run_;
    // Each build of the year table has its number; anything that closes the
    // table or starts another build changes it, and a build that sees it
    // changed after a yield stops.
    int buildGeneration_ = 0;
    int tableYear_ = 0;
};
