/*
 * Pays a commander indirectly: it searches the library's commander ship skills for those naming
 * this commander and hands the locked ones to the campaign's tech record. The team is counted for
 * the achievements only afterwards, so that a commander gained by the unlocking is included.
 */
#include "hub/MissionRewardForgewright.h"

#include "entities/CindralLibrary.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "hub/MissionLibrary.h"
#include "hub/ShipSkillAddForgewright.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

MissionRewardForgewright::MissionRewardForgewright() = default;
MissionRewardForgewright::~MissionRewardForgewright() = default;

std::string MissionRewardForgewright::GetRewardQuantity() const
{
    return "x1";
}

void MissionRewardForgewright::GetReward() const
{
    Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    // Both records are required up front, so no skill is unlocked when the team could not be
    // counted.
    if (!tech || !team) return;
    if (const auto* library = Dungeon::Entities::CindralLibrary::Instance()) {
        // A copy: unlocking runs the skill, which must not be able to change the list walked.
        const auto skills = library->forgewrightShipSkills;
        for (const auto& skill : skills) {
            // The test on `forgewrightDataBase` matters: with no commander set, null would equal
            // null and skills without a commander would match.
            if (!skill || !forgewrightDataBase || skill->forgewright != forgewrightDataBase) continue;
            if (!skill->IsUnlocked()) tech->AddShipSkill(skill);
        }
    }
    using Brasswick::Platform::AchievementConfig;
    const auto platform = Brasswick::Platform::Platform::Get();
    if (!platform) return;
    // Read after the loop and even without a library. The tests below are for equality, so a team
    // of 5 unlocks neither achievement.
    const auto commanders = team->forgewrightsData.size();
    if (commanders == 4) platform->UnlockAchievement(AchievementConfig::ACH_BASE_12());
    if (commanders == 6) platform->UnlockAchievement(AchievementConfig::ACH_BASE_13());
}

std::string MissionRewardForgewright::GetIcon() const
{
    const MissionLibrary* library = MissionLibrary::Instance();
    return library ? library->rewardIconData : std::string();
}

void MissionRewardForgewright::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("forgewrightDataBase", forgewrightDataBase);
}

} // namespace Cindral::Hub
