#include "pyramid/ui/Form2.h"

#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "pyramid/ui/ChamberWindowsVisibility.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Pictures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

const QString kPrintFailure = QStringLiteral("Impossible d'imprimer la feuille.");
const QString kPrintTitle = QStringLiteral("Zuzezizu De Tesmor");
const QString kJobName = QStringLiteral("Zuzezizu de Tesmor - Plan de montage");

using Style = LineControl::Style;

// The property holding the tooltip that a label receives on a pointer move.
constexpr char kTooltipProperty[] = "moveTooltip";

// The drawing: a pyramid seen from the front right, with its king's chamber
// as a dotted box.
constexpr LineDesign kDrawing[] = {
    {1, 2280, 9480, 6600, 5160, Style::Solid, 3},      // left edge of the front face
    {2, 10440, 9480, 6600, 5160, Style::Solid, 3},     // right edge of the front face
    {3, 2280, 9480, 10440, 9480, Style::Solid, 3},     // front base edge
    {8, 10680, 8160, 10440, 9480, Style::Solid, 3},    // right base edge
    {6, 6600, 5160, 10680, 8160, Style::Solid, 3},     // back right edge, the one measured
    {4, 2400, 9360, 4200, 8160, Style::Dash, 3},       // left base edge (hidden)
    {5, 6600, 5160, 4200, 8160, Style::Dash, 3},       // back left edge (hidden)
    {7, 4200, 8160, 10680, 8160, Style::Dash, 3},      // back base edge (hidden)
    {9, 6600, 5160, 6600, 8760, Style::Dash, 1},       // axis
    {10, 6600, 8760, 10560, 8760, Style::Dash, 1},     // half base
    {11, 6600, 5160, 10560, 5160, Style::DashDot, 1},  // total height: top extension
    {22, 10560, 8760, 10560, 5160, Style::DashDot, 1}, // total height: dimension line
    {26, 6600, 5160, 6960, 4800, Style::Solid, 1},     // edge dimension: extension at the apex
    {27, 10680, 8160, 11040, 7800, Style::Solid, 1},   // edge dimension: at the back corner
    {28, 6960, 4800, 11040, 7800, Style::DashDot, 1},  // edge dimension line
    {12, 6120, 7620, 6120, 8820, Style::Dot, 1},       // chamber: front left side
    {13, 6120, 8820, 7080, 8820, Style::Dot, 1},       // chamber: front bottom
    {15, 6120, 7620, 7080, 7620, Style::Dot, 1},       // chamber: front top
    {20, 7080, 7620, 7080, 8820, Style::Dot, 1},       // chamber: front right side
    {17, 6120, 7620, 6360, 7500, Style::Dot, 1},       // chamber: depth, top left
    {16, 7080, 7620, 7320, 7500, Style::Dot, 1},       // chamber: depth, top right
    {24, 6360, 8700, 6120, 8820, Style::Dot, 1},       // chamber: depth, bottom left
    {23, 7320, 8700, 7080, 8820, Style::Dot, 1},       // chamber: depth, bottom right
    {19, 6360, 7500, 7320, 7500, Style::Dot, 1},       // chamber: back top
    {21, 7320, 8700, 6360, 8700, Style::Dot, 1},       // chamber: back bottom
    {14, 6360, 7500, 6360, 8700, Style::Dot, 1},       // chamber: back left side
    {18, 7320, 7500, 7320, 8700, Style::Dot, 1},       // chamber: back right side
};

// Framed texts: the frame and the label inside it (twips of the frame).
struct FrameDesign {
    QString caption;
    double left, top, width, height;
    double labelLeft, labelTop, labelWidth, labelHeight;
};
const FrameDesign kMeasuresFrame{
    QStringLiteral("MESURES DE MISE A L'ECHELLE DE LA PYRAMIDE DE TESMOR:"),
    120,
    120,
    11415,
    3255,
    135,
    360,
    11160,
    2775};
const FrameDesign kLegendFrame{
    QStringLiteral("LEGENDE:"), 120, 3600, 3495, 3375, 120, 360, 3255, 2775};
const FrameDesign kSummaryFrame{
    QStringLiteral("EN RESUME:"), 3840, 3600, 2055, 1935, 120, 240, 1815, 1575};
const FrameDesign kAdviceFrame{
    QStringLiteral("REALISATION:"), 120, 7200, 2535, 1815, 120, 240, 2295, 1455};

// Labels on the drawing.
struct LabelDesign {
    double left, top, width, height;
    bool centred;
    const char *caption;
    const char *tooltip; // given when the pointer moves over the label
};
const LabelDesign kLabel8{
    8520, 4920, 2055, 255, true, "", "Ceci est la hauteur totale de la Zuzezizu une fois fini"};
