#include "pyramid/ui/Form1.h"

#include "platform/SingleInstance.h"
#include "platform/SinglePrecision.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/MeasureValidation.h"
#include "pyramid/MethodChoice.h"
#include "pyramid/ResultCaptions.h"
#include "pyramid/ui/DiagramColours.h"
#include "pyramid/ui/Pictures.h"
#include "settings/MethodKeys.h"
#include "settings/Options.h"
#include "settings/ProgramValues.h"
#include "settings/ui/SaisieDecimale.h"
#include "settings/ui/WindowUtilities.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The result labels' colours, those the diagram draws their elements in.
const QColor kBlue = toQColor(ExplanationDiagram::kBlue);
const QColor kRed = toQColor(ExplanationDiagram::kRed);
const QColor kBrown = toQColor(ExplanationDiagram::kBrown);
const QColor kMagenta = toQColor(ExplanationDiagram::kMagenta);
const QColor kGreen = toQColor(ExplanationDiagram::kGreen);
const QColor kTeal = toQColor(ExplanationDiagram::kTeal);
const QColor kEntryBack(192, 192, 255);

const QString kPrompt = ExplanationDiagram::kPrompt;

// The colour that the kind list's text takes for each kind: that of the
// result label standing for it.
QColor kindColour(MeasureKind kind)
{
    switch (kind) {
    case MeasureKind::KingsChamberHeight:
        return kGreen;
    case MeasureKind::Base:
        return kRed;
    case MeasureKind::Module:
        return kBlue;
    case MeasureKind::PyramidHeight:
        return kTeal;
    }
    // Reached just for a value outside the enumeration; blue is also the colour the list starts
    // with.
    return kBlue;
}

// Matches the kind list's text in the order the window tests it: king's
// chamber height, base, module, pyramid height.
std::optional<MeasureKind> kindOfListText(const QString &text)
{
    return kindFromListText(text);
}

} // namespace

Form1::Form1()
{
    buildLayout();
}

Form1::~Form1() = default;

