#include "moon/ui/PosLune.h"

#include "moon/MonthPhases.h"
#include "moon/MoonMessages.h"
#include "moon/MoonProgramValues.h"
#include "moon/MoonReport.h"
#include "moon/YearTableFiles.h"
#include "moon/ui/About.h"
#include "moon/ui/CaptionLabel.h"
#include "moon/ui/MoonColours.h"
#include "moon/ui/MoonPictures.h"
#include "platform/SingleInstance.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/MainWindow.h"
#include "settings/ProgramFolder.h"
#include "settings/ui/WindowUtilities.h"

#include <QDesktopServices>
#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <algorithm>

using ModulePosLune::valeurs;

namespace {

const QString kTempsReelArrete = QStringLiteral("Stopé le Calcul en Temps Réel");
const QString kTempsReel = QStringLiteral("Calcul en Temps Réel");

// Layout, in twips: left, top, width, height (0 width: sized to the text).
using Place = Twips::Place;
constexpr Place kClient{0, 0, 8085, 5955};
constexpr Place kReport[9] = {
    {120, 120, 0, 0},  {120, 360, 0, 0},  {150, 630, 0, 0},  {150, 885, 0, 0},   {150, 1140, 0, 0},
    {5040, 180, 0, 0}, {5040, 480, 0, 0}, {5040, 720, 0, 0}, {5040, 1005, 0, 0},
};
constexpr Place kLabel17{6600, 3960, 375, 255};
constexpr Place kLabel18{5640, 3960, 735, 255};
constexpr Place kLabel20{360, 1680, 0, 0};
constexpr Place kLabel19{240, 1920, 4695, 2415};
constexpr Place kShape1{120, 1800, 4815, 2775};
constexpr Place kShape2{120, 4920, 3855, 855};
constexpr double kShapeRadius = 150; // the frames' corners, in twips
constexpr Place kLabel16{240, 4800, 855, 255};
constexpr Place kTitles[6] = {
    {240, 5040, 495, 255},  {960, 5040, 495, 255},  {1680, 5040, 615, 255},
    {2520, 5040, 375, 255}, {3000, 5040, 375, 255}, {3480, 5040, 375, 255},
};
constexpr Place kDate[3] = {{240, 5280, 525, 285}, {960, 5280, 525, 285}, {1680, 5280, 525, 285}};
constexpr Place kHeure[3] = {
    {2520, 5280, 345, 285}, {3000, 5280, 345, 285}, {3480, 5280, 345, 285}};
constexpr Place kCommand1{5040, 5160, 2835, 300};
constexpr Place kCommand2{6480, 3720, 1395, 300};
constexpr Place kCommand3{5040, 4800, 2835, 300};
constexpr Place kCommand4{5040, 3720, 1395, 300};
constexpr Place kCommand5{5040, 5520, 2835, 300};
constexpr Place kCommand6{5040, 4440, 2835, 300};
constexpr Place kCommand7{6240, 3720, 1395, 300};
constexpr Place kCommand8{6240, 4080, 1395, 300};
constexpr Place kCommand9{5040, 4080, 2835, 300};
constexpr Place kCommand10{6585, 4440, 1035, 300};
// Reaches from 120 to 7935 across and from 120 to 4785 down, so the places of Command7, Command8
// and Command10 lie inside it and those buttons have to be stacked above the table.
constexpr Place kRichTextBox1{120, 120, 7815, 4665};

using namespace MoonColours;

// A caption that follows its text, for the labels sized to their text.
void setAutoSized(CaptionLabel *label, const QString &caption)
{
    if (label->SetCaption(caption))
        label->adjustSize();
}

// Whether a repaint reaches the outline of a rounded frame: a changed box or
// caption inside the frame, clear of its edges and of its corners' curves,
// leaves every pixel of the outline as it was, so the outline is not stroked
// again (an antialiased curve costs more than the caption it lies around).
bool reachesOutline(const QRegion &dirty, const Place &shape)
{
    const QRect frame = Twips::rect(shape);
    constexpr int pen = 3; // the antialiased stroke's reach either side of its line
    const int corner = Twips::toPixels(kShapeRadius) + pen;
    // The frame without its top and bottom bands, each as high as a corner; the next rectangle
    // leaves out the side bands instead. A rectangle wholly inside either one touches neither edge
    // nor curve. One that fits in neither is counted as reaching the outline, which at worst costs
    // a needless stroke.
    const QRect across = frame.adjusted(pen, corner, -pen, -corner);
    const QRect down = frame.adjusted(corner, pen, -corner, -pen);
    const QRect reach = frame.adjusted(-pen, -pen, pen, pen);
    // Each rectangle is tested by itself: the bounding box of several small changes could touch
    // the outline when none of them does.
    for (const QRect &r : dirty)
        if (r.intersects(reach) && !across.contains(r) && !down.contains(r))
            return true;
    return false;
}

// Where the moon's figures are drawn, in pixels: the disc's square and its
// margin.
QRect moonArea()
{
    using namespace PhaseDrawing;
    // The two extra pixels leave room for the pen and for antialiasing. dessine_lune invalidates
    // this area and paintEvent tests against it, so a figure drawn outside it would not be
    // refreshed reliably.
    return Twips::rect(X0 - Marge, Y0 - Marge, S + 2 * Marge, S + 2 * Marge).adjusted(-2, -2, 2, 2);
}

PosLune::FolderOpener &folderOpener()
{
    // Created on first use and shared by the whole program. It stays empty until setFolderOpener
    // fills it, and calling an empty std::function throws, so it has to be tested before a call.
    static PosLune::FolderOpener opener;
    return opener;
}

bool openOnDesktop(const QString &path)
{
    // fromLocalFile builds a file URL from the path, so that spaces or a drive letter in it are
    // not misread as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

PosLune::PosLune()
{
    setUpWindow(*this, {.title = QStringLiteral("Vorna 2009 'Position Géocentrique de la Lune...'"),
                        .icon = MoonPictures::moonIcon(),
                        .width = kClient.width,
                        .height = kClient.height,
                        .background = Qt::black,
                        .kind = WindowKind::Main});
    setFont(Fonts::sansSerif(9.75));
    // Creates the controls and timers that the other methods use without a null check, so it has
    // to come before anything that can reach them.
    buildLayout();
    centerOnScreen();
}

PosLune::~PosLune() = default;

void PosLune::buildLayout()
{
    CaptionLabel **report[9] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                &Label6, &Label7, &Label8, &Label9};
    // The one-line labels sit on the middle of their height, as labels do.
    const Qt::Alignment middle = Qt::AlignLeft | Qt::AlignVCenter;
    const LabelLook info{.align = middle, .wrap = false, .colour = kBleu};
    for (int i = 0; i < 9; ++i)
        *report[i] = makeLabel<CaptionLabel>(this, QStringLiteral("Info"), kReport[i], info);
    Label17 = makeLabel<CaptionLabel>(this, QString(), kLabel17, info);
    Label17->hide();
    Label18 = makeLabel<CaptionLabel>(this, QString(), kLabel18, info);
    Label18->hide();

    Label20 = makeLabel<CaptionLabel>(this, QStringLiteral("Label20"), kLabel20,
                                      {.font = Fonts::sansSerif(9.75),
                                       .align = middle,
                                       .colour = kJaune,
                                       .background = Qt::black});
    Label19 = makeLabel<CaptionLabel>(this, QString(), kLabel19, {.colour = kVertClair});

    Label16 = makeLabel<CaptionLabel>(this, QStringLiteral("Heure TU"), kLabel16,
                                      {.font = Fonts::sansSerif(8.25, true),
                                       .align = middle,
                                       .wrap = false,
                                       .colour = kBlanc,
                                       .background = Qt::black});
    const QString titles[6] = {QStringLiteral("Jour"),   QStringLiteral("Mois"),
                               QStringLiteral("Années"), QStringLiteral("H"),
                               QStringLiteral("M"),      QStringLiteral("S")};
    CaptionLabel **titleLabels[6] = {&Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
    for (int i = 0; i < 6; ++i)
        *titleLabels[i] = makeLabel<CaptionLabel>(
            this, titles[i], kTitles[i],
            {.align = Qt::AlignHCenter | Qt::AlignTop, .wrap = false, .colour = kBlanc});

    const int dateLengths[3] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        Date[i] = new QLineEdit(this);
        Date[i]->setGeometry(Twips::rect(kDate[i]));
        Date[i]->setMaxLength(dateLengths[i]);
        Heure[i] = new QLineEdit(this);
        Heure[i]->setGeometry(Twips::rect(kHeure[i]));
        Heure[i]->setMaxLength(2);
    }
    for (QLineEdit *box : {Date[0], Date[1], Date[2], Heure[0], Heure[1], Heure[2]}) {
        box->setFont(Fonts::sansSerif(8.25));
        box->setTextMargins(0, 0, 0, 0);
        // Typed digits only: no menu to paste from, no pasting or dropping
        // (the event filter), and whatever else inserts text is undone
        // unless it is digits.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
        box->installEventFilter(this);
    }
    for (QLineEdit *box : Date)
        connect(box, &QLineEdit::textChanged, this, [this] { Date_Change(); });
    for (QLineEdit *box : Heure)
        connect(box, &QLineEdit::textChanged, this, [this] { Heure_Change(); });

    Command4 = makeButton(this, QStringLiteral("A Propos"), kCommand4);
    Command2 = makeButton(this, QStringLiteral("Quitter"), kCommand2);
    Command9 = makeButton(this, QStringLiteral("Ouvrir le Répertoire Ephémérides"), kCommand9);
    Command6 = makeButton(this, kTempsReelArrete, kCommand6);
    Command3 = makeButton(this, QStringLiteral("Calculer la Date Précise Sélectionner"), kCommand3);
    Command3->setEnabled(false);
    Command1 = makeButton(this, QStringLiteral("Ephémérides de l'Année Sélectionner"), kCommand1);
    Command1->setEnabled(false);
    Command5 = makeButton(this, QStringLiteral("Ephémérides d'un Mois Sélectionner"), kCommand5);
    Command5->setEnabled(false);
    setDefaultButton(Command6);

    // The year table lies above every control but its own three buttons.
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setGeometry(Twips::rect(kRichTextBox1));
    RichTextBox1->setFont(Fonts::sansSerif(8.25));
    RichTextBox1->setTabStopDistance(Twips::toPixels(720)); // half an inch
    // Tab moves the focus on, as from every other control; the table's tabs
    // are the build's.
    RichTextBox1->setTabChangesFocus(true);
    RichTextBox1->hide();
    Command7 = makeButton(this, QStringLiteral("Imprimer"), kCommand7,
                          {.font = Fonts::sansSerif(9.75), .face = kVertBouton});
    Command7->hide();
    Command8 = makeButton(this, QStringLiteral("Sauvegarder"), kCommand8,
                          {.font = Fonts::sansSerif(9.75), .face = kVertBouton});
    Command8->hide();
    Command10 = makeButton(this, QStringLiteral("&Fermer"), kCommand10,
                           {.font = Fonts::sansSerif(9.75), .face = kRougeBouton});
    Command10->hide();

    // Tab: the date, the time, the commands of the typed instant, the others
    // upwards, then the year table and its buttons.
    QWidget *const tabOrder[] = {Date[0],  Date[1],      Date[2],  Heure[0], Heure[1], Heure[2],
                                 Command3, Command1,     Command5, Command6, Command9, Command4,
                                 Command2, RichTextBox1, Command7, Command8, Command10};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Command1, &QPushButton::clicked, this, &PosLune::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PosLune::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PosLune::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &PosLune::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &PosLune::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &PosLune::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &PosLune::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &PosLune::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &PosLune::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &PosLune::Command10_Click);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &PosLune::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &PosLune::Timer2_Timer);
    Timer1->start();
    Timer2->start();
}

