/*
 * Settles on a troop blueprint, then unlocks it in the team record or shows its troop's avatar and
 * name. Without an override, the library's available blueprints are filtered and drawn by quality
 * through the window shared with the ship skill reward. Nothing is remembered between calls, so
 * payment, icon and description each draw for themselves unless an override fixes the item.
 */
#include "hub/MissionRewardTroop.h"

#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "hub/RewardQualityWindow.h"
#include "hub/TroopBlueprint.h"
#include "localization/I2LocalizationManager.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <utility>

namespace Cindral::Hub {

MissionRewardTroop::MissionRewardTroop(std::shared_ptr<TroopBlueprint> item) : overrideTroopBlueprint(true), overridedTroopBlueprint(std::move(item)) {}

std::shared_ptr<TroopBlueprint> MissionRewardTroop::GetTroopBlueprint(const std::vector<std::shared_ptr<TroopBlueprint>>* excluded) const
{
    // The override comes before the library is looked up, so a fixed reward works without one; a
    // null override is returned as it is.
    if (overrideTroopBlueprint) return overridedTroopBlueprint;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) return nullptr;
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    // Without a gameplay configuration the draw is given an interval of 0.
    const float interval = config ? config->rewardRandomInterval : 0.0f;
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarholdStory* story = state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
    const auto promised = [story](const TroopBlueprint& troop) { return story && story->TroopBlueprintAlreadyPicked(&troop); };
    // This borrows `excluded` and `promised` from the current call by reference, so it must not be
    // kept beyond it. `requireTroop` names the prerequisite that the helper tests as well.
    const auto skip = [&](const std::shared_ptr<TroopBlueprint>& troop) {
        return RewardQualityWindow::IsExcluded(troop, excluded, &TroopBlueprint::requireTroop, promised);
    };
    return RewardQualityWindow::Pick(library->GetAvailableTroopBlueprints(), quality, interval,
                                     [](const TroopBlueprint& troop) { return troop.quality; }, skip);
}

std::string MissionRewardTroop::GetRewardQuantity() const
{
    return "-";
}

void MissionRewardTroop::GetReward() const
{
    const auto troop = GetTroopBlueprint();
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    // An override may name a blueprint the team already has, since only draws are filtered; such a
    // reward then changes nothing.
    if (!troop || !team || team->IsTroopUnlocked(troop.get())) return;
    team->UnlockedTroop(troop);
}

std::string MissionRewardTroop::GetIcon() const
{
    const auto troop = GetTroopBlueprint();
    // Two links can be missing: the blueprint itself, or the troop it refers to. Either one gives
    // an empty icon.
    return troop && troop->troop ? troop->troop->sprAvatar : std::string();
}

std::string MissionRewardTroop::GetDescription() const
{
    const auto troop = GetTroopBlueprint();
    // The same two links are tested before the unit name is used as a localisation term.
    if (!troop || !troop->troop) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat(troop->troop->unitName);
}

void MissionRewardTroop::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideTroopBlueprint", overrideTroopBlueprint);
    archive.Field("overridedTroopBlueprint", overridedTroopBlueprint);
}

} // namespace Cindral::Hub
