#include "chambers/ui/FeuilleChambre.h"

#include "chambers/ChamberMeasures.h"
#include "chambers/MethodLine.h"
#include "chambers/PrintChoice.h"
#include "chambers/SheetMargins.h"
#include "chambers/SheetTexts.h"
#include "chambers/ui/Form7.h"
#include "chambers/ui/SheetDesign.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Pictures.h"
#include "settings/Options.h"
#include "settings/ProgramValues.h"
#include "settings/ui/SaisieDecimale.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

using namespace ChamberDrawing;
using Fill = Shape::Fill;

constexpr int kFold = 2; // fold lines of the net

// The rules that part the views from each other and from the net.
const QList<Line> kRules = {
    {0, 480, 11640, 480, 3},   // Line4(0), under the titles
    {0, 5640, 11640, 5640, 3}, // Line4(1), above the net
};

// The net of the block, the same on both sheets: outline from 2280, 6240 to
// 7200, 10800; columns at 3720 and 5760; rows at 6720, 7680, 8760, 9720.
const QList<Shape> kNetShapes = {
    {2280, 6240, 1440, 480, 0, Fill::Hatched}, // tab row, left corner to detach
    {5760, 6240, 1440, 480, 0, Fill::Hatched}, // tab row, right corner to detach
};
const QList<Line> kNetLines = {
    // Cut lines: the outline, across the side columns, beside the tab and
    // the trims of the narrower cells of rows 2 and 4.
    {2280, 6240, 7200, 6240, 1, Pen::Dot},
    {7200, 6240, 7200, 10800, 1, Pen::Dot},
    {7200, 10800, 2280, 10800, 1, Pen::Dot},
    {2280, 10800, 2280, 6240, 1, Pen::Dot},
    {2280, 6720, 3720, 6720, 1, Pen::Dot},
    {5760, 6720, 7200, 6720, 1, Pen::Dot},
    {2280, 7680, 3720, 7680, 1, Pen::Dot},
    {5760, 7680, 7200, 7680, 1, Pen::Dot},
    {2280, 8760, 3720, 8760, 1, Pen::Dot},
    {5760, 8760, 7200, 8760, 1, Pen::Dot},
    {2280, 9720, 3720, 9720, 1, Pen::Dot},
    {5760, 9720, 7200, 9720, 1, Pen::Dot},
    {3720, 6240, 3720, 6720, 1, Pen::Dot},
    {5760, 6240, 5760, 6720, 1, Pen::Dot},
    {2520, 7680, 2520, 8760, 1, Pen::Dot},
    {2520, 9720, 2520, 10800, 1, Pen::Dot},
    {6960, 7680, 6960, 8760, 1, Pen::Dot},
    {6960, 9720, 6960, 10800, 1, Pen::Dot},
    // Fold lines: the edges of the strip, the top of the strip under the tab
    // and the strip's rows.
    {3720, 6720, 3720, 10800, kFold},
    {5760, 6720, 5760, 10800, kFold},
    {3720, 6720, 5760, 6720, kFold},
    {3720, 7680, 5760, 7680, kFold},
    {3720, 8760, 5760, 8760, kFold},
    {3720, 9720, 5760, 9720, kFold},
};
const QList<Dimension> kNetDimensions = {
    {2280, 6000, 7200, 6000}, // width of the net
    {840, 6240, 840, 10800},  // its height
    // Left of each row.
    {2040, 6240, 2040, 6720},
    {2040, 6720, 2040, 7680},
    {2040, 7680, 2040, 8760},
    {2040, 8760, 2040, 9720},
    {2040, 9720, 2040, 10800},
    // Across each outer and central cell.
    {2280, 6840, 3720, 6840},
    {3720, 6840, 5760, 6840},
    {5760, 6840, 7200, 6840},
    {2520, 7920, 3720, 7920},
    {3720, 7920, 5760, 7920},
    {5760, 7920, 6960, 7920},
    {2280, 8880, 3720, 8880},
    {3720, 8880, 5760, 8880},
    {5760, 8880, 7200, 8880},
    {2520, 9960, 3720, 9960},
    {3720, 9960, 5760, 9960},
    {5760, 9960, 6960, 9960},
};