// ---------------------------------------------------------------- opening

void PosLune::Load()
{
    if (SingleInstance::anotherCopyWasRunning()) {
        WindowRegistry::instance().endProgram();
        return;
    }
    YearTableFiles::removeInterruptedSaves(programFolder());
    RetireMenuFermer(this);
    MettreAuPremierPlan(this);

    position_lune();
    dessine_lune(valeurs().phase_pourcent / 100);
    ecritCases();
    setCasesEnabled(false);
    position_lune();
    dessine_lune(valeurs().phase_pourcent / 100);
    ecritCases();
    setCasesEnabled(false);
    Command6->setText(kTempsReelArrete);
    Command5->setEnabled(false);
    Lune();
}

bool PosLune::QueryUnload(CloseReason)
{
    ++buildGeneration_; // a year table being built stops
    MainWindow::restore();
    return true;
}

void PosLune::Unload()
{
    // The timers stop with the window.
    Timer1->stop();
    Timer2->stop();
}

void PosLune::Command2_Click()
{
    unloadSelf();
}

void PosLune::Command4_Click()
{
    About &box = Windows::get<About>();
    box.show();
    // show() does nothing for a box that is already open, perhaps behind this window; raise()
    // brings it to the front.
    box.raise();
}

// ---------------------------------------------------------------- engine

