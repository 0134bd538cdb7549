#include "chambers/ui/Form7.h"

#include "chambers/ChamberPositions.h"
#include "chambers/SheetTexts.h"
#include "chambers/ui/ChamberDrawing.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Pictures.h"
#include "settings/ProgramValues.h"
#include "settings/ui/WindowUtilities.h"

#include <QPainter>
#include <QPointer>

namespace {

using namespace ChamberDrawing;
using Fill = Shape::Fill;

// The separator's lower end at design, while printing and after a print.
constexpr float kSeparatorDesignEnd = 8520;
constexpr float kSeparatorPrintEnd = 7560;
constexpr float kSeparatorAfterPrint = 7800;

// Both views: the base squares with their dashed diagonals, the chambers
// (a black box with a white outline over it and its diagonals) and the
// dotted dimension lines from the centre to the chamber. Twips.
const QList<Line> kLines = {
    // Left view, the king's chamber: the base square (Line1(0) to Line1(3)).
    {840, 1320, 4560, 1320, 3},
    {4560, 1320, 4560, 5160, 3},
    {4560, 5160, 840, 5160, 3},
    {840, 5160, 840, 1320, 3},
    // Its diagonals (Line2(0), Line3(0)), crossing at 2700, 3240.
    {840, 1320, 4560, 5160, 1, Pen::Dash},
    {4560, 1320, 840, 5160, 1, Pen::Dash},
    // Right view, the queen's chamber (Line1(4) to Line1(7)).
    {6720, 1320, 10440, 1320, 3},
    {10440, 1320, 10440, 5160, 3},
    {10440, 5160, 6720, 5160, 3},
    {6720, 5160, 6720, 1320, 3},
    // Its diagonals (Line2(1), Line3(1)), crossing at 8580, 3240.
    {6720, 1320, 10440, 5160, 1, Pen::Dash},
    {10440, 1320, 6720, 5160, 1, Pen::Dash},
    // King: the centre line level with the centre, out to the chamber's
    // axis, and the leaders to the two offset texts.
    {2700, 3240, 2400, 3240, 1, Pen::Dot},
    {2572, 2752, 2572, 2400, 1, Pen::Dot},
    {2700, 2752, 2700, 2400, 1, Pen::Dot},
    {2700, 2520, 3360, 3060, 1, Pen::Dot},
    {2572, 3240, 2730, 4200, 1, Pen::Dot},
    // Queen: likewise.
    {8580, 3390, 8580, 3660, 1, Pen::Dot},
    {8310, 3540, 8310, 3660, 1, Pen::Dot},
    {8580, 3390, 9240, 3180, 1, Pen::Dot},
    {8310, 3240, 8310, 2520, 1, Pen::Dot},
    {8445, 3600, 8610, 4305, 1, Pen::Dot},
};

const QList<Dimension> kDimensions = {
    // King: the spacing, east to west, and the offset, south to north.
    {2572, 2520, 2700, 2520, Pen::Dot},
    {2572, 2752, 2572, 3240, Pen::Dot},
    // Queen: the offset east to west, and the offset south to north.
    {8310, 3600, 8580, 3600, Pen::Dot},
    {8310, 3240, 8310, 3390, Pen::Dot},
};

// The chambers: the black box first, the white outline over it.
const QList<Shape> kShapes = {
    {2325, 2790, 615, 375, 1, Fill::Black}, // Shape1(2)
    {2325, 2610, 495, 285, 1, Fill::White}, // Shape2(0)
    {8160, 2745, 615, 495, 1, Fill::Black}, // Shape1(1)
    {8160, 3240, 300, 300, 1, Fill::White}, // Shape2(1)
};
// Their diagonals (Line5(0), Line6(0); Line7, Line8).
const QList<Line> kChamberDiagonals = {
    {2325, 2610, 2820, 2895},
    {2820, 2610, 2325, 2895},
    {8160, 3240, 8460, 3540},
    {8460, 3240, 8160, 3540},
};

struct Letter {
    int index;
    const char *text;
    float left, top;
};
const Letter kCompass[] = {
    {7, "S", 2520, 960}, {4, "N", 2520, 5160}, {6, "E", 480, 3120},  {5, "O", 4680, 3120},
    {3, "S", 8520, 960}, {0, "N", 8520, 5160}, {2, "E", 6360, 3120}, {1, "O", 10560, 3120},
};

void showModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

Form7::Form7()
{
    buildLayout();
}

Form7::~Form7() = default;

void Form7::buildLayout()
{
    setUpWindow(*this, {.title = QStringLiteral(
                            "Positionnement de la Zuzezizu et des Chambres du Roi et de la Reine"),
                        .icon = Pictures::pyramidIcon(),
                        .width = 11265,
                        .height = 8565,
                        .background = Qt::white,
                        .text = Qt::black});
    setFont(Fonts::sansSerif(8.25));

    for (const Letter &l : kCompass)
        Label1[l.index] = makeLabel(this, QString::fromUtf8(l.text), {l.left, l.top, 0, 0},
                                    {.font = Fonts::sansSerif(13.5, true)});
    const LabelLook title{.font = Fonts::sansSerif(12, true),
                          .align = Qt::AlignHCenter | Qt::AlignTop};
    Label2[0] = makeLabel(
        this,
        QStringLiteral("Position de la Chambre du Roi  à la Base de la Zuzezizu (Vue de Dessus)"),
        {360, 120, 4935, 735}, title);
    Label2[1] = makeLabel(this,
                          QStringLiteral("Position de la Chambre de la Reine  à la Base de la "
                                         "Zuzezizu (Vue de Dessus)"),
                          {6000, 120, 5175, 735}, title);

    const LabelLook centred{.align = Qt::AlignHCenter | Qt::AlignTop};
    Label5 = makeLabel(this, QString(), {3360, 2895, 1125, 885});
    Label6 = makeLabel(this, QString(), {1920, 4200, 1620, 870}, centred);
    Label7 = makeLabel(this, QString(), {7800, 4305, 1620, 870}, centred);
    Label8 = makeLabel(this, QString(), {9240, 3000, 1125, 885});
    for (QLabel *l : {Label5, Label6, Label7, Label8})
        l->setProperty("designHeight", l->height());
    const LabelLook bold{.font = Fonts::sansSerif(8.25, true)};
    Label3 = makeLabel(this, QString(), {480, 5640, 4575, 1935}, bold);
    Label4 = makeLabel(this, QString(), {6480, 5640, 4455, 1935}, bold);

    Command3 = makeButton(
        this, QStringLiteral("&Afficher les Mesures et la Fabrication de la Chambre du Roi"),
        {240, 7560, 5295, 375});
    Command4 = makeButton(
        this, QStringLiteral("&Afficher les Mesures et la Fabrication de la Chambre de la Reine"),
        {6000, 7560, 5055, 375});
    Command2 = makeButton(this, QStringLiteral("&Imprimer"), {9000, 8040, 975, 375});
    Command1 = makeButton(this, QStringLiteral("&OK"), {10080, 8040, 975, 375});
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Line4 = std::make_unique<LineControl>(this, 5760.f, 0.f, 5760.f, kSeparatorDesignEnd);
    Line4->setBorderWidth(5);

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    centerOnScreen();
}

void Form7::Load()
{
    Timer1_Timer();
    Timer1->start();
}

void Form7::Timer1_Timer()
{
    // A tick that falls while the program ends or the window goes must not
    // load the sheets again.
    WindowRegistry &registry = WindowRegistry::instance();
    if (registry.isEnding() || registry.isUnloading(this))
        return;
    const bool results = MainWindow::resultsOnShow();
    Command3->setEnabled(results);
    Command4->setEnabled(results);
    if (Windows::visible<Form8>()) {
        Command4->setEnabled(false);
    } else if (Windows::visible<Form9>()) {
        Command3->setEnabled(false);
    } else {
        Command3->setEnabled(true);
        Command4->setEnabled(true);
    }

    // The offsets and the explanations that quote the side follow the base
    // alone: computed and written again only when it has changed since the
    // last tick (nothing else writes them), so that the window, and its
    // print, never show two calculations at once.
    const QString &base = ProgramValues::BaseTriangle;
    if (!offsets_.update(base, [&] { return ChamberPositions::offsetTexts(base); }))
        return;
    const ChamberPositions::OffsetTexts &t = offsets_.result();
    bool changed = setCaption(Label5, t.Label5);
    changed = setCaption(Label6, t.Label6) || changed;
    changed = setCaption(Label8, t.Label8) || changed;
    changed = setCaption(Label7, Label6->text()) || changed;
    if (changed)
        fitOffsetLabels();
    const QString side =
        ChamberPositions::quotedSide(MainWindow::resultCaption(MainWindow::Result::Base), base);
    setCaption(Label3, ChamberPositions::kingsExplanation(side));
    setCaption(Label4, ChamberPositions::queensExplanation(side));
}

void Form7::fitOffsetLabels()
{
    // The substituted font is a little wider than the design font: an offset
    // label grows downwards when its text needs another line.
    for (QLabel *l : {Label5, Label6, Label7, Label8}) {
        const int designHeight = l->property("designHeight").toInt();
        l->resize(l->width(), std::max(designHeight, l->heightForWidth(l->width())));
    }
}

void Form7::Command1_Click()
{
    unloadSelf();
}

void Form7::Command2_Click()
{
    for (GraphicButton *b : {Command1, Command2, Command3, Command4})
        b->hide();
    Line4->setY2(kSeparatorPrintEnd);

    // A failing step is reported and the print goes on with the next one.
    QPointer<Form7> self(this);
    Printer::instance().setDocName(QStringLiteral("Zuzezizu de Tesmor - Positions des chambres"));
    if (!Printer::instance().PrintWindowImage(this)) {
        Messages::show(SheetCommonTexts::kPrintFailure, SheetCommonTexts::kProgramTitle,
                       Messages::Icon::None, Messages::Buttons::Ok);
        if (!self)
            return;
    }

    for (GraphicButton *b : {Command1, Command2, Command3, Command4})
        b->show();
    Line4->setY2(kSeparatorAfterPrint);
}

void Form7::Command3_Click()
{
    Form8 &sheet = Windows::get<Form8>();
    MettreAuPremierPlan(&sheet);
    showModeless(sheet);
    MainWindow::minimise();
}

void Form7::Command4_Click()
{
    Form9 &sheet = Windows::get<Form9>();
    MettreAuPremierPlan(&sheet);
    showModeless(sheet);
    MainWindow::minimise();
}

bool Form7::QueryUnload(CloseReason)
{
    const bool king = Windows::visible<Form8>();
    const bool queen = Windows::visible<Form9>();
    const bool plan = MainWindow::planVisible();
    if (!king && !queen && !plan)
        MainWindow::restore();
    return true;
}

void Form7::Unload()
{
    Timer1->stop();
}

void Form7::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintAll(p, kLines);
    paintAll(p, kShapes);
    paintAll(p, kChamberDiagonals);
    paintAll(p, kDimensions);
    Line4->paint(p);
}
