/*
 * Building a VisitedMap registers and loads the content, opens the scenes, then makes the side,
 * the rooms, the roads and the events in that order, since each step uses what the one before it
 * left. The map, the players and the current content registry are reached through statics, so only
 * one VisitedMap should be alive at a time. Its destructor takes the shared state down again. A
 * bench then chains a hide task and a display task with Run and can ask TimelineEmpty whether
 * steps are still queued.
 */
#pragma once

// The exploration map the map benches run on, headless with the shipped content and the map
// library scene: twenty visited rooms, five columns by four rows seven cells apart; each row's
// rooms joined left to right and the first column's rooms bottom to top, a door event at each
// end of every road, one event in each room. The squad stands in the middle of the second row.

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "boot/GameTypes.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Bounds.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskMapRoomDisplay.h"
#include "tasks/exploration/TaskMapRoomHide.h"

#include <memory>
#include <stdexcept>
#include <string>


namespace BenchMap {

using namespace Cindral::Dungeon::Exploration;
using Cindral::Dungeon::Blackbox::BlackboxManager;
namespace Engine = Brasswick::Engine;
using DIRECTION = RoomAroundTile::DIRECTION;

constexpr int kColumns = 5;
constexpr int kRows = 4;

struct VisitedMap {
    // The order of these three matters: content is constructed from types, so types has to come
    // first. Destruction runs the other way, app first, then content, then types.
    Engine::TypeRegistry types;
    Engine::ContentRegistry content{types};
    Engine::Application app{CINDRAL_BENCH_CONTENT_DIR};
    Engine::Scene* scene = nullptr;
    Cindral::Dungeon::Entities::NodePlayer* side = nullptr;
    glm::vec2 current{0.0f};

    VisitedMap()
    {
        Engine::Log::SetStderrEnabled(false);
        // Asset types are registered before Load reads the content, and the components before
        // LoadScene builds objects from them. Every FindByName below depends on the Load.
        Cindral::Boot::GameTypes::RegisterAssets(content);
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        Engine::ContentRegistry::SetCurrent(&content);
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        std::string error;
        if (!app.Scenes().LoadScene("TestMapLibrary", Engine::LoadSceneMode::Additive, &error)) throw std::runtime_error(error);
        scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        app.Tick();

        side = scene->CreateGameObject("Cindral side")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->GetNodePlayerData()->player = content.FindByName<Cindral::Dungeon::Entities::Player>("Player_Cindral");
        DungeonManager::players.push_back(side);

        Engine::Bounds bounds;
        // Rooms are asked for from (3, 3) to (31, 24), as 3 + 7 * 4 = 31 and 3 + 7 * 3 = 24, so a
        // 40 by 32 area holds them all. More rows or columns need larger bounds.
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 32.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(nullptr, bounds, scene);
        Map& map = *DungeonManager::map;
        const auto battleRoom = content.FindByName<RoomData>("Morkhal_Fight_01");
        const auto shape = content.FindByName<RoomShape>("RoomShape_Single");
        RoomTile* rooms[kRows][kColumns];
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Column goes into x and row into y: row 1, column 2 is asked for at (17, 10).
                RoomTile* room = map.SetupRoom(3.0f + 7.0f * column, 3.0f + 7.0f * row, shape);
                if (!room) throw std::runtime_error("the bench room cannot be made");
                map.GenerateRoom(room, battleRoom, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
                rooms[row][column] = room;
                // The position is read back from the room, so the visited list matches what the
                // map itself holds.
                side->GetNodePlayerData()->visitedRooms.push_back(room->GetPosition());
            }
        }
        // Makes one road and the door events at both of its ends. A connection that is null or
        // cannot be generated throws, so a bench never measures a map with a road missing.
        const auto road = [&](RoomTile* from, DIRECTION fromSide, RoomTile* to, DIRECTION toSide) {
            RoomConnection* connection = map.SetupConnection(from->GetPosition().x, from->GetPosition().y, fromSide,
                                                             to->GetPosition().x, to->GetPosition().y, toSide);
            if (!connection || !map.GenerateConnection(connection)) throw std::runtime_error("the bench road cannot be routed");
            Door(*from, *to);
            Door(*to, *from);
        };
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column + 1 < kColumns; ++column) {
                road(rooms[row][column], DIRECTION::RIGHT, rooms[row][column + 1], DIRECTION::LEFT);
            }
        }
        // Rows are linked through column 0 only. With 4 * 4 = 16 roads along the rows and 3 here,
        // 19 roads join 20 rooms, so exactly one route leads from any room to another.
        for (int row = 0; row + 1 < kRows; ++row) road(rooms[row][0], DIRECTION::TOP, rooms[row + 1][0], DIRECTION::BOTTOM);
        for (RoomTile* room : map.GetRoomTiles()) {
            // Doors are generated after the last road, because a room can take part in several:
            // the first room of row 1 has one to its right, one above and one below.
            room->GenerateDoors();
            auto* node = Node<NodeDungeonEventDefault>("Event");
            node->Setup(content.FindByName<DungeonEvent>("DungeonEvent_Generic"), {}, room->GetPosition(), nullptr);
            room->AddNodeEvent(node);
        }
        current = rooms[1][2]->GetPosition();
        side->GetNodePlayerData()->room = current;
    }
    ~VisitedMap()
    {
        // Clean runs while the scene the map was built in still exists. The registry stays current
        // until the application has shut down, and is cleared before content itself is destroyed.
        DungeonManager::Clean();
        Cindral::Config::Search::Clear();
        app.Shutdown();
        Engine::ContentRegistry::SetCurrent(nullptr);
    }

    // Makes a scene object with the base Node component first and T second, then calls Prepare, so
    // callers get a node that is ready for its Setup. The returned pointer does not own the node.
    template <class T>
    T* Node(const char* name)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        auto* node = object->AddComponent<T>();
        node->Prepare();
        return node;
    }
    // The door event in `from` that leads to `to`.
    void Door(RoomTile& from, RoomTile& to)
    {
        auto* door = Node<NodeDungeonEventDoor>("Door");
        door->Setup(content.FindByName<DungeonEvent>("DungeonEvent_OpenedDoor"), {}, from.GetPosition(), nullptr);
        // The second Setup gives the door its two ends; the first gave it its event and its own
        // position, which is that of the room it stands in.
        door->Setup(from.GetPosition(), to.GetPosition());
        from.AddNodeEventDoor(door);
    }

    // A timeline without layers, or with layers that hold no steps, counts as empty. It looks at
    // queued steps only, so it does not tell whether a task is still running.
    static bool TimelineEmpty()
    {
        for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                if (!subLayer->GetSteps().empty()) return false;
            }
        }
        return true;
    }
    // The display task is not executed until the hide task's routine has finished. The tasks are
    // taken by value so the coroutine keeps them alive, while done must outlive the routine. It is
    // set at the very end and never cleared here, so the caller starts it at false.
    static Engine::Routine Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> hide,
                               std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> display, bool* done)
    {
        co_yield BlackboxManager::Execute(std::move(hide));
        co_yield BlackboxManager::Execute(std::move(display));
        *done = true;
    }
};

} // namespace BenchMap
