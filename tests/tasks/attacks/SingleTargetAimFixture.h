#pragma once

// The sample battle of the skill bar (see tasks/SkillBarFixture.h) for aiming an attack on one
// unit: the commander Aldren on walking cell (10, 5) facing the warrior on (14, 5), with the
// aiming skills of tests/content/testing/sight, the battle's camera rig, the HUD's aim and area
// materials and blocked marker, the mission's forbidden effect, and the interface sounds
// attached to the main camera, and the world HUD node with the range highlight of the walking
// grid. The aim is started as the player starts it: a control pass,
// then a click on the skill in the bar.

#include "tasks/SkillBarFixture.h"

#include "support/StrikeListener.h"

#include "blackbox/IStep.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/BuffContainer.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/mission/BlackboxMissionHooks.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTarget.h"
#include "ui/HUDLibrary.h"
#include "entities/NodeHUDBattle.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"
#include "tasks/TouchButtonsFixture.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <memory>
#include <string>
#include <vector>

namespace SingleTargetAimTests {

using namespace SkillBarTests;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare;
using Step = std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>;

inline constexpr const char* kAimMaterial = "Materials/HUD/LineAimTarget";
inline constexpr const char* kAreaMaterial = "Materials/HUD/AreaLine";
inline constexpr const char* kBlockedMarker = "HUD/HUDBlocked";
inline constexpr const char* kRadiusCell = "HUD/RadiusNode";

class SingleTargetAimFixture : public SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "sight");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        ASSERT_NE(Cindral::Dungeon::UI::GameContextBattleSkillAttackSingleTarget::Instance(), nullptr);

        auto* view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
        ASSERT_TRUE(view && rig);
        view->containerCamera = rig;
        Cindral::Dungeon::Battle::BattleManager::engine3D = view;

        auto* hud = scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>();
        hud->matLineAimTarget = kAimMaterial;
        hud->matAreaLine = kAreaMaterial;
        hud->prefabHUDBlocked = kBlockedMarker;
        hud->prefabHUDRadiusNode = kRadiusCell;
        // The world HUD node with its range highlight, built over the walking grid as the
        // room's activation does.
        Brasswick::Engine::GameObject* world = scene->CreateGameObject("WorldHUD");
        auto* worldHud = world->AddComponent<Cindral::Dungeon::Entities::NodeHUDBattle>();
        world->AddComponent<Cindral::Dungeon::UI::HUDManager>();
        Brasswick::Engine::GameObject* grid = scene->CreateGameObject("GridRadius");
        grid->GetTransform().SetParent(&world->GetTransform(), false);
        grid->AddComponent<Cindral::Dungeon::UI::HUDGridRadiusNode>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*world);
        worldHud->Activate();
        ASSERT_EQ(Cindral::Dungeon::UI::HUDManager::HUDWorld(), worldHud);
        Cindral::Dungeon::Mission::BlackboxMissionHooks::Install();
        scene->CreateGameObject("UIDungeonLibrary")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>()->matPostFXForbidden =
            "UI/PostFXForbidden";
        Brasswick::Sound::SoundLibrary::attached = Brasswick::Engine::Camera::Main()->GetGameObject();
        TaskTests::TouchButtons::Install();
        TaskTests::TouchButtons::SetValidateShown(false);
    }

    void TearDown() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        Brasswick::Sound::SoundLibrary::attached = nullptr;
        BlackboxManager::SetMissionHooks(nullptr);
        TaskTests::TouchButtons::SetValidateShown(false);
        Cindral::Dungeon::UI::GameContextBattleSkillAttackSingleTarget::Instance()->SetInstance(nullptr);
        SkillBarFixture::TearDown();
    }

    // The skill given to the commander and aimed from a control pass; the aim once it waits
    // for the player, its queued steps kept (Kept) and played.
    template <class AimTask = TaskSkillAttackSingleTargetPrepare>
    std::shared_ptr<AimTask> Aim(const std::string& skillName)
    {
        Data::ISkill* skill = Give(skillName);
        if (!skill || !Control()) return nullptr;
        PlayOut();
        kept.clear();
        StandInCalls::Clear();
        Recorder().Clear();
        Action()->OnBtnSkillPrepareClicked.Invoke(skill, true);
        for (int frame = 0; frame < 4; ++frame) {
            Keep();
            Frame();
        }
        Keep();
        PlayOut();
        Recorder().Clear();
        return BlackboxManager::GetSubTask<AimTask>(false);
    }

    // An enemy warrior of the sample content on walking cell (x, z).
    Entities::NodeVexilWarrior* Enemy(const std::string& name, int x, int z) { return Warrior(name, x, z); }
    // A warrior of the player's side on walking cell (x, z).
    Entities::NodeVexilWarrior* Ally(const std::string& name, int x, int z)
    {
        auto definition = content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior");
        return dynamic_cast<Entities::NodeVexilWarrior*>(Spawn<Entities::VexilWarrior>(definition, name, x, z, cindral));
    }
    // Seen inside a main data-net range once: its life is known from now on.
    static void Scan(Entities::INodeDestroyable& unit)
    {
        unit.SetInMainLumivellRange(true);
        unit.SetInMainLumivellRange(false);
    }

    static Cindral::Dungeon::UI::InputInterpreterINodeDestroyable* Units()
    {
        return InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill, Cindral::Dungeon::UI::InputInterpreterINodeDestroyable>();
    }
    static Cindral::Dungeon::UI::InputInterpreterUIBtnTouch* Buttons()
    {
        return InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill, Cindral::Dungeon::UI::InputInterpreterUIBtnTouch>();
    }

    // The steps an input handler queued: the timeline is played out first, then the steps
    // queued by `act` and by what it started are kept in queue order (every lane) while they
    // play.
    static constexpr int kFrameBudget = 1200;

    template <class Act>
    std::vector<Step> After(Act&& act)
    {
        PlayOut();
        kept.clear();
        act();
        // Room for a whole strike: a validation plays the execution's choreography to its end.
        for (int frame = 0; frame < kFrameBudget; ++frame) {
            Keep();
            if (frame >= 3 && NothingQueued()) break;
            Frame();
        }
        Keep();
        EXPECT_TRUE(NothingQueued());
        return kept;
    }
    // Every step on the timeline not yet kept is kept.
    void Keep()
    {
        for (const auto& layer : Timeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    if (std::find(kept.begin(), kept.end(), step) == kept.end()) kept.push_back(step);
                }
            }
        }
    }
    void PlayOut()
    {
        for (int frame = 0; frame < kFrameBudget && !NothingQueued(); ++frame) Frame();
        EXPECT_TRUE(NothingQueued());
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Of(const std::vector<Step>& steps)
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& step : steps) {
            if (auto typed = std::dynamic_pointer_cast<T>(step)) found.push_back(typed);
        }
        return found;
    }

    Brasswick::Camera::CameraContainer* rig = nullptr;
    std::vector<Step> kept;
    // The executions the validation starts, noted when they strike.
    SupportTests::StrikeListener strikes;
};

} // namespace SingleTargetAimTests
