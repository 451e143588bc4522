/*
 * Works out a currency amount and wraps it in a trigger. GetData has two paths: an authored amount
 * ignores quality and multiplier, while a drawn one is placed between the configured bounds by the
 * reward quality and then multiplied. The campaign's percentage modifier goes on top of either
 * when asked for.
 */
#include "tasks/events/DungeonEventDialogActionRewardData.h"

#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include <algorithm>

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionRewardNoctrine.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardData::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardNoctrine>(this, GetData(true));
}

std::string DungeonEventDialogActionRewardData::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardNoctrine);
}

void DungeonEventDialogActionRewardData::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideData", overrideData);
    Saves::SaveChecks::NotNegative(archive, "overridedData", overridedData);
}

int DungeonEventDialogActionRewardData::GetData(bool applyModifier) const
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    auto* settings = state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
    // A missing save state, campaign or settings leaves the modifier at 0, so the plain amount
    // still comes out.
    const double modifier = applyModifier && settings ? static_cast<double>(settings->NoctrineModifier()) / 100.0 : 0.0;
    if (overrideData) {
        const double value = overridedData;
        // With 50 authored and a modifier of 15, the extra 7.5 is cut to 7 before it is added,
        // giving 57.
        return Truncate(value + Truncate(modifier * value));
    }
    const auto* config = Boot::GameplayConfig::Get();
    if (!config) return 0;
    const float interval = config->rewardRandomIntervalNoctrine;
    // Two draws of the quality, one per bound, in this order; they may come out reversed.
    const float low = Quality() - interval;
    const float high = interval + Quality();
    // The clamp keeps t between 0 and 1, so the amount stays between the two bounds until the
    // multiplier is applied.
    const float t = std::clamp(Brasswick::Engine::Random::Range(low, high), 0.0f, 1.0f);
    const auto from = static_cast<float>(config->rewardEventNoctrineMin);
    const float lerp = from + (static_cast<float>(config->rewardEventNoctrineMax) - from) * t;
    const double base = static_cast<double>(lerp) * static_cast<double>(multiplier);
    // Bounds 20 and 40 with t at 0.5 give 30; a multiplier of 2 makes 60, and a modifier of 10
    // makes 66. Rounding happens once, here.
    return RoundHalfEven(base + modifier * base);
}

} // namespace Cindral::Dungeon::Exploration
