#pragma once

#include <QMessageBox>

// A message box whose text wraps only where a line does not fit in a box
// half as wide as the screen. Qt's own box wraps every text wider than
// 500 pixels, which breaks the program's messages after a few words.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Gives the text the width of its longest line, or of the widest box
    // allowed when that line is wider, before Qt sizes the box.
    void fitText();
};
