#pragma once

// The game-effect battle with the player's commander on it: Aldren of the shipped content on
// walking cell (10, 5), 5 cognition points on the player's side, its entry the current turn, the
// shipped sound table with the recording backend, English texts, and its skills given by name.

#include "blackbox/GameEffectFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CommanderFixture : public GameEffectFixture {
protected:
    // English texts and the shipped sound table; call first in SetUp, after the base's.
    void UseEnglishAndSounds()
    {
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        app->Audio().LoadTable();
    }
    // The player's side with its 5 points and the commander on it, whose turn it is.
    void PlaceCommander()
    {
        side = scene->CreateGameObject("Side Cindral")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        side->GetNodePlayerData()->tacticalPoint = 5;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
        auto aldren = content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
        ASSERT_NE(aldren, nullptr);
        commander = dynamic_cast<Cindral::Dungeon::Entities::NodeForgewright*>(
            Spawn<Cindral::Dungeon::Entities::Forgewright>(aldren, "Aldren", 10, 5, cindral));
        ASSERT_NE(commander, nullptr);
        turnManager->SetTurnEntity(std::make_shared<Cindral::Dungeon::Battle::TurnEntityControllable>(commander));
    }
    // Forgets the sides and the given skills; call in TearDown, before the base's.
    void ForgetCommander()
    {
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        skills.clear();
    }

    // A run-time skill of the content asset, in the commander's set and enabled.
    Cindral::Dungeon::Data::ISkill* Give(const std::string& name)
    {
        const auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, commander);
        commander->Record().skills.Add(skill);
        commander->Record().skills.Enable(skill);
        skills.push_back(skill);
        return skill.get();
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }

    Cindral::Dungeon::Entities::NodePlayer* side = nullptr;
    Cindral::Dungeon::Entities::NodeForgewright* commander = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::ISkill>> skills;
};
