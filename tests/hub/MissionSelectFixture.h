/*
 * Prepares the surroundings a hub screen needs before it is instantiated, and puts the
 * process-wide parts back after each test. The constructor goes from the screen size and the
 * component registration through the contexts and the story's missions to a scene with a canvas
 * and an event system. Tests then put offers into the story and instantiate templates below the
 * canvas, each of which gets one frame to start. The remaining helpers read the outcome back:
 * context layers, living children, recorded sounds and the focused object. Much of this is static
 * state, so a new static switch used by a test has to be reset in the destructor too.
 */
#pragma once

// The hub's mission screen from its shipped template on a headless 1280x720 canvas, over a
// campaign whose story record the tests fill with pending missions: the shipped context
// system (the mission-select context among them), an event system for the gamepad focus, a
// wide enemy-kind configuration, recorded audio and the real tweens.

#include "saves/StoryFixture.h"

#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/VexilsConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdWindowMission.h"
#include "ui/Character.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/window/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/AppTicks.h"
#include "support/GameContent.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "localization/I2LocalizationManager.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace HubTests {

namespace Engine = Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Contexts::GameContextStarholdMissionSelect;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Hub::UIStarhold;
using Cindral::Hub::UIStarholdMissionDetail;
using Cindral::Hub::UIStarholdWindowMission;
using UNIT = Cindral::Dungeon::Entities::EntityDataBase::TYPE;
using Texts = std::vector<std::string>;

// The application, the content and the story record are inherited and already exist when this
// constructor runs. Its own checks are EXPECTs, so a failed set-up step is reported but the test
// body still runs and has to check its pointers.
class MissionSelectTest : public SaveTests::StoryTest {
protected:
    MissionSelectTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        // Components are registered before the first template is instantiated, since templates are
        // built from the registered types.
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        contexts = content.Named<GameContextSystem>("GameContextSystem");
        if (contexts) {
            contexts->SetupInstance();
            contexts->Initialize();
            // Contexts are reached through static calls, so they are cleared here; a layer left
            // over from another test would be counted by SelectLayers.
            GameContextSystem::ResetContexts(false);
        }
        // Every enemy kind of the vigil mission has the warrior's definition but the mite.
        auto vexils = std::make_shared<Cindral::Dungeon::Entities::VexilsConfig>();
        const auto shipped = content.Named<Cindral::Dungeon::Entities::VexilsConfig>("VexilsConfig_Default");
        warrior = shipped ? shipped->GetConfig(UNIT::VEXIL_WARRIOR) : nullptr;
        EXPECT_NE(warrior, nullptr);
        for (UNIT kind : {UNIT::VEXIL_SPINDREL_CRAWLITH, UNIT::VEXIL_RAGGANT, UNIT::VEXIL_DEATHLESS_NERROW,
                          UNIT::VEXIL_DEATHLESS_ZORRIK, UNIT::VEXIL_SENTINEL_THALVERN, UNIT::VEXIL_WARRIOR,
                          UNIT::VEXIL_SEPULCHAN_SPEAR, UNIT::VEXIL_LORD_MORKHAL, UNIT::VEXIL_LORD_SETHNAR,
                          UNIT::VEXIL_LORD_TIRZHEL}) {
            // All ten kinds share one definition object. A test that changes the warrior changes
            // it for each of them.
            vexils->vexils[kind] = warrior;
        }
        cindral->vexilsConfig = vexils;
        story->lordMorkhalMission = Named("Mission_Morkhal_Boss");
        // The story's Sethnar lord mission is Mission_Sethnar_02 here and not
        // Mission_Sethnar_Boss, unlike Morkhal's, which is the boss mission. Tests on lord
        // missions have to expect that.
        story->lordSethnarMission = Named("Mission_Sethnar_02");
        // Both switches are static. They are set here as well as in the destructor, so the start
        // of a test doesn't depend on what ran before it.
        Cindral::Scene::FmodExtensions::disable = false;
        UIStarhold::IsLocked(false);