const LabelDesign kLabel14{8880, 5880, 1215, 255, false, "AT", "Ceci est l'arête du Triangle"};
const LabelDesign kLabel3{
    6720, 6840, 1455, 495, false, "HFT", "Ceci est la hauteur d'une face du Triangle"};
const LabelDesign kLabel7{
    3705,
    8400,
    2415,
    1095,
    true,
    "",
    "Ceci est aussi appeler la chambre du roi (Cliquer ici pour sa fabrication)"};
const LabelDesign kLabel4{
    7800, 8520, 1695, 255, true, "MT", "Ceci est le module du Triangle ou sa demi-base"};
const LabelDesign kLabel9{
    10200, 8400, 255, 255, false, "MT", "Ceci est le module du Triangle ou sa demi-base"};
const LabelDesign kLabel1{
    10200, 8880, 255, 255, false, "MT", "Ceci est le module du Triangle ou sa demi-Base"};
const LabelDesign kLabel5{5400, 9240, 2175, 255, true, "", "Ceci est la base du Triangle"};
const LabelDesign kLabel10{2280, 9600, 8175, 495, true, "", nullptr};

// A frame with its caption on its top border, in its colours.
void styleFrame(QGroupBox *frame, const QString &back, const QString &text)
{
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { background: %1; color: %2; border: 1px solid #a0a0a0;"
                       " margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px;"
                       " padding: 0px 2px; background: %1; }")
            .arg(back, text));
}

// White text on black, with a white round indicator that a black dot fills
// when selected.
const QString kOptionStyle = QStringLiteral(
    "QRadioButton { background: black; color: white; }"
    "QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid #808080;"
    " border-radius: 6px; background: white; }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5,"
    " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 black, stop: 0.45 black, stop: 0.55 white,"
    " stop: 1 white); }");

// A label of the drawing; the window watches the pointer moving over it to
// give it its tooltip.
template <class L> L *drawingLabel(const LabelDesign &d, QWidget *window)
{
    L *label =
        makeLabel<L>(window, QString::fromUtf8(d.caption), {d.left, d.top, d.width, d.height},
                     {.align = (d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop});
    if (d.tooltip) {
        label->setMouseTracking(true);
        label->setProperty(kTooltipProperty, QString::fromUtf8(d.tooltip));
        label->installEventFilter(window);
    }
    return label;
}

} // namespace

void LinedFrame::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    QPainter p(this);
    for (const LineControl *line : lines)
        line->paint(p);
}

Form2::Form2()
{
    buildLayout();
}

Form2::~Form2() = default;

void Form2::buildLayout()
{
    setUpWindow(*this, {.title = QStringLiteral(
                            "Mesures et Plan de Montage de la Zuzezizu Tesmor à l'Echelle"),
                        .icon = Pictures::pyramidIcon(),
                        .width = 11910,
                        .height = 10125,
                        .background = Qt::white,
                        .text = Qt::black});
    setFont(Fonts::sansSerif(8.25));

    auto frame = [this](const FrameDesign &d, QLabel *&label) {
        auto *f = new QGroupBox(d.caption, this);
        f->setFont(Fonts::sansSerif(8.25, true));
        f->setGeometry(Twips::rect(d.left, d.top, d.width, d.height));
        styleFrame(f, QStringLiteral("white"), QStringLiteral("black"));
        label = makeLabel(f, QString(), {d.labelLeft, d.labelTop, d.labelWidth, d.labelHeight});
        return f;
    };
    Frame2 = frame(kMeasuresFrame, Label6);
    Frame1 = frame(kLegendFrame, Label2);
    Frame4 = frame(kSummaryFrame, Label12);
    Frame3 = frame(kAdviceFrame, Label11);

    Label8 = drawingLabel<QLabel>(kLabel8, this);
    Label14 = drawingLabel<QLabel>(kLabel14, this);
    Label3 = drawingLabel<QLabel>(kLabel3, this);
    Label7 = drawingLabel<ClickLabel>(kLabel7, this);
    connect(Label7, &ClickLabel::clicked, this, [this] { Label7_Click(); });
    Label4 = drawingLabel<QLabel>(kLabel4, this);
    Label9 = drawingLabel<QLabel>(kLabel9, this);
    Label1 = drawingLabel<QLabel>(kLabel1, this);
    Label5 = drawingLabel<QLabel>(kLabel5, this);
    Label10 = drawingLabel<QLabel>(kLabel10, this);
    Label10->setFont(Fonts::sansSerif(9.75, true));
    for (auto [label, design] :
         {std::pair{Label8, kLabel8}, std::pair{Label14, kLabel14}, std::pair{Label4, kLabel4},
          std::pair{Label9, kLabel9}, std::pair{Label1, kLabel1}, std::pair{Label5, kLabel5}}) {
        label->setWordWrap(false);
        oneLineLabels_.push_back({label, label->geometry(), design.centred});
    }

    Command1 = makeButton(this, QStringLiteral("&Imprimer "), {10560, 9120, 1215, 375});
    Command2 = makeButton(this, QStringLiteral("&OK"), {10560, 9600, 1215, 375});
    Command2->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The orientation frame, above the drawing, hidden at design.
    Frame5 = new LinedFrame(QStringLiteral("Choisissez d'Abord l'Orientation d'Impression"), this);
    Frame5->setFont(Fonts::sansSerif(9.75, true));
    Frame5->setGeometry(Twips::rect(3480, 4800, 5775, 1695));
    styleFrame(Frame5, QStringLiteral("black"), QStringLiteral("white"));
    Option1[0] = new QRadioButton(QStringLiteral("Imprimer au Format Portrait "), Frame5);
    Option1[0]->setGeometry(Twips::rect(240, 360, 4935, 375));
    Option1[1] = new QRadioButton(QStringLiteral("Imprimer au Format Paysage"), Frame5);
    Option1[1]->setGeometry(Twips::rect(240, 720, 4935, 375));
    for (QRadioButton *o : Option1) {
        o->setFont(Fonts::sansSerif(8.25, true));
        o->setStyleSheet(kOptionStyle);
    }
    Option1[0]->setChecked(true);
    Line[25] = std::make_unique<LineControl>(Frame5, 0.f, 1200.f, 5760.f, 1200.f);
    Line[25]->setBorderColor(QColor(0xC0, 0xC0, 0xC0));
    Frame5->lines.push_back(Line[25].get());
    Command3 = makeButton(Frame5, QStringLiteral("&Ok"), {3600, 1320, 975, 255});
    Command4 = makeButton(Frame5, QStringLiteral("&Annuler"), {4680, 1320, 975, 255});
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Frame5->hide();

    for (const LineDesign &d : kDrawing)
        Line[d.number] = makeLine(this, d);

    centerOnScreen();
}