namespace {

// Layout, in twips: left, top, width, height (0 width: sized to the text).
using Place = Twips::Place;
constexpr Place kClient{0, 0, 8055, 5580};
constexpr Place kLabel9{285, 150, 6915, 255};
constexpr Place kText1{240, 480, 855, 285};
constexpr Place kLabel8{1125, 495, 0, 0};
constexpr Place kCombo1{1800, 480, 6015, 315};
constexpr Place kLabel1{285, 1110, 0, 0};
constexpr Place kLabel2{240, 1440, 4695, 495};
constexpr Place kLabel3{240, 1920, 4695, 495};
constexpr Place kLabel11{240, 2400, 4815, 375};
constexpr Place kLabel4{240, 2880, 4575, 495};
constexpr Place kLabel6{240, 3360, 4815, 495};
// Wide enough for the queen's chamber at the largest base ("106,40 * 116,80
// * 75,42 Cms") on one line.
constexpr Place kLabel10{240, 3840, 4980, 375};
constexpr Place kLabel5{240, 4320, 4815, 375};
// Centred under the apex, clear of the result labels on its left, and tall
// enough for the longest explanation.
constexpr Place kLabel7{5280, 3480, 2160, 1215};
constexpr Place kCommand1{120, 4920, 1695, 495};
constexpr Place kCommand4{2160, 4920, 1695, 495};
constexpr Place kCommand2{4200, 4920, 1695, 495};
constexpr Place kCommand3{6240, 4920, 1695, 495};
// The moon picture and its menu.
constexpr Place kImage1{7440, 1440, 255, 255};
constexpr Place kCommand5{5400, 1680, 2055, 255};
constexpr Place kCommand6{5400, 1920, 2055, 255};
constexpr Place kCommand7{5400, 2160, 2055, 255};
constexpr Place kCommand12{5400, 2400, 2055, 255};
constexpr Place kCommand9{5400, 2640, 2055, 255};
constexpr Place kCommand8{2880, 2160, 2535, 255};
// The method frame, and what it holds in twips of the frame. The options
// reach to 60 twips from each side of the frame, so that the common
// method's caption shows whole beside the option's circle.
constexpr Place kFrame1{2040, 1920, 3735, 1455};
constexpr Place kOption1{60, 360, 3615, 255};
constexpr Place kOption2{60, 720, 3615, 255};
constexpr Place kCommand10{1680, 1080, 975, 255};
constexpr Place kCommand11{2760, 1080, 855, 255};

// The rules: the diagram's face triangle with its axis and its chamber seen
// from the front (shown with an explanation), the box around the results
// and the box around the input row.
constexpr LineDesign kLines[] = {
    {1, 5280, 3360, 6360, 1320, LineControl::Style::Solid, 3}, // face: left edge
    {2, 7320, 3360, 6360, 1320, LineControl::Style::Solid, 3}, // face: right edge
    {3, 5280, 3360, 7320, 3360, LineControl::Style::Solid, 3}, // face: base
    {4, 6360, 3360, 6360, 1320, LineControl::Style::Solid, 3}, // axis
    {5, 5880, 3360, 5880, 3000, LineControl::Style::Solid, 3}, // chamber: left side
    {6, 6600, 3360, 6600, 3000, LineControl::Style::Solid, 3}, // chamber: right side
    {7, 6600, 3000, 5880, 3000, LineControl::Style::Solid, 3}, // chamber: top
    // The header rule runs from the right edge leftwards to just after the
    // header's text.
    {11, 7920, 1200, 2160, 1200}, // results: header rule
    {12, 120, 1200, 240, 1200},   // results: top, left of the header
    {8, 120, 1200, 120, 4800},    // results: left side
    {9, 120, 4800, 7920, 4800},   // results: bottom
    {10, 7920, 4800, 7920, 1200}, // results: right side
    {13, 120, 60, 7920, 60},      // input row: top
    {14, 7920, 60, 7920, 900},    // input row: right side
    {15, 7920, 900, 120, 900},    // input row: bottom
    {16, 120, 900, 120, 60},      // input row: left side
    {17, 240, 420, 7800, 420},    // input row: inner rule
};

} // namespace

