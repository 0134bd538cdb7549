/*
 * Turns timer ticks into steps of the diagram's animation. Each tick recognises the explanation
 * from the label's text, then waits out a pause, restarts the element or moves it on. The pause is
 * a remembered start time compared with the clock, so nothing blocks.
 */
#include "pyramid/ExplanationAnimation.h"

#include <QElapsedTimer>

using namespace ExplanationDiagram;

namespace {

qint64 steadyMilliseconds()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

ExplanationAnimation::ExplanationAnimation(Clock clock)
{
    setClock(std::move(clock));
}

void ExplanationAnimation::setClock(Clock clock)
{
    // An empty function selects the built-in clock, so clock_ can be called without a check.
    clock_ = clock ? std::move(clock) : Clock(steadyMilliseconds);
}

qint64 ExplanationAnimation::pauseLeft() const
{
    if (!pausedOn_)
        return 0;
    // Started at 1000 and read at 1200, this gives 300; from 1500 on it gives 0.
    return qMax<qint64>(0, kPauseMs - (clock_() - pauseStart_));
}

std::optional<Explanation> ExplanationAnimation::recognise(const QString &labelText,
                                                           const QuotedValues &values)
{
    if (!recognised_ || recognised_->labelText != labelText || recognised_->values != values)
        recognised_ = Recognised{labelText, values, shownExplanation(labelText, values)};
    return recognised_->shown;
}

bool ExplanationAnimation::restsOn(const QString &labelText, const QuotedValues &values)
{
    return !pausedOn_ && !recognise(labelText, values);
}

ExplanationAnimation::Tick ExplanationAnimation::tick(const QString &labelText,
                                                      const QuotedValues &values, Lines &lines)
{
    const std::optional<Explanation> shown = recognise(labelText, values);
    if (pausedOn_) {
        if (pauseLeft() > 0)
            return Tick::Held;
        // The element shrinks to its start only if the same explanation is
        // still on show; anything else has rewritten the diagram.
        if (shown == pausedOn_)
            writeRestart(*shown, lines);
        // The pause is cleared even when the label has changed, and the same tick goes on to step.
        pausedOn_.reset();
    }
    if (!shown)
        return Tick::Idle;

    // The step is tried on a copy, because the one that ends a run is thrown away.
    Lines moved = lines;
    if (step(*shown, moved)) {
        // Whole: the element stays as drawn until the pause is over.
        pausedOn_ = shown;
        pauseStart_ = clock_();
        return Tick::RunEnded;
    }
    lines = moved;
    return Tick::Moved;
}