void Form2::writeTexts(const AssemblyPlanTexts &t)
{
    const std::pair<QLabel *, const QString &> captions[] = {
        {Label6, t.Label6},   {Label5, t.Label5},   {Label3, t.Label3},   {Label4, t.Label4},
        {Label7, t.Label7},   {Label8, t.Label8},   {Label14, t.Label14}, {Label2, t.Label2},
        {Label10, t.Label10}, {Label12, t.Label12}, {Label11, t.Label11}};
    bool changed = false;
    for (const auto &[label, text] : captions)
        changed = setCaption(label, text) || changed;
    if (changed)
        fitOneLineLabels();
}

void Form2::fitOneLineLabels()
{
    // The substituted font is a little wider than the design font.
    for (const OneLineLabel &one : oneLineLabels_) {
        const int width = std::max(one.design.width(), one.label->sizeHint().width());
        QRect place = one.design;
        place.setWidth(width);
        if (one.centred)
            place.moveLeft(one.design.left() - (width - one.design.width()) / 2);
        one.label->setGeometry(place);
    }
}

void Form2::Command1_Click()
{
    Frame5->show();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
}

void Form2::closeOrientationFrame()
{
    Frame5->hide();
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

void Form2::Command4_Click()
{
    closeOrientationFrame();
}

void Form2::Command2_Click()
{
    unloadSelf();
}

void Form2::Command3_Click()
{
    Frame5->hide();
    // The printed image carries no buttons.
    Command1->hide();
    Command2->hide();

    // Each failing step is reported and the next one still runs. The window
    // may go while a message is open (the program ending): then stop there.
    QPointer<Form2> self(this);
    auto report = [] {
        Messages::show(kPrintFailure, kPrintTitle, Messages::Icon::None, Messages::Buttons::Ok);
    };
    Printer &printer = Printer::instance();
    printer.setDocName(kJobName);
    bool oriented = true;
    if (Option1[0]->isChecked())
        oriented = printer.setOrientation(1);
    else if (Option1[1]->isChecked())
        oriented = printer.setOrientation(2);
    if (!oriented) {
        report();
        if (!self)
            return;
    }
    if (!printer.PrintWindowImage(this)) {
        report();
        if (!self)
            return;
    }

    Command1->show();
    Command2->show();
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    unloadSelf();
}

bool Form2::QueryUnload(CloseReason)
{
    const bool chamberWindowShown = anyOfForm7Form8Form9Visible();
    if (!chamberWindowShown)
        MainWindow::restore();
    return true;
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QVariant tooltip = watched->property(kTooltipProperty);
        if (tooltip.isValid())
            static_cast<QWidget *>(watched)->setToolTip(tooltip.toString());
    }
    return ProgramWindow::eventFilter(watched, event);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the default one.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *target = focused ? focused : Command2;
        if (target->isVisible() && target->isEnabled())
            target->click();
        return;
    }
    ProgramWindow::keyPressEvent(event);
}

void Form2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (const auto &l : Line)
        if (l && l.get() != Line[25].get())
            l->paint(p);
}
