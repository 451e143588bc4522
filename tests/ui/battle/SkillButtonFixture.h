#pragma once

// The skill buttons' stage: the sample battle grid with the commander Aldren of the shipped
// content on walking cell (10, 5), 5 cognition points on its side, the face test skills
// ("Test Face …") to give it, the buttons made from their shipped template at the scene's
// root, the recording audio backend, and a listener of the bus's four skill events.

#include "blackbox/GameEffectFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillButtonTests {

namespace Data = Cindral::Dungeon::Data;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::InputEvents;
using Names = std::vector<std::string>;

// The bus's skill events as heard: "Prepare Test Face Aimed 1", "Execute …", "Enter …", "Exit …".
class SkillEventListener {
public:
    Names heard;

    SkillEventListener()
    {
        InputEvents::OnBtnSkillPrepareClicked.Listen({this, &SkillEventListener::Prepare});
        InputEvents::OnBtnSkillExecuteClicked.Listen({this, &SkillEventListener::Execute});
        InputEvents::OnBtnSkillPointerEnter.Listen({this, &SkillEventListener::Enter});
        InputEvents::OnBtnSkillPointerExit.Listen({this, &SkillEventListener::Exit});
    }
    ~SkillEventListener()
    {
        InputEvents::OnBtnSkillPrepareClicked.Unlisten({this, &SkillEventListener::Prepare});
        InputEvents::OnBtnSkillExecuteClicked.Unlisten({this, &SkillEventListener::Execute});
        InputEvents::OnBtnSkillPointerEnter.Unlisten({this, &SkillEventListener::Enter});
        InputEvents::OnBtnSkillPointerExit.Unlisten({this, &SkillEventListener::Exit});
    }
    SkillEventListener(const SkillEventListener&) = delete;
    SkillEventListener& operator=(const SkillEventListener&) = delete;

    Names Take()
    {
        Names taken;
        taken.swap(heard);
        return taken;
    }

private:
    static std::string Name(Data::ISkill* skill) { return skill && skill->GetRefSkill() ? skill->GetRefSkill()->name : "none"; }
    void Prepare(Data::ISkill* skill, bool interactable)
    {
        heard.push_back("Prepare " + Name(skill) + (interactable ? " 1" : " 0"));
    }
    void Execute(Data::ISkill* skill, bool flag) { heard.push_back("Execute " + Name(skill) + (flag ? " 1" : " 0")); }
    void Enter(Data::ISkill* skill) { heard.push_back("Enter " + Name(skill)); }
    void Exit(Data::ISkill* skill) { heard.push_back("Exit " + Name(skill)); }
};

class SkillButtonFixture : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        app->Audio().LoadTable();
        Cindral::Scene::FmodExtensions::disable = false;
        side = scene->CreateGameObject("Side Cindral")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        side->GetNodePlayerData()->tacticalPoint = 5;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
        auto aldren = content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren");
        ASSERT_NE(aldren, nullptr);
        commander = dynamic_cast<Entities::NodeForgewright*>(Spawn<Entities::Forgewright>(aldren, "Aldren", 10, 5, cindral));
        ASSERT_NE(commander, nullptr);
        // Its turn, with actions left.
        commander->Record().aiNbActionMax = -1;
        turnManager->SetTurnEntity(std::make_shared<Cindral::Dungeon::Battle::TurnEntityControllable>(commander));
        GameStateConfig::Current(GameStateConfig::dungeon);
        Recorder().Clear();
        log.entries.clear();
    }

    void TearDown() override
    {
        GameStateConfig::ResetForTests();
        Cindral::Saves::SaveManager::Unload();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        skills.clear();
        GameEffectFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // A run-time skill of the content asset, in the commander's set and enabled.
    Data::ISkill* Give(const std::string& name, int cooldownLeft = 0)
    {
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, commander);
        commander->Record().skills.Add(skill);
        commander->Record().skills.Enable(skill);
        skill->GetData()->cooldown = cooldownLeft;
        skills.push_back(skill);
        return skill.get();
    }

    // A campaign whose cooldown option holds once-per-battle skills.
    static void CampaignWithSkillCooldown()
    {
        auto state = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        ASSERT_TRUE(state && state->dataStarhold);
        state->dataStarhold->Settings().SkillCooldown(true);
        Cindral::Saves::SaveManager::Set(state);
    }

    // The template at the scene's root.
    template <class T>
    T* Make(const std::string& path)
    {
        Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The one-shots played since the last call, as "path" (attached ones too), then cleared.
    Names TakeSounds()
    {
        Names found;
        for (const Brasswick::Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShot ||
                call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) {
                found.push_back(call.path);
            }
        }
        Recorder().Clear();
        return found;
    }

    Entities::NodePlayer* side = nullptr;
    Entities::NodeForgewright* commander = nullptr;
    std::vector<std::shared_ptr<Data::ISkill>> skills;
};

} // namespace SkillButtonTests