void PosLune::position_lune()
{
    // The texts are gathered in both modes; the Timer1 flag passed below decides whether the clock
    // or these texts give the instant.
    ModulePosLune::DateHeureTexts boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.date[i] = Date[i]->text();
        boxes.heure[i] = Heure[i]->text();
    }
    auto &v = valeurs();
    ModulePosLune::lit_date_heure(Timer1->isActive(), ModulePosLune::horloge(), boxes,
                                  v.temps_systeme, v.instant);
    // Two runs on one instant agree to the bit: the engine runs and the
    // captions are written again only for another instant (nothing else
    // writes these labels).
    if (run_.update(v.instant, [&] { return ModulePosLune::position_lune(v.instant); })) {
        const ModulePosLune::MoonReport &r = run_.result().report;
        setAutoSized(Label9, r.Label9);
        setAutoSized(Label1, r.Label1);
        setAutoSized(Label2, r.Label2);
        setAutoSized(Label3, r.Label3);
        setAutoSized(Label4, r.Label4);
        setAutoSized(Label5, r.Label5);
        setAutoSized(Label6, r.Label6);
        setAutoSized(Label7, r.Label7);
        setAutoSized(Label8, r.Label8);
        // Label17 and Label18 are hidden and have a fixed size, so they get their captions without
        // being resized.
        Label17->SetCaption(r.Label17);
        Label18->SetCaption(r.Label18);
    }
    const ModulePosLune::MoonEngineRun &run = run_.result();
    // Done on every call, also when the run was kept, so that valeurs() always matches the result
    // dessine_lune is about to use.
    v.phase_pourcent = run.position.phase_pourcent;
    v.sens_elongation = run.position.sens_elongation;
}