// The legend: its box with the title in a gap of its top edge, the hatched
// sample under a bold line, the dotted sample line and the parting rules.
const QList<Shape> kLegendShapes = {
    {7440, 6240, 3840, 3960, 2},
    {7560, 6480, 1440, 480, 0, Fill::Hatched},
};
const QList<Line> kLegendLines = {
    {7560, 6480, 9000, 6480, 3},
    {7560, 7560, 9000, 7560, 1, Pen::Dot},
    {7440, 7200, 11280, 7200},
    {7440, 8040, 11280, 8040},
};

const QString kAssembly = QStringLiteral(
    "Une fois les parties détachées comme cité ci-dessus, ainsi que les coups de ciseaux sur les "
    "pointillés comme mentionnés ci-dessus. Plier sur tous les traits afin d'obtenir au final un "
    "cube rectangle (figure Nº 1), que vous assemblerez avec de la colle ou autre.");

// Option buttons: white bold captions on black, a white round indicator
// that a black dot fills when selected.
const QString kOptionStyle = QStringLiteral(
    "QRadioButton { background: black; color: white; }"
    "QRadioButton:disabled { color: #808080; }"
    "QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid #808080;"
    " border-radius: 6px; background: white; }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5,"
    " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 black, stop: 0.45 black, stop: 0.55 white,"
    " stop: 1 white); }");

} // namespace

FeuilleChambre::FeuilleChambre(const SheetDesign &design) : design_(design)
{
    buildLayout();
}

FeuilleChambre::~FeuilleChambre() = default;

Chamber FeuilleChambre::chamber() const
{
    return design_.chamber;
}

