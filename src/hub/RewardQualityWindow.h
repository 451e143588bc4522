#pragma once

#include "framework/Utils/ListExtensions.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Cindral::Hub {

// How a reward picks an item near the quality it asks for. The candidates left once `skip` has
// dropped some (excluded, unlocked, promised...) fall in three bands around `quality` ±
// `interval`: one of the inside band at random, else the best below, else the lowest above
// (the first in list order on ties); null when none is left. Null candidates are skipped.
class RewardQualityWindow {
public:
    template <class T, class QualityOf, class Skip>
    static std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& candidates, float quality, float interval,
                                   QualityOf qualityOf, Skip skip)
    {
        std::vector<std::shared_ptr<T>> below;
        std::vector<std::shared_ptr<T>> inside;
        std::vector<std::shared_ptr<T>> above;
        for (const auto& candidate : candidates) {
            if (!candidate || skip(candidate)) continue;
            const float own = qualityOf(*candidate);
            if (own < quality - interval) {
                below.push_back(candidate);
            } else if (own > quality + interval) {
                above.push_back(candidate);
            } else {
                inside.push_back(candidate);
            }
        }
        if (!inside.empty()) {
            Brasswick::Utils::ListExtensions::Shuffle(inside);
            return inside.front();
        }
        std::shared_ptr<T> best;
        for (const auto& candidate : below) {
            if (!best || qualityOf(*candidate) > qualityOf(*best)) best = candidate;
        }
        if (best) return best;
        for (const auto& candidate : above) {
            if (!best || qualityOf(*candidate) < qualityOf(*best)) best = candidate;
        }
        return best;
    }

    // What no reward may draw: an item of the exclusion list (may be null), one already
    // unlocked, one whose required item (the member `required` of T, may be null) is locked or
    // promised, or one another offered mission promises (`promised(const T&)`).
    template <class T, class Required, class Promised>
    static bool IsExcluded(const std::shared_ptr<T>& item, const std::vector<std::shared_ptr<T>>* excluded,
                           Required T::*required, Promised promised)
    {
        if (excluded && std::find(excluded->begin(), excluded->end(), item) != excluded->end()) return true;
        if (item->IsUnlocked()) return true;
        if (const auto& needed = (*item).*required) {
            if (!needed->IsUnlocked() || promised(*needed)) return true;
        }
        return promised(*item);
    }
};

} // namespace Cindral::Hub
