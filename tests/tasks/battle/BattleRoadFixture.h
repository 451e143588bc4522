#pragma once

// The shipped battle staged headless as a mission starts it: the room scene "Sethnar_Fight_01"
// with its first template (a kill-all objective, two cognition pylons and an active barrier wall
// that acts on its own), the configuration scenes the task manager loads (the battle scene
// "BattleConfig" with its turn manager, path finder and grid manager, and the mission interface
// "DungeonUITablet"), the grids built over the room (20 x 20 cells, cell (x, z) centred at world
// (15.5 + x, 25.5 + z)), the three sides made by their set-up task, the mission's game and input
// contexts (the input ticked by the task manager, so scripted pointer moves and clicks reach the
// aims), the battle's camera control and its world HUD (reach cells on the ground), Aldren and
// a drudge of the player's against two warriors under their shipped behaviour tree on cells a
// test chooses (Cells), and the battle's order built from the four.
// Every frame of Tick records the timeline's steps (lanes), the routine stack and the current
// task; the sounds go to the recording audio backend and the shared generator draws `RandomValue`.
// StartLoop starts the turn loop as the battle's start does.

#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/OneActionTask.h"
#include "support/StandInNotes.h"
#include "support/ContentUnits.h"
#include "support/ContextSingletons.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/ITask.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "boot/GameTypes.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "entities/NodeControllable.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeHUDBattle.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/input/InputManager.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/camera/CameraContainer.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Guid.h"
#include "saves/GameStateConfig.h"
#include "saves/UniqueId.h"
#include "tasks/battle/ActionTurnEntitySetup.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomTemplate.h"
#include "entities/AreaTriggerAll.h"
#include "hub/ObjectiveGoToPosition.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "tasks/interactive/TaskIAreaTriggerInit.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputProviderComputer.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "entities/INodePlayable.h"
#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BattleRoadFixture : public ::testing::Test {
public:
    using Cell = std::pair<int, int>;
    // Where the four units stand when the battle starts.
    struct Placement {
        Cell aldren{4, 6};
        Cell drudge{5, 5};
        Cell warriorA{12, 14};
        Cell warriorB{14, 14};
    };

