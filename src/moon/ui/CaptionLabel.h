#pragma once

#include <QLabel>
#include <QTextLayout>
#include <memory>

// A label whose caption may hold CR LF line ends, as the moon window writes
// them; it shows each CR LF as one line break and gives the caption back as
// it was written.
//
// The moon window sizes six or seven report lines to their captions at every
// second of the clock, and draws them. QLabel lays a caption out three times
// for its size and once more for each paint; a plain caption is laid out
// here once, as QLabel lays it out, and that layout gives both the size and
// the drawing. Any other label is measured and drawn by QLabel.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    ~CaptionLabel() override;

    QString Caption() const { return caption_; }
    // Returns whether the caption changed (see setCaption()).
    bool SetCaption(const QString &caption);

    QSize sizeHint() const override;
    // Whether the last paint drew the layout kept here rather than QLabel's
    // (tests).
    bool drewOwnLayout() const { return drewOwnLayout_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The shown text laid out in lines, with the font it was laid out in and
    // the bottom of each line.
    struct Lines {
        void layOut(const QString &shown, const QFont &shownFont);
        QString text;
        QFont font;
        QTextLayout layout;
        qreal width = 0;
        QList<qreal> bottoms;
    };
    // The lines of the text shown now, or null when QLabel lays it out.
    const Lines *lines() const;
    // Whether QLabel would draw these lines, in a label of that height, as
    // they are laid out here.
    bool drawnAsQLabelDraws(const Lines &l, qreal height) const;

    QString caption_;
    mutable std::unique_ptr<Lines> lines_;
    bool drewOwnLayout_ = false;
};