        Engine::Scene* ui = app->Scenes().CreateScene("HubUI");
        canvas = ui->CreateGameObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::RectTransform>();
        ui->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        // One frame starts the canvas and the event system, so that the first template meets a
        // running scene.
        TickFrames(*app, 1);
    }
    ~MissionSelectTest() override
    {
        UIStarhold::IsLocked(false);
        Cindral::Scene::FmodExtensions::disable = false;
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        // The application goes down while the context system's instance is still set, so
        // components that give up their contexts during teardown still find it. Clearing the
        // instance first would take it away from them.
        app->Shutdown();
        GameContextSystem::SetInstance(nullptr);
        Engine::Screen::Reset();
    }

    // A template instantiated on the canvas and started.
    Engine::GameObject* Make(std::string_view templatePath)
    {
        // The new object hangs below the canvas and belongs to its scene, so callers must not
        // delete it. A template that can't be instantiated gives null after a recorded failure.
        Engine::GameObject* made = app->Scenes().Instantiate(templatePath, canvas);
        EXPECT_NE(made, nullptr) << templatePath;
        TickFrames(*app, 1);
        return made;
    }
    UIStarholdWindowMission* MakeScreen()
    {
        Engine::GameObject* made = Make("UI/Hub/MissionScreen");
        return made ? made->GetComponent<UIStarholdWindowMission>() : nullptr;
    }

    // A pending record of the mission, with the items it promises.
    std::shared_ptr<MissionData> Offer(std::string_view name, bool withPromises = false)
    {
        // The caller gets the record itself, which lets tests compare it by pointer with what a
        // window shows. With promises, each of the three reward lists is replaced by a list of one
        // shipped item.
        auto record = Pending(name);
        if (withPromises) {
            record->blueprintRewards = {content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle")};
            record->shipSkillRewards = {content.Named<Cindral::Hub::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens")};
            record->troopBlueprintRewards = {content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Drudge")};
        }
        return record;
    }

    // A term as the widgets translate it (an untranslated term shows nothing).
    static std::string Tr(std::string_view term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term); }

    // The layers that hold the mission-select context.
    static int SelectLayers()
    {
        int count = 0;
        // Layers 0 to 8 are checked one by one, so a context that sits on two of them counts as 2.
        // Tests can thus tell "held once" from "held twice".
        for (int layer = 0; layer < 9; ++layer) {
            count += GameContextSystem::HasContext(GameContextStarholdMissionSelect::Instance(), layer) ? 1 : 0;
        }
        return count;
    }

    // The live children of an object (those being destroyed left out).
    static std::vector<Engine::GameObject*> Live(Engine::GameObject* parent)
    {
        std::vector<Engine::GameObject*> children;
        if (!parent) return children;
        for (std::size_t index = 0; index < parent->ChildCount(); ++index) {
            Engine::GameObject* child = parent->GetChild(index);
            // Destruction is deferred, so a child marked for it still counts in ChildCount. A list
            // that was just refilled would otherwise show its old buttons beside the new ones.
            if (child && !child->IsDestroyPending()) children.push_back(child);
        }
        return children;
    }

    Engine::RecordingAudioBackend& Recorder()
    {
        // The cast is to a reference, so any backend other than the recording one throws
        // std::bad_cast here.
        return dynamic_cast<Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // Returns the paths of the one-shot sounds in the order they were played, then empties the
    // recorder. Calls of other kinds are dropped by the same Clear, so a test that needs them has
    // to read the recorder first. A second call with nothing played in between gives an empty
    // list.
    Texts TakeSounds()
    {
        Texts found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) {
                found.push_back(call.path);
            }
        }
        Recorder().Clear();
        return found;
    }
    Engine::GameObject* Selected() const
    {
        // No current event system reads the same as nothing selected: both give null.
        const Engine::EventSystem* events = Engine::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }

    std::shared_ptr<GameContextSystem> contexts;
    // The definition stored under each kind in the configuration above; null, with a recorded
    // failure, if the shipped configuration lacks it.
    std::shared_ptr<Cindral::Dungeon::Entities::EntityControllableDataBase> warrior;
    // Owned by the scene, so it dangles once the application has shut down.
    Engine::GameObject* canvas = nullptr;
};

} // namespace HubTests