void Form1::buildLayout()
{
    setUpWindow(*this, {.title = QStringLiteral("Module de Calcul et de Mise à l'Echelle Pour la "
                                                "Conception de la Zuzezizu Tesmor"),
                        .icon = Pictures::pyramidIcon(),
                        .width = kClient.width,
                        .height = kClient.height,
                        .background = Qt::white,
                        .kind = WindowKind::Main});

    const QFont bold = Fonts::sansSerif(8.25, true);
    Label9 = makeLabel<ClickLabel>(this,
                                   QStringLiteral("Entrer un chiffre en cms, sélectionner le "
                                                  "module de calcul et appuyer sur Calcul:"),
                                   kLabel9, {.font = bold, .wrap = false});

    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setFont(Fonts::sansSerif(9.75, true));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(6);
    Text1->setGeometry(Twips::rect(kText1));
    setBackColor(Text1, kEntryBack);
    Text1->installEventFilter(this);
    SaisieDecimale::attach(Text1);

    Label8 = makeLabel<ClickLabel>(this, QStringLiteral("Cms."), kLabel8,
                                   {.font = Fonts::sansSerif(9.75, true)});

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(Fonts::sansSerif(8.25, true));
    Combo1->setGeometry(Twips::rect(kCombo1));
    setBackColor(Combo1, kEntryBack);
    setForeColor(Combo1, kBlue);
    Combo1->setEditText(kindListText(MeasureKind::Module));
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    Label1 = makeLabel<ClickLabel>(this, QStringLiteral("Résultats des calculs:"), kLabel1,
                                   {.font = bold});

    auto result = [this](const QString &text, const Place &place, const QColor &colour) {
        auto *lab = makeLabel<ClickLabel>(this, text, place,
                                          {.font = Fonts::sansSerif(9.75), .colour = colour});
        lab->setEnabled(false);
        return lab;
    };
    const ResultCaptions::Captions titles = ResultCaptions::designTitles();
    Label2 = result(titles.Label2, kLabel2, kBlue);
    Label3 = result(titles.Label3, kLabel3, kRed);
    Label11 = result(titles.Label11, kLabel11, kBrown);
    Label4 = result(titles.Label4, kLabel4, kMagenta);
    Label6 = result(titles.Label6, kLabel6, kGreen);
    Label10 = result(titles.Label10, kLabel10, kGreen);
    Label5 = result(titles.Label5, kLabel5, kTeal);

    Label7 =
        makeLabel<ClickLabel>(this, QString(), kLabel7, {.align = Qt::AlignHCenter | Qt::AlignTop});

    const ButtonLook command{.font = Fonts::sansSerif(12, true)};
    Command1 = makeButton(this, QStringLiteral("Calcul"), kCommand1, command);
    setDefaultButton(Command1);
    Command4 =
        makeButton(this, QStringLiteral("Affiché le Plan de Montage"), kCommand4, {.font = bold});
    Command4->setEnabled(false);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Command2 = makeButton(this, QStringLiteral("Reset"), kCommand2, command);
    Command2->setEnabled(false);
    Command3 = makeButton(this, QStringLiteral("Quitter"), kCommand3, command);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // The moon picture and its menu, closed at design.
    Image1 =
        makePicture<ClickLabel>(this, Pictures::smallMoon(Twips::rect(kImage1).size()), kImage1);
    Image1->setToolTip(
        QStringLiteral("Cliquer sur la Lune pour lancer le programme Vorna 2009 ou avoir plus de "
                       "renseignements sur les phases de la Lune."));
    Command5 = makeButton(this, QStringLiteral("Vorna 2009"), kCommand5);
    Command6 = makeButton(this, QStringLiteral("Aide Sur La Lune"), kCommand6);
    Command7 = makeButton(this, QStringLiteral("Positionner la Zuzezizu"), kCommand7);
    Command12 = makeButton(this, QStringLiteral("Options Méthode de Calcul"), kCommand12);
    Command9 = makeButton(this, QStringLiteral("A Propos de l'Application"), kCommand9);
    Command8 = makeButton(this, QStringLiteral("Positionner la Zuzezizu \"Schéma\""), kCommand8);
    for (GraphicButton *b : menuButtons()) {
        b->hide();
        connect(b, &GraphicButton::mouseMoved, b, [b] { b->setFocus(); });
    }
    connectMenu();

    // The method frame, hidden at design.
    Frame1 = new QGroupBox(QStringLiteral("Choix de la Méthode de Calcul"), this);
    Frame1->setGeometry(Twips::rect(kFrame1));
    Frame1->setFont(Fonts::sansSerif(8.25, true));
    setBackColor(Frame1, QColor(128, 127, 255));
    setForeColor(Frame1, Qt::white);
    Option1 = new QRadioButton(QStringLiteral("Méthode de Calcul Warin"), Frame1);
    Option1->setGeometry(Twips::rect(kOption1));
    Option2 =
        new QRadioButton(QStringLiteral("Autre Méthode de Calcul (La Plus Courante)"), Frame1);
    Option2->setGeometry(Twips::rect(kOption2));
    for (QRadioButton *o : {Option1, Option2}) {
        setBackColor(o, QColor(250, 212, 173));
        setForeColor(o, Qt::black);
        o->setFont(Fonts::sansSerif(8.25, false)); // only the caption is bold
    }
    Option1->setChecked(true);
    Command10 = makeButton(Frame1, QStringLiteral("Annuler"), kCommand10, {.font = bold});
    Command11 = makeButton(Frame1, QStringLiteral("OK"), kCommand11, {.font = bold});
    Frame1->hide();

    // The diagram's chamber and the input row's inner rule are hidden at
    // design.
    for (const LineDesign &d : kLines)
        Line[d.number] = makeLine(this, d);
    for (int n : {5, 6, 7}) {
        Line[n]->setBorderColor(kGreen);
        Line[n]->setVisible(false);
    }
    Line[17]->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connectDiagram();

    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label7, Label8, Label9})
        w->installEventFilter(this);
    connect(Image1, &ClickLabel::clicked, this, [this] {
        if (Command5->isHidden())
            showMenu();
        else
            hideMenu();
    });
}