protected:
    using BlackboxManager = Cindral::Dungeon::Blackbox::BlackboxManager;
    using StandInCalls = Cindral::Dungeon::Blackbox::StandInCalls;
    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;
    using BattleManager = Cindral::Dungeon::Battle::BattleManager;
    using GRID = Cindral::Dungeon::Grids::GridManager::GRID;
    using LAYER = LaneReader::LAYER;

    // The cells a test puts the units on; the default keeps both sides apart.
    virtual Placement Cells() const { return {}; }
    // Whether the stage fills the cognition pylons as the battle's launch does (off by default:
    // the road tests written before it read the pylons empty).
    virtual bool FillsThePylons() const { return false; }
    // Run after the units are placed and before the battle's order is built: by default nothing
    // (the road tests written before the room's lift read it neither sunk nor set up).
    virtual void LaunchRoomObjects() {}
    // The raw value every draw of the shared generator gets: by default the middle of the range,
    // never below the threshold an integer draw rejects (a raw 0 would be redrawn for ever).
    virtual std::uint32_t RandomValue() const { return 0x80000000u; }
    // The room scene staged: by default the shipped fight room the road tests were written on.
    virtual const char* SceneName() const { return "Sethnar_Fight_01"; }
    // The room's own units that join the battle's order after the four, as the launch enlists a
    // room's placed enemies: by default none.
    virtual std::vector<Cindral::Dungeon::Entities::INodeControllable*> RoomFighters() { return {}; }

    void SetUp() override
    {
        namespace E = Cindral::Dungeon::Entities;
        Brasswick::Engine::Time::Reset();
        // Whatever an earlier test left: no device forced (it would win over the mouse), and the
        // game in a mission, as the mission's start says (the skill bar ignores clicks in the hub).
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
        Cindral::Boot::GameStateConfig::Current(Cindral::Boot::GameStateConfig::dungeon);
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        app->Audio().LoadTable();
        random = std::make_shared<FixedRandom>(RandomValue());
        Brasswick::Engine::Random::SetSource(random);

        std::string error;
        scene = app->Scenes().LoadScene(SceneName(), Brasswick::Engine::LoadSceneMode::Single, &error);
        ASSERT_NE(scene, nullptr) << error;
        // The task manager loads the configuration scenes (the battle scene among them).
        blackbox = scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        // The configuration scenes turn the log off; the tests read what the tasks say.
        Brasswick::Engine::Log::SetEnabled(true);
        turnManager = BattleManager::turnManager;
        ASSERT_NE(turnManager, nullptr) << "the battle scene holds the turn manager";
        ASSERT_NE(BattleManager::go.Get(), nullptr);
        BattleManager::go->SetActive(true);

        room = Only<Cindral::Dungeon::Exploration::Room>();
        ASSERT_NE(room, nullptr);
        room->SetTemplate(Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1);
        app->Tick();
        ASSERT_NE(room->roomTemplate, nullptr);
        BattleManager::room = room;

        // The battle object initialised as the battle's start does (its world HUD among it).
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*BattleManager::go.Get());
        manager = Only<Cindral::Dungeon::Grids::GridManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(Brasswick::Engine::Pathfinder::Active(), nullptr);
        manager->Initialize();
        Brasswick::Engine::Routine build = manager->CreateGrids();
        Drive(build);
        grid = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(grid, nullptr);
        // The battle's world HUD activated over the grids, as the room's set-up does: the aims'
        // reach cells show on the ground.
        auto* worldHud = dynamic_cast<Cindral::Dungeon::Entities::NodeHUDBattle*>(Cindral::Dungeon::UI::HUDManager::HUDWorld());
        ASSERT_NE(worldHud, nullptr) << "the battle's world HUD";
        worldHud->Activate();

        contexts = content.Named<Brasswick::GameSystems::Contexts::GameContextSystem>("GameContextSystem");
        ASSERT_NE(contexts, nullptr);
        contexts->SetupInstance();
        Brasswick::GameSystems::Contexts::GameContextSystem::Load();
        // Ticked by the task manager as the mission's is, so the pointer's moves and clicks reach
        // the contexts' interpreters (the aims' unit pickers among them).
        Brasswick::Input::InputManager::Initialize(blackbox, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                                   std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        Cindral::Dungeon::UI::ControllerManager::SetControllerType(
            Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        // The battle's camera control, as the battle's start sets it up; it also counts down the
        // short pause after a zoom during which the mouse's presses are not heard.
        BlackboxManager::SetCamera(BattleManager::ContainerCamera());
        ASSERT_NE(BlackboxManager::GetCameraTask(), nullptr) << "the battle's camera rig";
        BlackboxManager::GetCameraTask()->SetActiveMove(true).SetActiveZoom(true).SetActiveRotation(true);
        BlackboxManager::ActiveCamera();

        // The sides, in the order the mission makes them.
        for (const char* name : {"Player_Cindral", "Player_Vexil", "Player_Kyrathi"}) {
            auto side = content.Named<E::Player>(name);
            ASSERT_NE(side, nullptr) << name;
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(side))) << name;
        }
        cindral = content.Named<E::Player>("Player_Cindral");
        vexil = content.Named<E::Player>("Player_Vexil");
        ASSERT_EQ(DungeonManager::players.size(), 3u);

        // The trees read as the game has them from its start: a unit the room places takes its own.
        units.LoadBehaviourTrees();
        // The room's own objects, the template's and the default ones: initialised, then active
        // on the cells under them, as the battle's room set-up leaves them.
        std::vector<Brasswick::Engine::GameObject*> roomObjects{room->roomTemplate->GetGameObject()};
        if (room->defaultEntityContainer.Get()) roomObjects.push_back(room->defaultEntityContainer->GetGameObject());
        for (Brasswick::Engine::GameObject* object : roomObjects) {
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
            for (auto* node : object->GetComponentsInChildren<E::Node>(true)) node->Activate();
        }
        // The mission the room's test start names (its spawn configuration fills the coffins).
        if (const auto* test = room->GetGameObject()->GetComponent<Cindral::Dungeon::Exploration::RoomTest>()) {
            DungeonManager::mission = test->mission;
        }
        // As the battle's launch starts the room: every placed node comes into play (waking
        // against the alarm), then every object's own launch task.
        std::vector<Brasswick::Engine::ObjectRef<E::Node>> placed;
        for (E::Node* node : Cindral::Config::SearchNodeFactory::GetAllActive()) placed.emplace_back(node);
        for (const auto& node : placed) {
            if (node) ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskNodeInit>(node.Get())));
        }
        for (E::INodeInteractive* object : Cindral::Config::SearchINodeInteractiveFactory::GetAll()) {
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskINodeInteractiveInitialize>(object)));
        }

        const Placement cells = Cells();
        aldren = Enlist(dynamic_cast<E::NodeForgewright*>(units.Spawn<E::Forgewright>(
            *app, content.Named<E::ForgewrightDataBase>("Forgewright_Aldren"), "Aldren", At(cells.aldren), cindral)));
        // A troop's life comes from the player's records, which the stage does not load: the
        // drudge gets one of its own, as a troop without one counts as dead.
        const auto shippedDrudge = content.Named<E::DrudgeDataBase>("Troop_Drudge");
        ASSERT_NE(shippedDrudge, nullptr);
        drudgeDefinition = std::make_shared<E::DrudgeDataBase>(*shippedDrudge);
        drudgeDefinition->life = E::EntityLife(8, 0, 1);
        drudgeDefinition->life.hp = 8;
        drudge = Enlist(units.Spawn<E::Drudge>(*app, drudgeDefinition, "Drudge", At(cells.drudge), cindral));
        const auto warrior = content.Named<E::VexilWarriorDataBase>("Vexil Warrior");
        warriorA = Enlist(units.Spawn<E::VexilWarrior>(*app, warrior, "Warrior A", At(cells.warriorA), vexil));
        warriorB = Enlist(units.Spawn<E::VexilWarrior>(*app, warrior, "Warrior B", At(cells.warriorB), vexil));
        ASSERT_TRUE(aldren && drudge && warriorA && warriorB);
        // What the launch does once the room's enemies stand, for the tests that stage more of it.
        LaunchRoomObjects();
        if (HasFatalFailure()) return;

        std::vector<E::INodeControllable*> fighters{aldren, drudge, warriorA, warriorB};
        for (E::INodeControllable* fighter : RoomFighters()) fighters.push_back(fighter);
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(
            std::make_shared<Cindral::Dungeon::Battle::Actions::ActionTurnEntitySetup>(turnManager, fighters))));
        // The party row as the deployment leaves it: the player's units, commanders first.
        if (auto* row = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UICharacters>()) {
            const std::vector<E::INodePlayable*> squad{dynamic_cast<E::INodePlayable*>(aldren), dynamic_cast<E::INodePlayable*>(drudge)};
            row->SetCharacters(&squad);
        }
        // The zones' first showing, as the launch ends.
        for (E::IAreaTrigger* trigger : Cindral::Config::SearchIAreaTriggerFactory::GetAll()) {
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskIAreaTriggerInit>(trigger)));
        }
        // The cognition pylons filled, as the launch fills them once the player's units stand.
        if (FillsThePylons()) {
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleRefillTacticalPoint>(true)));
        }

        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr) << "tests run on the recording audio backend";
        audio->Clear();
        lanes.Clear();
        StandInCalls::Clear();
        log.entries.clear();
    }

    // The room's objectives replaced by one go-to-position objective, restored after the test:
    // a zone on one cell, whose marks show what the objective's marker actions have up.
    std::shared_ptr<Cindral::Hub::ObjectiveGoToPosition> GoToPositionObjective()
    {
        previousObjectives = room->roomTemplate->data.objectives;
        auto objective = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
        auto* zone = scene->CreateGameObject("Gate")->AddComponent<Cindral::Dungeon::Entities::AreaTriggerAll>();
        zone->GetGridNodes() = {At({1, 1})};
        objective->areaTriggers = {zone};
        room->roomTemplate->data.objectives = {objective};
        return objective;
    }
    std::optional<std::vector<std::shared_ptr<Cindral::Hub::ObjectiveBattle>>> previousObjectives;

    void TearDown() override
    {
        if (room && room->roomTemplate && previousObjectives) room->roomTemplate->data.objectives = *previousObjectives;
        Cindral::Dungeon::UI::UIManager::containerHudBattle.Reset();
        BlackboxManager::ClearBlackboxRoutine();
        Brasswick::Input::InputManager::Destroy();
        ForgetContextSingletons();
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
        units.Clear();
        DungeonManager::players.clear();
        DungeonManager::mission = nullptr;
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        StandInCalls::Clear();
        BattleManager::room = nullptr;
        BattleManager::gridManager = nullptr;
        BattleManager::battleData = nullptr;
        BattleManager::engine3D = nullptr;
        BattleManager::despawnedNodesGuid.clear();
        BattleManager::destroyedNodeProps.reset();
        app.reset();
        Brasswick::Rendering::EngineConfig::Reset();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // The turn loop started as the battle's start does: on a clean routine stack.
    void StartLoop()
    {
        BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityNext>());
    }

    // Frames of the application, each recorded: the steps first seen (lanes), the routine stack
    // and the current task after it (stacks, tasks).
    void Tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            lanes.Tick(*app);
            const auto* routine = BlackboxManager::GetRoutine();
            stacks.push_back(routine ? routine->Debug() : std::string());
            const auto current = BlackboxManager::GetCurrentTask();
            tasks.push_back(current ? current->ToString() : std::string());
        }
    }

    // Recorded frames until `done` holds; false when it still does not after `frames`.
    bool TickUntil(const std::function<bool()>& done, int frames = 4000)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    // Recorded frames until the loop has come to the unit's control, its end-turn button up and
    // the timeline empty; false when it has not within 4000 frames.
    bool UntilControlOf(const Cindral::Dungeon::Entities::INodeControllable* unit)
    {
        return TickUntil([&] {
            const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
            const auto* timeline = BlackboxManager::GetTimeline();
            const auto* entry =
                dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
            return button && timeline && timeline->IsEmpty() && entry && entry->NodeControllable() == unit;
        });
    }

    // Writes the headless frame, after a few frames for the screens to settle, to the folder
    // CINDRAL_SCREENSHOT_DIR names (docs/screenshots to refresh the committed photos), else to a
    // temporary one, and reads it back.
    void Capture(const char* name)
    {
        for (int frame = 0; frame < 15; ++frame) app->Tick();
        namespace fs = std::filesystem;
        const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
        const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
        fs::create_directories(into);
        const fs::path file = into / name;
        fs::remove(file);
        app->Render().CaptureScreenshotTo(file);
        app->Tick();
        const auto picture = Brasswick::Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
    }

    // The stage's units carry no interface HUD: each unit given gets the one the HUD tests use
    // (life bar shown, buffs, floating texts), in a layer of its own made on the first call; the
    // marks of its own world HUD (selection, hover...) are kept.
    void GiveInterfaceHud(std::initializer_list<Cindral::Dungeon::Entities::INode*> held)
    {
        namespace E = Cindral::Dungeon::Entities;
        using Cindral::Dungeon::UI::UIManager;
        if (!UIManager::containerHudBattle.Get()) {
            Brasswick::Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
            ASSERT_NE(layers, nullptr);
            UIManager::containerHudBattle = layers->FindChild("HudBattle")->GetComponent<Cindral::Dungeon::UI::UIHudContainer>();
        }
        for (E::INode* given : held) {
            E::Node* unit = given ? given->Get() : nullptr;
            ASSERT_NE(unit, nullptr);
            // The marks of the unit's own world HUD stay its marks.
            const E::NodeHUD* own = unit->GetHud();
            auto* hud = unit->GetGameObject()->AddComponent<E::NodeHUDBattle>();
            hud->templateHudInUi = "UI/NodeHudInterface";
            hud->Prepare();
            hud->Initialize();
            ASSERT_NE(hud->uiHud.Get(), nullptr);
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*hud->uiHud->GetGameObject());
            // Only the interface elements, made now by their container: the texts then go to the
            // panel drawn on the layer. The unit's own world marks (aim line, distance, countdown,
            // point gain) stay.
            std::erase_if(hud->hudElements, [](const auto& held) {
                return !held || dynamic_cast<Cindral::Dungeon::UI::HUDTextInfo*>(held.Get()) != nullptr;
            });
            hud->uiHudElements.clear();
            for (auto* element : hud->uiHud->GetGameObject()->GetComponentsInChildren<Cindral::Dungeon::UI::HUDElement>(true)) {
                hud->uiHudElements.emplace_back(element);
            }
            if (own) {
                for (const auto& held : own->hudElements) {
                    if (held && !dynamic_cast<Cindral::Dungeon::UI::HUDTextInfo*>(held.Get())) hud->hudElements.push_back(held);
                }
            }
            hud->uiHud->Show();
            if (auto* life = hud->GetHud<Cindral::Dungeon::UI::HUDEntityLife>()) life->Show();
            // A map object that cannot be damaged (a pylon) has no life to show, so its texts are
            // not lifted over a life bar: they sit over it as an unscanned enemy's do over its head.
            if (!dynamic_cast<E::INodeDestroyable*>(given)) {
                if (auto* life = hud->GetHud<Cindral::Dungeon::UI::HUDEntityLife>()) life->Hide();
                for (auto* text : hud->GetHuds<Cindral::Dungeon::UI::HUDTextInfo>()) text->SetBasePosition(false);
            }
            unit->SetHud(hud);
        }
        app->Tick();
    }

    // The pointer reaches the interface through an event system, as in the mission scene.
    void ListenToThePointer()
    {
        if (Brasswick::Engine::GameObject::FindObjectsOfType<Brasswick::Engine::EventSystem>().empty()) {
            scene->CreateGameObject("EventSystem")->AddComponent<Brasswick::Engine::EventSystem>()->SetInputSource(&app->UIInput());
        }
        app->Tick();
    }
    // Where the battle's camera shows the unit's (or object's) centre on the screen.
    static glm::vec2 ScreenOf(const Cindral::Dungeon::Entities::INode& unit)
    {
        const Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
        EXPECT_NE(camera, nullptr) << "the battle's camera";
        if (!camera) return glm::vec2(0.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(unit.GetCenterPosition());
        return {screen.x, screen.y};
    }
    // The mouse moved to the point, then (with `click`) a real click there.
    void PointAt(glm::vec2 at, bool click)
    {
        app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::MouseMoveTo(at));
        Tick(2);
        if (!click) return;
        app->Input().Script().Click(Brasswick::Engine::Time::FrameCount() + 1, 0, at);
        Tick(2);
    }
    // A real mouse click on the centre of the walking cell, as the battle's rig shows it.
    void ClickCell(Cell cell)
    {
        Cindral::Dungeon::Grids::GridNode* node = At(cell);
        Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
        const Brasswick::Engine::Camera* camera = rig ? rig->mainCamera.Get() : nullptr;
        ASSERT_TRUE(node && camera) << "the battle's rig and the cell";
        PointAt(glm::vec2(camera->WorldToScreenPoint(node->Position())), true);
    }
    // A real mouse click at the centre of the interface object.
    void ClickOn(const Brasswick::Engine::GameObject& object)
    {
        const Brasswick::Engine::UIRect rect = object.GetComponent<Brasswick::Engine::RectTransform>()->ScreenRect();
        const glm::vec2 at = rect.Min() + rect.Size() * 0.5f;
        app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::MouseMoveTo(at));
        Tick();
        app->Input().Script().Click(Brasswick::Engine::Time::FrameCount() + 1, 0, at);
        Tick(2);
    }
    // The end-turn button pressed: clicked with the mouse when the control bar shows it, else
    // through the unit's action bar that the button and its key feed.
    void ClickEndTurn()
    {
        auto* button = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBtnEndTurn>();
        if (button && button->GetGameObject()->ActiveInHierarchy()) {
            ClickOn(*button->GetGameObject());
            return;
        }
        using Bar = Cindral::Dungeon::UI::InputInterpreterUINodeControllableAction;
        auto* bar = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit, Bar>();
        ASSERT_NE(bar, nullptr);
        bar->OnBtnEndTurnClicked.Invoke();
    }
    // The skill bar's button for the skill named so; null when the bar has none.
    static Cindral::Dungeon::UI::IBtnEquipment* BarButton(const std::string& name)
    {
        auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UISkills>();
        if (!bar) return nullptr;
        for (Cindral::Dungeon::UI::IBtnEquipment* button : bar->GetAvailableBtnEquipments()) {
            const Cindral::Dungeon::Data::ISkill* skill = button ? button->GetSkill() : nullptr;
            if (skill && skill->GetRefSkill() && skill->GetRefSkill()->name == name) return button;
        }
        return nullptr;
    }

    // The walking cell, or null (failing the test) off the grid.
    Cindral::Dungeon::Grids::GridNode* At(Cell cell) const
    {
        auto* node = grid ? grid->GetNode(cell.first, cell.second) : nullptr;
        EXPECT_NE(node, nullptr) << "no cell (" << cell.first << ", " << cell.second << ")";
        return node;
    }

    template <class T>
    static T* Only()
    {
        const auto found = Brasswick::Engine::GameObject::FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }

    LogCapture log;
    GameContent content;
    ContentUnits units;
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::shared_ptr<FixedRandom> random;
    Brasswick::Engine::Scene* scene = nullptr;
    BlackboxManager* blackbox = nullptr;
    Cindral::Dungeon::Exploration::Room* room = nullptr;
    Cindral::Dungeon::Grids::GridManager* manager = nullptr;
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    Cindral::Dungeon::Battle::TurnManager* turnManager = nullptr;
    std::shared_ptr<Brasswick::GameSystems::Contexts::GameContextSystem> contexts;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> cindral;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> vexil;
    Cindral::Dungeon::Entities::NodeForgewright* aldren = nullptr;
    Cindral::Dungeon::Entities::NodeDrudge* drudge = nullptr;
    Cindral::Dungeon::Entities::NodeVexilWarrior* warriorA = nullptr;
    Cindral::Dungeon::Entities::NodeVexilWarrior* warriorB = nullptr;
    std::shared_ptr<Cindral::Dungeon::Entities::DrudgeDataBase> drudgeDefinition;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    LaneReader lanes;
    std::vector<std::string> stacks;
    std::vector<std::string> tasks;

protected:
    // A spawned unit put in play as a battle's is: with an identity, active, in the searches,
    // its cells taken.
    template <class N>
    N* Enlist(N* unit)
    {
        if (!unit) return nullptr;
        auto* id = unit->GetGameObject()->template GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = unit->GetGameObject()->template AddComponent<Cindral::Saves::UniqueId>();
        if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        unit->Record().isActive = true;
        unit->RefreshSearch();
        for (auto* cell : unit->GetGridNodes()) {
            if (cell) cell->SetWalkable(false, true);
        }
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        return unit;
    }

    // Runs the task to its end as a parent task runs a child; false when it has not ended in 100 frames.
    bool RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < 100 && !*done; ++frame) app->Tick();
        return *done;
    }

    // Runs the routine a frame per yield (at most 100).
    void Drive(Brasswick::Engine::Routine& routine)
    {
        for (int waits = 0; routine.MoveNext(); ++waits) {
            if (waits > 100) {
                ADD_FAILURE() << "the routine did not end";
                return;
            }
            const Brasswick::Engine::YieldValue& yielded = routine.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app->Tick();
            } else {
                app->Tick();
            }
        }
    }
};
