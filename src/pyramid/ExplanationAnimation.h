#pragma once

#include "pyramid/ExplanationDiagram.h"

#include <QtGlobal>
#include <functional>
#include <optional>

// Drives the diagram's animation from the ticks of the window's timer. When
// a run ends, the element stays whole on screen for a pause before it
// shrinks and grows again; the pause holds this animation only, so the rest
// of the program keeps running meanwhile.
class ExplanationAnimation {
public:
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kPauseMs = 500;

    enum class Tick {
        Idle,     // the label holds no explanation: nothing moves
        Moved,    // the element grew by one step
        RunEnded, // the element is whole: it stays so while the pause runs
        Held,     // within the pause: nothing moves
    };

    explicit ExplanationAnimation(Clock clock = {});
    void setClock(Clock clock);

    // One tick: the explanation that the label holds (rebuilt from the
    // values) grows by one step. At the end of a run the lines keep the
    // element as it stood and the pause begins; the first tick after the
    // pause shrinks the element to its start and takes the next step.
    Tick tick(const QString &labelText, const ExplanationDiagram::QuotedValues &values,
              ExplanationDiagram::Lines &lines);

    // Whether a tick on these would change nothing, neither the lines nor
    // the animation: no pause is pending and the label holds no explanation.
    // The window's timer then leaves its lines unread.
    bool restsOn(const QString &labelText, const ExplanationDiagram::QuotedValues &values);

    // Whether a pause has been started and not yet taken up by a tick.
    bool pausePending() const { return pausedOn_.has_value(); }
    // Milliseconds left in the pause (0 when it is over or none runs).
    qint64 pauseLeft() const;
    // Forgets the pause: a click or a reset has rewritten the diagram.
    void cancelPause() { pausedOn_.reset(); }

private:
    // The explanation the label holds, recognised again only when the label
    // or a value has changed since the last tick: the label is compared with
    // every explanation's text, which is rebuilt for the comparison.
    std::optional<ExplanationDiagram::Explanation>
    recognise(const QString &labelText, const ExplanationDiagram::QuotedValues &values);

    struct Recognised {
        QString labelText;
        ExplanationDiagram::QuotedValues values;
        std::optional<ExplanationDiagram::Explanation> shown;
    };
    std::optional<Recognised> recognised_;

    Clock clock_;
    std::optional<ExplanationDiagram::Explanation> pausedOn_;
    qint64 pauseStart_ = 0;
};
