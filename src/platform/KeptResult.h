#pragma once

#include <functional>
#include <optional>
#include <utility>

// The result of a computation kept with the inputs it came from, for a
// timer that computes the same texts again and again while nothing changes:
// the computation runs again only when the inputs differ from the kept ones
// (by Same, which must hold only for inputs that give the same result).
template <class Inputs, class Result, class Same = std::equal_to<Inputs>> class KeptResult {
public:
    // Brings the result up to the inputs; true when it was computed anew
    // (the first time, or the inputs changed), false when the kept one holds.
    template <class Compute> bool update(const Inputs &inputs, Compute &&compute)
    {
        if (kept_ && Same{}(kept_->first, inputs))
            return false;
        kept_.emplace(inputs, std::forward<Compute>(compute)());
        return true;
    }

    // The result of the last update.
    const Result &result() const { return kept_->second; }

private:
    std::optional<std::pair<Inputs, Result>> kept_;
};