std::array<GraphicButton *, 6> Form1::menuButtons() const
{
    return {Command5, Command6, Command7, Command8, Command9, Command12};
}

void Form1::hideMenu()
{
    for (GraphicButton *b : menuButtons())
        b->hide();
}

// Changes the texts alone; enabling the labels is left to the caller.
void Form1::showCaptions(const ResultCaptions::Captions &captions)
{
    Label2->setText(captions.Label2);
    Label3->setText(captions.Label3);
    Label4->setText(captions.Label4);
    Label5->setText(captions.Label5);
    Label6->setText(captions.Label6);
    Label11->setText(captions.Label11);
    Label10->setText(captions.Label10);
}

void Form1::showMenu()
{
    for (GraphicButton *b : menuButtons())
        b->show();
}

// Prepares the window for use. The check for another copy comes first, so that a second copy
// leaves before it removes files, reads the method or starts timers.
void Form1::Load()
{
    if (SingleInstance::anotherCopyWasRunning()) {
        WindowRegistry::instance().endProgram();
        return;
    }
    Options::removeInterruptedWrites();
    centerOnScreen();
    MettreAuPremierPlan(this);
    // Entries follow the order of kKindsInListOrder, which makes index 0 below the module.
    for (MeasureKind kind : kKindsInListOrder)
        Combo1->addItem(kindListText(kind));
    Combo1->setCurrentIndex(0);
    Combo1->setEditText(kindListText(MeasureKind::Module));

    activateWindow();
    Text1->setFocus();
    // Selects the starting "1", so the first digit typed replaces it.
    Text1->setSelection(0, 1);

    // Without a choice the options keep their starting state, Warin checked.
    if (const std::optional<MethodKeys::Choice> choice = MethodKeys::atStart())
        showMethodChoice(*choice);
    applyMethodHeader();
    Timer1->start();
    Timer2->start();
}

// Closing this window takes the same way out as Quitter.
void Form1::Unload()
{
    WindowRegistry::instance().endProgram();
}

void Form1::Command3_Click()
{
    WindowRegistry::instance().endProgram();
}

// Sets the header and refits the rule beside it. adjustSize must run before the width is read, or
// the rule would follow the old text. The label starts at 285, so a width of 1500 twips ends at
// 1785 and the rule at 1800, just clear of it.
void Form1::setHeader(const QString &text)
{
    Label1->setText(text);
    Label1->adjustSize();
    Line[11]->setX2(SinglePrecision::narrow(Twips::fromPixels(Label1->width()) + 300));
}

// When no method is found, the present text goes through setHeader again, which still fits the
// rule to it.
void Form1::applyMethodHeader()
{
    const std::optional<CalculationMethod> method = MethodKeys::forHeader();
    setHeader(method ? methodHeader(*method) : Label1->text());
}

// Gives the list the colour of the matching result, for instance red for the base as in Label3,
// and moves on to the measure. A text that is no kind changes neither colour nor focus.
void Form1::Combo1_Click()
{
    hideMenu();
    const auto kind = kindOfListText(Combo1->currentText());
    if (!kind)
        return;
    setForeColor(Combo1, kindColour(*kind));
    Text1->setFocus();
    Text1->setSelection(0, 6);
}

// Leaves the refused text in place but selected, so it can be corrected or typed over at once.
void Form1::refuseMeasure(const QString &message)
{
    Messages::show(message, kCalculatorTitle, Messages::Icon::Critical);
    Text1->setFocus();
    Text1->setSelection(0, 6);
}