void FeuilleChambre::buildLayout()
{
    const SheetTexts &texts = sheetTexts(design_.chamber);
    setUpWindow(*this, {.title = texts.caption,
                        .icon = Pictures::pyramidIcon(),
                        .width = design_.clientWidth,
                        .height = design_.clientHeight,
                        .background = Qt::white,
                        .text = Qt::black});
    const QFont plain = Fonts::sansSerif(8.25);
    const QFont bold = Fonts::sansSerif(8.25, true);
    setFont(plain);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const LabelLook title{.font = Fonts::sansSerif(18, true), .align = centred};
    Label1[0] = makeLabel(this, QStringLiteral("Vue de Face"), {1320, 0, 3255, 375}, title);
    Label1[1] = makeLabel(this, QStringLiteral("Vue de Dessus"), {6840, 0, 3255, 375}, title);
    Label30[3] = makeLabel(this, QStringLiteral("Figure N° 1"),
                           {design_.figureCaption.x(), design_.figureCaption.y(), 975, 255},
                           {.font = plain, .align = centred});

    QFont compass = bold;
    compass.setUnderline(true);
    const char *words[] = {"SUD", "NORD", "EST", "OUEST"};
    for (int i = 0; i < 4; ++i)
        Label9[i] =
            makeLabel(this, QString::fromLatin1(words[i]),
                      {design_.compass[i].x(), design_.compass[i].y(), 0, 0}, {.font = compass});

    // The measure labels show their own names until they are first written.
    for (const MeasureLabelDesign &m : design_.measureLabels) {
        const Qt::Alignment align =
            (m.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
        Label[m.number] = makeLabel(this, QStringLiteral("Label%1").arg(m.number),
                                    {m.left, m.top, m.fits ? 0 : m.width, m.height},
                                    {.font = m.bold ? bold : plain, .align = align});
    }
    Label[design_.methodLabel] =
        makeLabel(this, QStringLiteral("Label%1").arg(design_.methodLabel),
                  Twips::place(design_.methodPlace), {.font = plain, .align = centred});

    // The legend.
    // Its title stands in a gap of the box's top edge.
    Label[29] = makeLabel(this, QStringLiteral("Légende"), {7560, 6120, 0, 0},
                          {.font = bold, .background = Qt::white});
    Label30[0] = makeLabel(this, QStringLiteral("Partie à Détaché"), {9240, 6600, 1935, 255},
                           {.font = bold});
    Label30[1] = makeLabel(this, QStringLiteral("Découper Uniquement sur les Pointillées"),
                           {9240, 7320, 1935, 495}, {.font = bold});
    Label30[2] = makeLabel(this, kAssembly, {7560, 8400, 3615, 1695}, {.font = bold});

    Command2 = makeButton(this, QStringLiteral("&Imprimer"), {9000, 10440, 1095, 375});
    Command1 = makeButton(this, QStringLiteral("&OK"), {10200, 10440, 1095, 375});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The footer of the printed image, over the place of the two buttons.
    Label30[4] = makeLabel(this, texts.footer, Twips::place(design_.footerPlace), {.font = bold});
    Label30[4]->hide();

    buildFrames();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    centerOnScreen();
}

void FeuilleChambre::buildFrames()
{
    const SheetTexts &texts = sheetTexts(design_.chamber);
    const QRect place = Twips::rect(design_.framePlace.x(), design_.framePlace.y(), 6855, 2775);
    const QFont white = Fonts::sansSerif(8.25, true);
    const QColor grey(0xC0, 0xC0, 0xC0);

    // The print choice.
    Frame5 = new RuledFrame(SheetCommonTexts::kPrintChoice, this);
    Frame5->setGeometry(place);
    Frame5->rules = {{0, 2040, 6840, 2040, 1, Pen::Solid, grey}}; // Line25
    auto option = [&](const QString &caption, float top, float width) {
        auto *o = new QRadioButton(caption, Frame5);
        o->setFont(white);
        o->setStyleSheet(kOptionStyle);
        o->setGeometry(Twips::rect(120, top, width, 255));
        return o;
    };
    Option1 = option(texts.option1, 480, 5655);
    Option2 = option(texts.option2, 840, design_.option2Width);
    Option3 = option(texts.option3, 1200, design_.option3Width);
    Option4 = option(SheetCommonTexts::kOption4, 1560, 6615);
    Option4->setToolTip(SheetCommonTexts::kOption4Tip);
    Option4->installEventFilter(this);
    Option1->setChecked(true);
    // The information in the colours of a tooltip.
    const QPalette &tip = Frame5->palette();
    Label[35] = makeLabel(Frame5, QString(), {120, 2160, 4455, 495},
                          {.align = Qt::AlignCenter,
                           .colour = tip.color(QPalette::ToolTipText),
                           .background = tip.color(QPalette::ToolTipBase)});
    Label[35]->hide();
    Command3 = makeButton(Frame5, QStringLiteral("&Ok"), {4680, 2280, 975, 255});
    Command4 = makeButton(Frame5, QStringLiteral("&Annuler"), {5760, 2280, 975, 255});
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    for (QRadioButton *o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::toggled, this, [this] { updatePrintCommand(); });
    Frame5->hide();

    // The margins of the face triangles, over the print choice.
    Frame1 = new RuledFrame(SheetCommonTexts::kMargins, this);
    Frame1->setGeometry(place);
    Frame1->rules = {{0, 2160, 6840, 2160, 1, Pen::Solid, grey}}; // Line6
    auto caption = [&](const QString &text, float top) {
        return makeLabel(Frame1, text, {120, top, 6135, 255},
                         {.font = white,
                          .align = Qt::AlignLeft | Qt::AlignVCenter,
                          .wrap = false,
                          .colour = Qt::white});
    };
    auto field = [&](float top) {
        auto *f = new QLineEdit(SheetMargins::kDefault, Frame1);
        f->setFont(Fonts::sansSerif(12, true));
        f->setAlignment(Qt::AlignCenter);
        f->setMaxLength(3);
        f->setGeometry(Twips::rect(120, top, 6615, 375));
        SaisieDecimale::attach(f);
        return f;
    };
    Label[33] = caption(SheetCommonTexts::kTopMargin, 480);
    Text1 = field(720);
    Label[34] = caption(SheetCommonTexts::kLeftMargin, 1200);
    Text2 = field(1440);
    Command5 = makeButton(Frame1, QStringLiteral("&Ok"), {5760, 2280, 975, 255});
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    Frame1->hide();
    Frame1->raise();
}

void FeuilleChambre::Load()
{
    if (design_.refreshOnLoad)
        Timer1_Timer();
    const SheetTexts &texts = sheetTexts(design_.chamber);
    loadMargin(texts.topMarginKey, Text1);
    loadMargin(texts.leftMarginKey, Text2);
    Timer1->start();
}

void FeuilleChambre::loadMargin(const QString &key, QLineEdit *field)
{
    const QString stored = LireOption(Options::kSection, key);
    if (stored.isEmpty())
        EcrireOption(Options::kSection, key, SheetMargins::kDefault);
    else
        field->setText(stored);
}

void FeuilleChambre::Timer1_Timer()
{
    const QString &height = design_.chamber == Chamber::King ? ProgramValues::HauteurChambreRoi
                                                             : ProgramValues::HauteurChambreReine;
    // The captions follow the base and the height alone: they are computed
    // and written again only when one of them has changed since the last
    // tick (nothing else writes these labels).
    const QString &base = ProgramValues::BaseTriangle;
    if (captions_.update({base, height}, [&] {
            return ChamberMeasures::sheetCaptions(design_.chamber, base, height);
        })) {
        for (const ChamberMeasures::LabelCaption &c : captions_.result()) {
            QLabel *l = Label[c.label];
            if (setCaption(l, c.text) && l->wordWrap() == false)
                l->adjustSize();
        }
    }
    Label[design_.methodLabel]->setText(MethodLine::text());
}

void FeuilleChambre::Command1_Click()
{
    unloadSelf();
}

void FeuilleChambre::Command2_Click()
{
    Frame5->show();
    Frame5->repaint();
    const PrintChoice::Fit fit =
        PrintChoice::fit(MainWindow::resultCaption(MainWindow::Result::Base));
    Option4->setEnabled(fit.option4);
    Option2->setEnabled(fit.option2);
    Option3->setEnabled(fit.option3);
    if (fit.infoShown)
        Label[35]->setText(fit.info);
    Label[35]->setVisible(fit.infoShown);
    updatePrintCommand();
}

void FeuilleChambre::Command4_Click()
{
    Frame5->hide();
}

void FeuilleChambre::updatePrintCommand()
{
    // An option keeps its selection when a later fit test disables it; its
    // print would not fit on the page, so it is not run.
    bool usable = false;
    for (QRadioButton *o : {Option1, Option2, Option3, Option4})
        if (o->isChecked())
            usable = o->isEnabled();
    Command3->setEnabled(usable);
}

void FeuilleChambre::Command5_Click()
{
    if (!SheetMargins::fieldStorable(Text1->text()) ||
        !SheetMargins::fieldStorable(Text2->text())) {
        Messages::show(SheetMargins::kEmptyMessage, SheetCommonTexts::kProgramTitle,
                       Messages::Icon::Exclamation, Messages::Buttons::Ok);
        return;
    }
    const SheetTexts &texts = sheetTexts(design_.chamber);
    EcrireOption(Options::kSection, texts.topMarginKey, Text1->text());
    EcrireOption(Options::kSection, texts.leftMarginKey, Text2->text());
    Frame1->hide();
}

void FeuilleChambre::Option4_MouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    Frame1->show();
    Frame1->raise();
    Option4->setChecked(true);
}

bool FeuilleChambre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Option4 && event->type() == QEvent::MouseButtonRelease)
        Option4_MouseUp(static_cast<QMouseEvent *>(event)->button());
    return ProgramWindow::eventFilter(watched, event);
}

void FeuilleChambre::Unload()
{
    // The sheet goes first; then the main window comes back unless the
    // chamber positions or the plan are still shown. The other sheet is not
    // looked at.
    Timer1->stop();
    hide();
    const bool positions = Windows::visible<Form7>();
    const bool plan = MainWindow::planVisible();
    if (!positions && !plan)
        MainWindow::restore();
}

void FeuilleChambre::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintAll(p, kRules);
    paint(p, Line{design_.viewRuleX, 0, design_.viewRuleX, 5640, 3}); // Line3
    paintAll(p, design_.frontView);
    paintAll(p, design_.topShapes);
    paintAll(p, design_.topLines);
    paintAll(p, design_.viewDimensions);
    paintAll(p, kNetShapes);
    paintAll(p, kNetLines);
    paintAll(p, kNetDimensions);
    paintAll(p, kLegendShapes);
    paintAll(p, kLegendLines);
}
