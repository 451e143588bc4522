#pragma once

// The battle room the battle benchmarks run in, headless: the AI test room "TestAiRoom" (20 x 20
// cells) with its grids built, the task manager with its configuration scenes (the battle scene
// among them, shown), the room as the battle's room and the three sides made. Units are spawned
// from content definitions onto cells. A stage derives from it and builds its case on top.

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "boot/GameTypes.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputProviderComputer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BattleBenchRoom {
public:
    using BlackboxManager = Cindral::Dungeon::Blackbox::BlackboxManager;
    using GridNode = Cindral::Dungeon::Grids::GridNode;

    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::IEntity>> units;
    Cindral::Dungeon::Exploration::Room* room = nullptr;
    Cindral::Dungeon::Grids::GridManager* manager = nullptr;
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> cindral;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> vexil;
    std::string error;
    std::shared_ptr<Brasswick::GameSystems::Contexts::GameContextSystem> contexts;

    BattleBenchRoom() = default;
    virtual ~BattleBenchRoom()
    {
        BlackboxManager::ClearBlackboxRoutine();
        if (inputStarted) Brasswick::Input::InputManager::Destroy();
        units.clear();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        app.reset();
        Cindral::Dungeon::Entities::NodeControllableData::SetBehaviourTrees({});
        Cindral::Config::Search::Clear();
        Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
        Brasswick::Rendering::EngineConfig::Reset();
    }
    BattleBenchRoom(const BattleBenchRoom&) = delete;
    BattleBenchRoom& operator=(const BattleBenchRoom&) = delete;

    bool Ready() const { return error.empty(); }