// Checks the measure before the kind, so with both wrong the message is about the measure. The
// early returns before the calculation leave earlier results and the state of the buttons
// untouched.
void Form1::Command1_Click()
{
    hideMenu();
    const QString t = Text1->text();
    const MeasureRefusal refusal = validateMeasure(t);
    if (refusal != MeasureRefusal::None) {
        refuseMeasure(refusalMessage(refusal));
        return;
    }
    // The edit field can differ from the four texts, since the Delete key is let through by
    // eventFilter.
    const auto kind = kindOfListText(Combo1->currentText());
    if (!kind) {
        // A kind text that none of the four is: refused like a bad measure,
        // with the focus back in the list; nothing is computed or enabled.
        Messages::show(kUnknownKindMessage, kCalculatorTitle, Messages::Icon::Critical);
        Combo1->setFocus();
        return;
    }

    // The header names the method the calculation used, also when neither
    // flag reads as 1 and the calculation falls back on the Warin method.
    const CalculationMethod method = MethodKeys::forCalculation();
    Resultats = calculateScale(t, *kind, method);
    // Published before the limit test, so a measure over the limit replaces the earlier values
    // too.
    ProgramValues::BaseTriangle = Resultats.BaseTriangle;
    ProgramValues::HauteurChambreRoi = Resultats.HauteurChambreRoi;
    ProgramValues::HauteurChambreReine = Resultats.HauteurChambreReine;

    // A module of 401 gives a base of 802,00 and stops here. The measure goes back to "1" while
    // the kind stays, and the input remains open for another try.
    if (Resultats.limitFires) {
        Messages::show(kLimitMessage, kCalculatorTitle, Messages::Icon::Exclamation);
        Text1->setFocus();
        Text1->setText(QStringLiteral("1"));
        Text1->setSelection(0, 1);
        return;
    }

    showCaptions(ResultCaptions::fromResults(Resultats));
    // Locks the measure, the kind and Calcul, so the captions keep matching the input shown beside
    // them. Reset becomes available at the same moment.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command4->setEnabled(true);
    Text1->setEnabled(false);
    Combo1->setEnabled(false);

    for (ClickLabel *l : {Label2, Label3, Label4, Label5, Label6, Label10, Label11})
        l->setEnabled(true);
    Label7->setText(kPrompt);
    const bool warin = method == CalculationMethod::Warin;
    // This header is longer than the one at start; setHeader shortens the rule to make room.
    setHeader(
        warin ? QStringLiteral("Résultats des calculs méthode de calcul employée: (Méthode Warin)")
              : QStringLiteral("Résultats des calculs méthode de calcul employée: (Méthode la "
                               "Plus Courante)"));
}

// Watches the entry controls and some labels for the window. Apart from the refused keys, events
// are passed on, so the controls keep their normal behaviour.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Text1 is filtered before Combo1 exists, so an event can arrive while the pointer is still
    // null.
    const bool inCombo = Combo1 && (watched == Combo1 || watched == Combo1->lineEdit());
    if (inCombo && event->type() == QEvent::FocusIn) {
        hideMenu();
    } else if (inCombo && event->type() == QEvent::KeyPress) {
        // No character can be typed into the list's edit field; keys without
        // a character (arrows, Delete) keep their effect.
        auto *key = static_cast<QKeyEvent *>(event);
        // Arrows carry no text and pass by the first test. Delete, Return, Enter, Escape and the
        // tab keys can carry a control character, so they are named one by one. Backspace carries
        // one too and is not named, so it is refused.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Delete &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
            key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab &&
            key->key() != Qt::Key_Backtab) {
            Messages::beep();
            // Returning true ends the event here, before the edit field can insert the character.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (watched == Text1 || watched == Label1 || watched == Label7 || watched == Label8 ||
                watched == Label9)) {
        hideMenu();
    }
    // The menu has been closed by now, but the click or focus change still reaches its control.
    return ProgramWindow::eventFilter(watched, event);
}

// Covers releases that reach the window itself, such as those on its bare background.
void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    hideMenu();
    ProgramWindow::mouseReleaseEvent(event);
}

// Paints the background first and the rules over it. Child widgets are drawn after their parent,
// so labels and buttons lie above both.
void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Pictures::mainBackground(size()));
    p.setRenderHint(QPainter::Antialiasing, false);
    // buildLayout numbers its lines from 1, so a slot may hold no line and is tested before use.
    for (const auto &l : Line)
        if (l)
            l->paint(p);
}