void PosLune::dessine_lune(double partie_illuminee)
{
    // Takes a fraction, so callers divide the percentage by 100: 25 per cent arrives as 0.25.
    PhaseDrawing::Picture picture =
        PhaseDrawing::dessine_lune(partie_illuminee, valeurs().sens_elongation);
    // The same picture (the clock has not moved to the next second) is
    // already on show.
    if (picture == phase_)
        return;
    // Stored before the update call, which only schedules a repaint; paintEvent reads phase_
    // later.
    phase_ = std::move(picture);
    update(moonArea());
}

void PosLune::paintEvent(QPaintEvent *event)
{
    // A caption that changes repaints the window beneath it, since the
    // labels are transparent: only what lies under the changed part is
    // drawn again.
    const QRegion &dirty = event->region();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A frame's one-pixel outline runs along the inside of its bounds, on
    // the centres of its edge pixels: the straight parts are whole white
    // pixels, and nothing of it lies outside the frame (the year table,
    // which starts where the month list's frame starts, covers its left
    // edge entirely).
    QPen pen(Qt::white);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double radius = kShapeRadius / Twips::kPerPixel;
    for (const Place &shape : {kShape1, kShape2})
        if (reachesOutline(dirty, shape))
            p.drawRoundedRect(QRectF(Twips::rect(shape)).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                              radius);
    p.scale(1.0 / Twips::kPerPixel, 1.0 / Twips::kPerPixel);

    if (!dirty.intersects(moonArea()))
        return;

    for (const PhaseDrawing::Figure &f : phase_.figures) {
        const QColor outline(f.outline.r, f.outline.g, f.outline.b);
        QPen line(outline);
        line.setCosmetic(true);
        p.setPen(line);
        p.setBrush(f.filled ? QBrush(QColor(f.fill.r, f.fill.g, f.fill.b)) : QBrush(Qt::NoBrush));
        if (f.kind == PhaseDrawing::Figure::Kind::Box) {
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(QPointF(f.x1, f.y1), QPointF(f.x2, f.y2)));
        } else {
            p.drawEllipse(QPointF(f.x1, f.y1), f.x2, f.y2);
        }
    }
}

