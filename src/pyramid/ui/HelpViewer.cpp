#include "pyramid/ui/HelpViewer.h"

#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RichTextBox.h"
#include "pyramid/ui/Pictures.h"
#include "settings/ProgramFolder.h"
#include "settings/ui/WindowUtilities.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

HelpViewer::HelpViewer(const Layout &layout) : layout_(layout)
{
    setUpWindow(*this, {.title = layout.caption,
                        .icon = Pictures::pyramidIcon(),
                        .width = layout.width,
                        .height = layout.height,
                        .background = Qt::white,
                        .kind = layout.inTaskbar ? WindowKind::TaskbarDialog : WindowKind::Dialog});

    box_ = new RichTextBox(this);
    box_->setGeometry(Twips::rect(0, 0, layout.boxWidth, layout.boxHeight));
    // The documents are read, selected in and printed, never changed.
    box_->SetLocked(true);
    // The documents are long: the vertical scroll bar is always there, so
    // the visible width of the text does not change with the document.
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    missingLabel_ = new QLabel(box_);
    missingLabel_->setFont(Fonts::sansSerif(9.75, true));
    missingLabel_->setAlignment(Qt::AlignCenter);
    missingLabel_->setWordWrap(true);
    missingLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    missingLabel_->setGeometry(box_->rect().adjusted(30, 30, -30, -30));
    missingLabel_->hide();

    Command2 = makeButton(this, QStringLiteral("&Fermer"),
                          {layout.closeLeft, layout.buttonsTop, 975, 255});
    Command1 = makeButton(this, QStringLiteral("&Imprimer"),
                          {layout.printLeft, layout.buttonsTop, 975, 255});
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    centerOnScreen();
}

QString HelpViewer::documentPath() const
{
    return QDir(programFolder()).filePath(layout_.document);
}

QString HelpViewer::missingDocumentMessage() const
{
    return missingLabel_->isHidden() ? QString() : missingLabel_->text();
}

void HelpViewer::Load()
{
    MettreAuPremierPlan(this);
    const QString path = documentPath();
    if (!box_->LoadFile(path)) {
        // The viewer opens empty and says why, in the window itself.
        box_->SetText(QString());
        missingLabel_->setText(
            QStringLiteral("Le document d'aide « %1 » est introuvable ou illisible.\n\n"
                           "Il devrait se trouver dans le dossier du programme :\n%2")
                .arg(layout_.document, QDir::toNativeSeparators(programFolder())));
        missingLabel_->show();
    }
}

int HelpViewer::visibleTextWidth() const
{
    const int bar =
        box_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box_->verticalScrollBar());
    return std::max(1, box_->maximumViewportSize().width() - bar);
}

void HelpViewer::setBoxRightMargin(double twips)
{
    box_->SetRightMargin(twips);
    // A wrap width past the scroll bar would hide the end of every long line
    // and call for sideways scrolling; on screen the lines wrap at the
    // visible width at most. The margin itself, which printing uses, stays.
    if (box_->lineWrapMode() == QTextEdit::FixedPixelWidth &&
        box_->lineWrapColumnOrWidth() > visibleTextWidth())
        box_->setLineWrapColumnOrWidth(visibleTextWidth());
}

void HelpViewer::Command2_Click()
{
    unloadSelf();
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // "&Fermer" is the cancel button: Esc presses it. The box and the
    // buttons pass Esc on to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2->click();
        return;
    }
    ProgramWindow::keyPressEvent(event);
}
