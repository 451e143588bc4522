#include "tasks/events/DungeonEventDialogActionReward.h"

#include "config/IntExtensions.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"

#include <cmath>

namespace Cindral::Dungeon::Exploration {

float DungeonEventDialogActionReward::Quality()
{
    return Boot::GameplayConfig::GetEventRewardQuality();
}

int DungeonEventDialogActionReward::AmountFor(int min, int max, float t) const
{
    const float from = static_cast<float>(min);
    const float lerp = from + (static_cast<float>(max) - from) * t;
    return Boot::IntExtensions::RoundHalfEven(static_cast<double>(lerp) * static_cast<double>(multiplier));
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
