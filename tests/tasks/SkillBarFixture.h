#pragma once

#include "../blackbox/CommanderFixture.h"
#include "support/LaneReader.h"
#include "support/PartyScreens.h"
#include "support/StandInNotes.h"
#include "timelines/StepUISkillFocus.h"
#include "timelines/StepUISkillsStartShining.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/Timeline.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/input/InputManager.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Camera.h"
#include "framework/sound/FmodEventInstance.h"
#include "support/ContextSingletons.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeControllableControl.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeControllableUiSkillCore.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/contexts/GameContextBattleControlSkill.h"
#include "ui/contexts/GameContextBattleControlSkillUse.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillBarTests {

namespace Entities = Cindral::Dungeon::Entities;
namespace Data = Cindral::Dungeon::Data;
using Brasswick::Engine::AudioCall;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::UI::InputInterpreterUINodeControllableAction;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeControllableUiSkillCore;
using Names = std::vector<std::string>;

// The sample battle under the player's control: the commander Aldren of the sample content on
// walking cell (10, 5) with 5 cognition points on its side, an enemy warrior on (14, 5), the
// mission's input and game contexts, the shipped sound table with the recording backend, the
// effect library's two hover rings, and Aldren's entry as the current turn. The task manager's
// frame (its timeline, then its routine stack) is played by Frame.
class SkillBarFixture : public CommanderFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        UseEnglishAndSounds();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "skillbar");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        scene->CreateGameObject("MainCamera")->AddComponent<Brasswick::Engine::Camera>()->isMain = true;

        contexts = content.Named<GameContextSystem>("GameContextSystem");
        ASSERT_NE(contexts, nullptr);
        contexts->SetupInstance();
        GameContextSystem::Load();
        InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                 std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());

        auto* library = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        library->highlightGridNodeRed = "Effects/VFX/highlightGridNodeRed";
        library->highlightGridNodeBlue = "Effects/VFX/highlightGridNodeBlue";

        // The party screens the turn's steps call.
        ASSERT_TRUE(LoadPartyScreens(*app));
        PlaceCommander();
        if (HasFatalFailure()) return;
        warrior = Warrior("Warrior", 14, 5);
        ASSERT_NE(warrior, nullptr);
        Cindral::Dungeon::UI::ControllerManager::SetControllerType(Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        // The mission's interface, whose panels the turn's steps address.
        if (LoadsMissionInterface()) {
            ASSERT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
            app->Tick();
        }
        Recorder().Clear();
        StandInCalls::Clear();
        log.entries.clear();
        // The skill steps read with the names of their skills: "StepUISkillFocus Test Bar Shot",
        // "StepUISkillsStartShining Test Bar Study, Stride".
        lanes.Describe<Cindral::Dungeon::Timelines::StepUISkillFocus>([](const Cindral::Dungeon::Timelines::StepUISkillFocus& step) {
            return SkillName(step.GetSkill());
        });
        lanes.Describe<Cindral::Dungeon::Timelines::StepUISkillsStartShining>(
            [](const Cindral::Dungeon::Timelines::StepUISkillsStartShining& step) {
                std::string names;
                for (const Data::ISkill* skill : step.GetSkills()) names += (names.empty() ? "" : ", ") + SkillName(skill);
                return names;
            });
        // The object steps read with their object: "StepGameObjectHide highlightGridNodeRed".
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow& step) { return ObjectName(step.GetItem().Get()); });
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide& step) { return ObjectName(step.GetItem().Get()); });
    }

    // False for a test that builds its own mission root.
    virtual bool LoadsMissionInterface() const { return true; }

    void TearDown() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        TaskINodeControllableUiSkillCore::lastPreparedSound.reset();
        InputManager::Destroy();
        Cindral::Dungeon::UI::GameContextBattleControlSkill::Instance()->SetInstance(nullptr);
        Cindral::Dungeon::UI::GameContextBattleControlSkillUse::Instance()->SetInstance(nullptr);
        if (auto* control = Cindral::Dungeon::UI::GameContextBattleControlMe::Instance()) control->SetInstance(nullptr);
        ForgetContextSingletons();
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
        ForgetCommander();
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        StandInCalls::Clear();
        GameEffectFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // One frame of the task manager: its timeline plays, then its routines move on. The steps
    // queued on the way are read into lanes.
    void Frame(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            lanes.Record();
            app->Tick();
            lanes.Record();
            Timeline()->Update(1.0f / 30.0f);
            BlackboxManager::GetRoutine()->Update();
            lanes.Record();
        }
    }
    // A control pass for the commander, run until its layer waits for the player, its steps
    // played; the pass's skill bar. The move aiming spreads its area over nine frames first.
    std::shared_ptr<TaskINodeControllableUiSkillCore> Control()
    {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeControllableControl>(commander)));
        Frame(16);
        // A panel step without its panel (this stage has no mission screens) ends a frame later.
        for (int frame = 0; frame < 60 && !Timeline()->IsEmpty(); ++frame) Frame();
        return Bar();
    }
    static std::shared_ptr<TaskINodeControllableUiSkillCore> Bar()
    {
        return BlackboxManager::GetSubTask<TaskINodeControllableUiSkillCore>(false);
    }
    static std::shared_ptr<TaskINodeControllableControlMe> Layer()
    {
        return std::dynamic_pointer_cast<TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask());
    }
    // The action bar's interpreter of a control context.
    template <class TContext>
    static InputInterpreterUINodeControllableAction* Action()
    {
        return InputManager::Get<TContext, InputInterpreterUINodeControllableAction>();
    }
    static InputInterpreterUINodeControllableAction* Action() { return Action<Cindral::Dungeon::UI::InputContextControlUnit>(); }

    // The recorded sound calls of the kinds, as "Kind path".
    Names Sounds(std::vector<AudioCall::Kind> kinds)
    {
        Names found;
        for (const AudioCall& call : Recorder().Calls()) {
            for (AudioCall::Kind kind : kinds) {
                if (call.kind == kind) found.push_back(std::string(AudioCall::KindName(kind)) + " " + call.path);
            }
        }
        return found;
    }
    static Names Notes(const Names& prefixes) { return StandInNotes::Notes(prefixes); }
    static std::string ObjectName(const Brasswick::Engine::GameObject* object)
    {
        return object ? object->Name() : std::string("(none)");
    }
    static std::string SkillName(const Data::ISkill* skill)
    {
        return skill && skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("none");
    }

    std::shared_ptr<GameContextSystem> contexts;
    Entities::NodeVexilWarrior* warrior = nullptr;
    // Every step the frames saw queued, in order (Clear forgets them).
    LaneReader lanes;
};

} // namespace SkillBarTests
