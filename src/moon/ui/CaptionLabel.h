#pragma once

#include <QLabel>

// A label whose caption may hold CR LF line ends, as the moon window writes
// them; it shows each CR LF as one line break and gives the caption back as
// it was written.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QString Caption() const { return caption_; }
    // Returns whether the caption changed (see setCaption()).
    bool SetCaption(const QString &caption);

    // The size QLabel gives, from one layout of the caption where QLabel
    // makes three: the moon window sizes its report lines to their captions
    // at every second of the clock.
    QSize sizeHint() const override;

private:
    QString caption_;
};