void PosLune::Timer1_Timer()
{
    position_lune();
    dessine_lune(valeurs().phase_pourcent / 100);
    // Last, because each write runs a change rule that stores values back into the shared instant,
    // which the engine has by then already used.
    ecritCases();
}

void PosLune::Command6_Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    // Read after the flip, so this is the new mode: true means the clock has just been started.
    const bool tempsReel = Timer1->isActive();
    if (tempsReel) {
        Command6->setText(kTempsReelArrete);
        setCasesEnabled(false);
    } else {
        Command6->setText(kTempsReel);
        // Leaves the last instant in the boxes as the starting point for typing.
        ecritCases();
        setCasesEnabled(true);
    }
    // With Timer1 running, position_lune would ignore a typed instant, so these commands are
    // available only while it is stopped.
    Command5->setEnabled(!tempsReel);
    Command1->setEnabled(!tempsReel);
    Command3->setEnabled(!tempsReel);
    hideYearTable(false);
    // Restarted in both modes; the list is rebuilt at the next tick that finds the system's month
    // and year on show.
    Timer2->start();
}

// ---------------------------------------------------------------- month list

void PosLune::Lune()
{
    auto &m = valeurs().instant;
    m.annee_calcul = boxNumber(Date[2]);
    // The header uses the month already in the instant, read before the box's value replaces it
    // below.
    const double moisAppel = m.mois_calcul;
    // Only a whole month from 1 to 12 gets a header: 7 passes, but 7.5 is cut to 7 and differs.
    // The range is tested first, so the cast cannot overflow. Otherwise, or when monthHeader
    // returns nothing, Label20 keeps its old text.
    if (moisAppel >= 1 && moisAppel <= 12 && moisAppel == static_cast<int>(moisAppel)) {
        if (auto header =
                Phases::monthHeader(static_cast<int>(moisAppel), static_cast<int>(m.annee_calcul)))
            setAutoSized(Label20, *header);
    }
    const int mois = boxNumber(Date[1]);
    const int annee = boxNumber(Date[2]);
    m.mois_calcul = mois;
    m.annee_calcul = annee;
    const Phases::MonthList list = Phases::monthList(mois, annee);
    List1 = list.selection.candidates.texts();
    // Appends to what is there, so a caller must empty Label19 first or the old list stays above
    // the new one. Load need not, since the label starts out empty.
    Label19->SetCaption(Label19->Caption() + list.text);
}

void PosLune::Timer2_Timer()
{
    const auto &v = valeurs();
    // The year comes from the instant and the month from its box, where "03" reads as 3. Until
    // both match the system time that position_lune last stored, the timer keeps polling.
    if (v.instant.annee_calcul == v.temps_systeme.wYear &&
        boxNumber(Date[1]) == v.temps_systeme.wMonth) {
        Label19->SetCaption(QString());
        Lune();
        // One fill is enough; Command5_Click and Command6_Click start the timer again.
        Timer2->stop();
    }
}

// ---------------------------------------------------------------- folder of tables

void PosLune::setFolderOpener(FolderOpener opener)
{
    // Takes effect at the next click, as Command9_Click looks the opener up each time.
    folderOpener() = std::move(opener);
}

void PosLune::Command9_Click()
{
    const QString dossier = dossierEphemerides();
    // The first ordinary file: no folder, no hidden or system file.
    const bool holdsFile = !QDir(dossier).entryList(QDir::Files).isEmpty();
    if (!holdsFile) {
        Messages::show(MoonMessages::folderEmpty(), MoonMessages::title(), Messages::Icon::Critical,
                       Messages::Buttons::Ok);
        return;
    }
    const FolderOpener &opener = folderOpener();
    // An empty function tests as false, which selects the desktop's own opener.
    const bool opened = opener ? opener(dossier) : openOnDesktop(dossier);
    if (!opened) {
        Messages::show(MoonMessages::folderNotOpened(dossier), MoonMessages::title(),
                       Messages::Icon::Critical, Messages::Buttons::Ok);
        return;
    }
    // Adding the flag keeps the others, such as maximised, for when the window is restored. Both
    // windows are minimised only after the folder has opened, so a failure leaves them in place.
    setWindowState(windowState() | Qt::WindowMinimized);
    MainWindow::minimise();
}