protected:
    // The application and the game's content; `beforeScene` runs once the content is loaded
    // and before the room is, for what the room's units must find there. The room scene is
    // `roomScene` (the AI test room unless a stage says otherwise); a room with templates keeps
    // its first one.
    template <class BeforeScene>
    bool Load(BeforeScene beforeScene, const char* roomScene = "TestAiRoom")
    {
        namespace Engine = Brasswick::Engine;
        Engine::Log::SetStderrEnabled(false);
        Engine::Time::Reset();
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Engine::Application>(CINDRAL_BENCH_CONTENT_DIR);
        Cindral::Boot::GameTypes::RegisterAssets(content);
        Cindral::Boot::GameTypes::RegisterComponents(app->Components());
        Cindral::Boot::GameTypes::RegisterStateBehaviours(app->Animation().Hooks());
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        Engine::ContentRegistry::SetCurrent(&content);
        beforeScene();

        Engine::Scene* scene = app->Scenes().LoadScene(roomScene, Engine::LoadSceneMode::Single, &error);
        if (!scene) return false;
        // The room's path finder woke first and is the active one; its grid manager builds the grids.
        const auto rooms = Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Exploration::Room>();
        for (auto* candidate : Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Grids::GridManager>()) {
            if (candidate->GetGameObject()->GetScene() == scene) manager = candidate;
        }
        if (rooms.size() != 1) return Fail(std::string(roomScene) + " holds no room");
        room = rooms.front();
        if (roomSide > 0 && !FitRoom(roomSide)) return false;
        if (room->GetGameObject()->GetComponentInChildren<Cindral::Dungeon::Exploration::RoomTemplate>(true)) {
            room->SetTemplate(Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1);
        }
        scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        Engine::Log::SetEnabled(false);
        // A fight room without a grid manager of its own uses the battle scene's (under the
        // battle's root, switched on below).
        if (!manager) {
            const auto managers = Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Grids::GridManager>(true);
            if (managers.size() == 1) manager = managers.front();
        }
        if (!manager) return Fail(std::string(roomScene) + " has no grid manager");
        if (!Cindral::Dungeon::Battle::BattleManager::turnManager || !Cindral::Dungeon::Battle::BattleManager::go.Get()) {
            return Fail("the battle scene did not load");
        }
        Cindral::Dungeon::Battle::BattleManager::go->SetActive(true);
        Cindral::Dungeon::Battle::BattleManager::room = room;
        manager->Initialize();
        Engine::Routine build = manager->CreateGrids();
        Drive(build);
        grid = manager->GetGrid(Cindral::Dungeon::Grids::GridManager::GRID::Grid_1x1);
        if (!grid) return Fail("no walking grid");

        for (const char* name : {"Player_Cindral", "Player_Vexil", "Player_Kyrathi"}) {
            if (!RunToEnd(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(
                    content.FindByName<Cindral::Dungeon::Entities::Player>(name)))) {
                return Fail(std::string("the side ") + name + " was not made");
            }
        }
        cindral = content.FindByName<Cindral::Dungeon::Entities::Player>("Player_Cindral");
        vexil = content.FindByName<Cindral::Dungeon::Entities::Player>("Player_Vexil");
        if (!cindral || !vexil) return Fail("a side is missing");
        return true;
    }
    bool Load()
    {
        return Load([] {});
    }

    // The mission's game contexts and input, as the mission scene starts them, for what waits on
    // the player (the deployment); torn down with the stage.
    bool StartMissionInput()
    {
        contexts = content.FindByName<Brasswick::GameSystems::Contexts::GameContextSystem>("GameContextSystem");
        if (!contexts) return Fail("no game context system");
        contexts->SetupInstance();
        Brasswick::GameSystems::Contexts::GameContextSystem::Load();
        Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                                   std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        inputStarted = true;
        return true;
    }

    bool Fail(std::string why)
    {
        error = std::move(why);
        return false;
    }

    // The shipped drudge with a life of its own: a troop's life comes from the player's
    // records, which the benchmarks do not load, and one without a life counts as dead.
    std::shared_ptr<Cindral::Dungeon::Entities::DrudgeDataBase> LivingDrudge() const
    {
        const auto shipped = content.FindByName<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_Drudge");
        if (!shipped) return nullptr;
        auto drudge = std::make_shared<Cindral::Dungeon::Entities::DrudgeDataBase>(*shipped);
        drudge->life = Cindral::Dungeon::Entities::EntityLife(8, 0, 1);
        drudge->life.hp = 8;
        return drudge;
    }

    // A unit of that kind spawned from the definition onto the cell for the side, in play when
    // `active` (its cells then blocked); with `tree`, it gets a behaviour tree that waits for its
    // turn. Null when anything is missing.
    template <class Kind, class D, class P>
    Cindral::Dungeon::Entities::NodeControllable* Spawn(const std::shared_ptr<D>& definition, GridNode* cell,
                                                        const std::shared_ptr<P>& side, bool active, bool tree = false)
    {
        if (!definition || !cell) return nullptr;
        auto entity = std::make_shared<Kind>();
        entity->RefData(definition);
        auto routine = static_cast<Cindral::Dungeon::Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.push_back(entity);
        auto* node = entity->GetNodeComponent();
        if (!node) return nullptr;
        Brasswick::Engine::GameObject* object = node->GetGameObject();
        if (tree) object->template AddComponent<Brasswick::Engine::BehaviourTree>()->Settings().startWhenEnabled = false;
        if (!object->template GetComponent<Cindral::Saves::UniqueId>()) {
            object->template AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
        }
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        node->SetGridNode(cell);
        node->SetPosition(cell->Position());
        object->GetTransform().SetPosition(cell->Position());
        node->SetPlayer(side);
        object->SetActive(true);
        auto* unit = dynamic_cast<Cindral::Dungeon::Entities::NodeControllable*>(node);
        if (!unit) return nullptr;
        unit->Record().isActive = active;
        unit->RefreshSearch();
        if (active) {
            for (auto* taken : unit->GetGridNodes()) {
                if (taken) taken->SetWalkable(false, true);
            }
        }
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        app->Tick();
        return unit;
    }

    // `perSide` units a side (twenty unless asked): the player's Aldren and drudges from row 0
    // up, as many warriors from the last row down, in rows of ten cells (x 4 to 13 on the
    // 20-cell room, centred on the others) passing over walls; each unit's own and the facing
    // enemy in turn, each with a waiting behaviour tree when `trees` is set. Empty when a
    // definition is missing, the rows run into each other or a unit was not spawned.
    std::vector<Cindral::Dungeon::Entities::NodeControllable*> LineUp(bool trees, int perSide = kPerSide)
    {
        namespace E = Cindral::Dungeon::Entities;
        const auto aldren = content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren");
        const auto drudge = LivingDrudge();
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        std::vector<E::NodeControllable*> lined;
        if (!aldren || !drudge || !warrior) return lined;
        const int width = grid->Width();
        const int first = std::max(0, (width - 10) / 2 - 1);
        const int rowWidth = std::min(10, width);
        int ownAt = 0;
        int enemyAt = 0;
        // The next free cell of a side's rows, counted from its edge; null past the middle.
        const auto nextCell = [&](int& at, bool fromTop) -> GridNode* {
            for (; at < rowWidth * (grid->Depth() / 2); ++at) {
                const int row = at / rowWidth;
                GridNode* cell = grid->GetNode(first + at % rowWidth, fromTop ? grid->Depth() - 1 - row : row);
                if (cell && cell->Walkable()) return cell;
            }
            return nullptr;
        };
        for (int i = 0; i < perSide; ++i) {
            GridNode* own = nextCell(ownAt, false);
            GridNode* enemy = nextCell(enemyAt, true);
            if (!own || !enemy) return {};
            lined.push_back(i == 0 ? Spawn<E::Forgewright>(aldren, own, cindral, true, trees)
                                    : Spawn<E::Drudge>(drudge, own, cindral, true, trees));
            lined.push_back(Spawn<E::VexilWarrior>(warrior, enemy, vexil, true, trees));
        }
        if (std::find(lined.begin(), lined.end(), nullptr) != lined.end()) lined.clear();
        return lined;
    }
    static constexpr int kPerSide = 20;

    // The room's side in cells, a multiple of 10 (a map cell of the room is 10 x 10 cells);
    // 0 keeps the scene's own. Read by Load.
    int roomSide = 0;

    // The room grown or shrunk to side x side cells before its grids are built: its map cells
    // from (2, 3) on and its floor under them. Its walls stay where the scene puts them.
    bool FitRoom(int side)
    {
        const int cells = side / 10;
        if (cells < 1 || side % 10 != 0) return Fail("a room side is a multiple of 10 cells, not " + std::to_string(side));
        Brasswick::Engine::GameObject* floor = room->GetGameObject()->FindChild("Level/Floor");
        auto* plane = floor ? floor->GetComponent<Brasswick::Engine::PlaneCollider>() : nullptr;
        if (!plane) return Fail("the room has no floor plane to fit");
        room->cells.clear();
        for (int x = 0; x < cells; ++x) {
            for (int z = 0; z < cells; ++z) room->cells.emplace_back(2 + x, 3 + z);
        }
        const glm::vec2 centre = (room->GetMinCoord() + room->GetMaxCoord()) / 2.0f * 10.0f;
        floor->GetTransform().SetPosition({centre.x, 0.0f, centre.y});
        plane->SetSize({static_cast<float>(side), static_cast<float>(side)});
        return true;
    }

    bool RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(RunAndMark(std::move(task), done));
        for (int frame = 0; frame < 100 && !*done; ++frame) app->Tick();
        return *done;
    }

    void Drive(Brasswick::Engine::Routine& routine)
    {
        for (int waits = 0; routine.MoveNext() && waits < 100; ++waits) {
            const Brasswick::Engine::YieldValue& yielded = routine.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app->Tick();
            } else {
                app->Tick();
            }
        }
    }

private:
    bool inputStarted = false;

    static Brasswick::Engine::Routine RunAndMark(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task,
                                                 std::shared_ptr<bool> done)
    {
        co_yield BlackboxManager::Execute(std::move(task));
        *done = true;
    }
};
