#pragma once

#include <QLabel>

// A label whose caption may hold CR LF line ends, as the moon window writes
// them; it shows each CR LF as one line break and gives the caption back as
// it was written. QLabel measures and draws it; a caption set again to what
// it shows changes nothing (see setCaption()).
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QString Caption() const { return caption_; }
    // Returns whether the shown caption changed.
    bool SetCaption(const QString &caption);

private:
    QString caption_;
};
