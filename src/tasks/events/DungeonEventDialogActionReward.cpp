/*
 * Gives reward kinds their shared arithmetic, fields and icon lookup. An amount starts from a
 * quality, is interpolated between two bounds, multiplied, and only then rounded and held to the
 * int range.
 */
#include "tasks/events/DungeonEventDialogActionReward.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"

#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Exploration {

int DungeonEventDialogActionReward::Truncate(double value)
{
    // NaN must go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it, as for values beyond int.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int DungeonEventDialogActionReward::RoundHalfEven(double value)
{
    // The remainder of an infinity is NaN, which would end as 0; sent straight to Truncate, it is
    // held to the int limit instead.
    if (!std::isfinite(value)) return Truncate(value);
    // The remainder is measured from the nearest integer, the even one on a tie: 2.5 leaves 0.5
    // and gives 2, 3.5 leaves -0.5 and gives 4.
    return Truncate(value - std::remainder(value, 1.0));
}

float DungeonEventDialogActionReward::Quality()
{
    return Boot::GameplayConfig::GetEventRewardQuality();
}

int DungeonEventDialogActionReward::AmountFor(int min, int max, float t) const
{
    const float from = static_cast<float>(min);
    // Bounds 10 and 20 at 0.25 give 12.5: multiplier 1 rounds to 12, multiplier 2 gives 25. The
    // quality is not clamped here.
    const float lerp = from + (static_cast<float>(max) - from) * t;
    return RoundHalfEven(static_cast<double>(lerp) * static_cast<double>(multiplier));
}

void DungeonEventDialogActionReward::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("priorityLevel", priorityLevel);
    archive.Field("multiplier", multiplier);
    if (archive.IsReading() && !(std::isfinite(multiplier) && multiplier >= 0.0f)) {
        archive.Fail("multiplier: " + Saves::SaveChecks::Show(multiplier) + " is not a finite number of 0 or more");
    }
}

std::string DungeonEventDialogActionReward::LibraryIcon(std::string Brasswick::Libraries::UIDungeonLibrary::*slot)
{
    const auto* library = Brasswick::Libraries::UIDungeonLibrary::Instance();
    return library ? library->*slot : std::string();
}

} // namespace Cindral::Dungeon::Exploration
