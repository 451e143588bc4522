/*
 * Settles on a ship skill and pays or describes it. An override is used as it stands; otherwise
 * the library's reward skills go through the quality window shared with the troop reward, which
 * filters them by the exclusion rule built here. Payment, icon and description each ask
 * GetShipSkill again and keep no result, so only an override makes them agree on one skill.
 */
#include "hub/MissionRewardShipSkill.h"

#include "entities/CindralLibrary.h"
#include "hub/RewardQualityWindow.h"
#include "hub/ShipSkill.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <utility>

namespace Cindral::Hub {

MissionRewardShipSkill::MissionRewardShipSkill(std::shared_ptr<ShipSkill> item) : overrideShipSkill(true), overridedShipSkill(std::move(item)) {}

std::vector<std::shared_ptr<ShipSkill>> MissionRewardShipSkill::GetAvailableShipSkills()
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    return library ? library->randomShipSkills : std::vector<std::shared_ptr<ShipSkill>>();
}

std::shared_ptr<ShipSkill> MissionRewardShipSkill::GetShipSkill(const std::vector<std::shared_ptr<ShipSkill>>* excluded) const
{
    // An overridden reward skips the exclusion rules altogether, and a null override stays null
    // rather than leading to a draw.
    if (overrideShipSkill) return overridedShipSkill;
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    const float interval = config ? config->rewardRandomInterval : 0.0f;
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarholdStory* story = state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
    // Without a campaign story no skill counts as promised, so the draw also works outside a
    // campaign.
    const auto promised = [story](const ShipSkill& skill) { return story && story->ShipSkillAlreadyPicked(&skill); };
    const auto skip = [&](const std::shared_ptr<ShipSkill>& skill) {
        // The member pointer tells the shared helper where a skill keeps its prerequisite, so that
        // it can be tested along with the skill itself.
        return RewardQualityWindow::IsExcluded(skill, excluded, &ShipSkill::requiredShipSkill, promised);
    };
    return RewardQualityWindow::Pick(GetAvailableShipSkills(), quality, interval,
                                     [](const ShipSkill& skill) { return skill.quality; }, skip);
}

std::string MissionRewardShipSkill::GetRewardQuantity() const
{
    return "-";
}

void MissionRewardShipSkill::GetReward() const
{
    const auto skill = GetShipSkill();
    Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    // Needed above all for an override, which is not filtered and may name a skill the player
    // already has; adding it again would repeat its effect.
    if (!skill || !tech || skill->IsUnlocked()) return;
    tech->AddShipSkill(skill);
}

std::string MissionRewardShipSkill::GetIcon() const
{
    // Held in a local so that the null test and the icon read concern the same draw.
    const auto skill = GetShipSkill();
    return skill ? skill->icon : std::string();
}

std::string MissionRewardShipSkill::GetDescription() const
{
    const auto skill = GetShipSkill();
    return skill ? skill->GetDescription() : std::string();
}

void MissionRewardShipSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideShipSkill", overrideShipSkill);
    archive.Field("overridedShipSkill", overridedShipSkill);
}

} // namespace Cindral::Hub
