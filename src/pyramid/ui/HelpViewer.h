#pragma once

#include "platform/ui/ProgramWindow.h"

#include <QString>

class GraphicButton;
class QLabel;
class RichTextBox;

// The common part of the two help windows: a rich-text box filling the
// window above "&Fermer" (Esc) and "&Imprimer", and the document of the
// program's folder that the box shows as it is.
class HelpViewer : public ProgramWindow {
    Q_OBJECT
public:
    // Places in twips, from the top left of the client area.
    struct Layout {
        QString caption;
        bool inTaskbar;
        double width, height;       // window
        double boxWidth, boxHeight; // rich-text box, at (0, 0)
        double closeLeft, printLeft, buttonsTop;
        QString document; // file name in the program's folder
    };

    GraphicButton *Command1{}; // "&Imprimer"
    GraphicButton *Command2{}; // "&Fermer"

    // The document's full path, in the program's folder.
    QString documentPath() const;
    // The French message shown in the window when the document could not be
    // read (empty when it was read).
    QString missingDocumentMessage() const;
    QLabel *missingDocumentLabel() const { return missingLabel_; }

    // "&Fermer": unloads the window.
    void Command2_Click();
    // "&Imprimer": each window prints in its own way.
    virtual void Command1_Click() = 0;

protected:
    explicit HelpViewer(const Layout &layout);

    // The topmost call, then the document into the box.
    void Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    RichTextBox *box() const { return box_; }
    // Sets the box's right margin, the wrap width on screen kept within the
    // visible part of the box.
    void setBoxRightMargin(double twips);
    int visibleTextWidth() const;

private:
    Layout layout_;
    RichTextBox *box_{};
    QLabel *missingLabel_{};
};
