/*
 * Prepares a campaign for reward tests and undoes the global changes they make. The constructor
 * installs the reward configuration in the library, the lookups fetch shipped items by name and
 * report a missing one as a test failure, and Promise adds pending records that keep items out of
 * later draws. The draw function and the random source are static, so the destructor puts both
 * back, even when a failed ASSERT ends a test early.
 */
#pragma once

// A campaign whose rewards the tests pay and draw: the reward gameplay configuration (currency
// ends 101 and 301, a window of 0.1), the shipped research content by name, and pending offers
// that promise items.

#include "saves/CampaignFixture.h"

#include "entities/CindralLibrary.h"
#include "hub/Blueprint.h"
#include "hub/MissionData.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdStory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Hub {

class MissionRewardTest : public SaveTests::CampaignTest {
protected:
    MissionRewardTest()
    {
        cindral->gameplayConfig = content.Named<Boot::GameplayConfig>("GameplayConfig_Rewards");
        EXPECT_NE(cindral->gameplayConfig, nullptr);
    }
    ~MissionRewardTest() override
    {
        MissionData::rewardDraw = &MissionData::SetupRewards;
        Brasswick::Engine::Random::ResetSource();
    }

    // A fresh current campaign, as each case of a table needs.
    void NewCampaign()
    {
        // The fixture's own pointer and the save manager's current campaign are replaced together,
        // so both refer to the same state. Items a test put on the library stay as they are.
        campaign = SaveState::Create(0, TYPE::NORMAL);
        SaveManager::Set(campaign);
    }

    // The registry is asked by concrete type name, so the types are tried in turn until one knows
    // the name. A ship skill of a type not listed here is reported as missing even if it was
    // shipped.
    std::shared_ptr<ShipSkill> Skill(std::string_view name) const
    {
        for (const char* type : {"ShipSkillAddDeploymentPoints", "ShipSkillAddForgewright", "ShipSkillAugmentCognitionGauge",
                                 "ShipSkillReduceTroopDeploymentCost"}) {
            if (auto skill = std::dynamic_pointer_cast<ShipSkill>(content.registry.FindByName(type, name))) return skill;
        }
        ADD_FAILURE() << "no ship skill " << name;
        return nullptr;
    }
    std::shared_ptr<TroopBlueprint> Troop(std::string_view name) const
    {
        auto troop = content.Named<TroopBlueprint>(name);
        EXPECT_NE(troop, nullptr) << "no troop blueprint " << name;
        return troop;
    }
    std::shared_ptr<Blueprint> Print(std::string_view name) const
    {
        auto blueprint = content.Named<Blueprint>(name);
        EXPECT_NE(blueprint, nullptr) << "no blueprint " << name;
        return blueprint;
    }

    // A pending offer (no mission) promising those items.
    std::shared_ptr<MissionData> Promise(std::vector<std::shared_ptr<Blueprint>> blueprints,
                                         std::vector<std::shared_ptr<ShipSkill>> skills = {},
                                         std::vector<std::shared_ptr<TroopBlueprint>> troops = {})
    {
        // The same record is put in the pending list and returned, so a test can go on changing
        // the offer after it was made. Its mission stays null, which is why Drawn, searching by
        // mission, passes over it.
        auto record = std::make_shared<MissionData>();
        record->state = MissionData::MISSION_STATE::PENDING;
        record->blueprintRewards = std::move(blueprints);
        record->shipSkillRewards = std::move(skills);
        record->troopBlueprintRewards = std::move(troops);
        Hub().story->GetPendingMissions().push_back(record);
        return record;
    }

    // A missing item becomes "(none)", so a table can expect "nothing drawn" in the same column as
    // the names.
    template <class T>
    static std::string NameOf(const std::shared_ptr<T>& item)
    {
        return item ? item->name : "(none)";
    }
};

} // namespace Cindral::Hub
