#pragma once

// The skill buttons' stage: the sample battle grid with the commander Aldren of the shipped
// content on walking cell (10, 5), 5 cognition points on its side, the face test skills
// ("Test Face …") to give it, the buttons made from their shipped template at the scene's
// root, the recording audio backend, and a listener of the bus's four skill events.

#include "blackbox/CommanderFixture.h"

#include "data/ISkill.h"
#include "data/SkillData.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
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

class SkillButtonFixture : public CommanderFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        UseEnglishAndSounds();
        if (HasFatalFailure()) return;
        Cindral::Scene::FmodExtensions::disable = false;
        PlaceCommander();
        if (HasFatalFailure()) return;
        // Its turn, with actions left.
        commander->Record().aiNbActionMax = -1;
        GameStateConfig::Current(GameStateConfig::dungeon);
        Recorder().Clear();
        log.entries.clear();
    }

    void TearDown() override
    {
        GameStateConfig::ResetForTests();
        Cindral::Saves::SaveManager::Unload();
        ForgetCommander();
        GameEffectFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // A given skill (see CommanderFixture::Give) with that many turns of cooldown left.
    Data::ISkill* Give(const std::string& name, int cooldownLeft = 0)
    {
        Data::ISkill* skill = CommanderFixture::Give(name);
        if (skill) skill->GetData()->cooldown = cooldownLeft;
        return skill;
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
};

} // namespace SkillButtonTests
