#pragma once

// A mission's exploration map on a real task manager: the map pieces of "TestMapLibrary", a 20 x
// 20 map whose grid matches the world plane, the player's side, an awakening gauge at 0 and a
// seeded generator for the pointers' cells. Rooms are single cells laid at grid positions and
// joined by routed roads with their door models. The timeline's steps are kept with their lane.

#include "saves/CampaignFixture.h"
#include "support/StoryReader.h"
#include "support/StandInNotes.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/Node.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "support/GameContent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"

#include "blackbox/TimelineConfig.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "ui/StoryManager.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MapMoveFixture : public SaveTests::CampaignTest {
protected:
    using Map = Cindral::Dungeon::Exploration::Map;
    using RoomTile = Cindral::Dungeon::Exploration::RoomTile;
    using RoomConnection = Cindral::Dungeon::Exploration::RoomConnection;
    using NodeDungeonPointer = Cindral::Dungeon::Exploration::NodeDungeonPointer;
    using DIRECTION = Cindral::Dungeon::Exploration::RoomAroundTile::DIRECTION;
    using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;

    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;
    using StandInCalls = Cindral::Dungeon::Blackbox::StandInCalls;
    using DungeonEvent = Cindral::Dungeon::Exploration::DungeonEvent;

    MapMoveFixture()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        Cindral::Config::Search::Clear();
        DungeonManager::Clean();
        scene = app->Scenes().CreateScene("Exploration");
        app->Scenes().SetActiveScene(scene);
        manager = app->Scenes().CreateScene("Blackbox")->CreateGameObject("Blackbox")->AddComponent<Cindral::Dungeon::Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        Brasswick::Engine::Log::SetEnabled(true);
        mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
        DungeonManager::mission = mission;
        std::string error;
        EXPECT_NE(app->Scenes().LoadScene("TestMapLibrary", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        EXPECT_NE(app->Scenes().LoadScene("TestMissionStory", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        Brasswick::Engine::Random::InitState(7);
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(20.0f, 20.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(nullptr, bounds, scene);
        map = DungeonManager::map.get();
        EXPECT_TRUE(RunKept(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(
            content.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral"))));
        side = DungeonManager::GetCindral();
        EXPECT_NE(side, nullptr);
        DungeonManager::dungeonAwakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        NodeDungeonPointer::isMoving = false;
        StandInCalls::Clear();
        log.entries.clear();
    }
    ~MapMoveFixture() override
    {
        NodeDungeonPointer::isMoving = false;
        Cindral::Dungeon::UI::StoryManager::isDisplayed = false;
        Brasswick::Engine::Random::ResetSource();
        DungeonManager::Clean();
        Cindral::Config::Search::Clear();
        StandInCalls::Clear();
    }

    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }

    std::shared_ptr<DungeonEvent> Event(const char* name)
    {
        auto event = content.Named<DungeonEvent>(name);
        EXPECT_NE(event, nullptr) << name;
        return event;
    }
    // A prepared event node of kind T on an object of that name, set up in that room.
    template <class T = Cindral::Dungeon::Exploration::NodeDungeonEventDefault>
    T* EventNode(const char* name, std::shared_ptr<DungeonEvent> event, glm::vec2 room)
    {
        auto* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        auto* node = object->AddComponent<T>();
        node->Prepare();
        node->Setup(std::move(event), {}, room, nullptr);
        return node;
    }
    static bool TimelineEmpty()
    {
        for (const auto& layer : Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                if (!subLayer->GetSteps().empty()) return false;
            }
        }
        return true;
    }

    Cindral::Dungeon::Entities::NodePlayerData& Record() { return *side->GetNodePlayerData(); }

    // A one-cell room laid at that grid position.
    RoomTile* Room(float x, float y)
    {
        RoomTile* room = map->SetupRoom(x, y, content.Named<Cindral::Dungeon::Exploration::RoomShape>("RoomShape_Single"));
        EXPECT_NE(room, nullptr);
        map->GenerateRoom(room, content.Named<Cindral::Dungeon::Exploration::RoomData>("Morkhal_Fight_01"),
                          Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1,
                          Cindral::Dungeon::Exploration::Room::TYPE::FIGHT);
        return room;
    }
    // The routed road from one room's side to the other's.
    RoomConnection* Road(RoomTile* from, DIRECTION fromSide, RoomTile* to, DIRECTION toSide)
    {
        const glm::vec2 a = from->GetPosition();
        const glm::vec2 b = to->GetPosition();
        RoomConnection* road = map->SetupConnection(a.x, a.y, fromSide, b.x, b.y, toSide);
        EXPECT_NE(road, nullptr);
        if (road) EXPECT_TRUE(map->GenerateConnection(road));
        return road;
    }
    // Every room's door models, once the roads are laid.
    void Doors()
    {
        for (RoomTile* room : map->GetRoomTiles()) room->GenerateDoors();
    }

    // A pointer standing on that cell, registered with the map.
    NodeDungeonPointer* Pointer(const std::string& name, glm::vec2 cell)
    {
        auto* pointer = scene->CreateGameObject(name)->AddComponent<NodeDungeonPointer>();
        pointer->data->position = cell;
        map->AddCindralPointer(pointer);
        return pointer;
    }

    // Runs the task to its end and plays its steps out, keeping every step with its lane; a story
    // shown meanwhile is read through. With `stop`, the frames end as soon as it holds.
    bool RunKept(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 3000,
                 const std::function<bool()>& stop = {})
    {
        kept.clear();
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, LAYER layer) { kept.push_back({step, layer}); });
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && (!*done || !TimelineEmpty()); ++frame) {
            if (stop && stop()) break;
            recorder.Tick(*app);
            StoryReader::Skip();
        }
        return *done;
    }
    // The kept steps of that class, with their lanes, in the order queued.
    template <class S>
    std::vector<std::pair<S*, LAYER>> Kept() const
    {
        std::vector<std::pair<S*, LAYER>> found;
        for (const auto& [step, layer] : kept) {
            if (auto* typed = dynamic_cast<S*>(step.get())) found.emplace_back(typed, layer);
        }
        return found;
    }
    // Where in the kept steps the first of that class is; -1 for none.
    template <class S>
    int IndexOf() const
    {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (dynamic_cast<S*>(kept[i].first.get())) return static_cast<int>(i);
        }
        return -1;
    }

    Brasswick::Engine::Scene* scene = nullptr;
    Cindral::Dungeon::Blackbox::BlackboxManager* manager = nullptr;
    std::shared_ptr<Cindral::Hub::Mission> mission;
    Map* map = nullptr;
    Cindral::Dungeon::Entities::NodePlayer* side = nullptr;
    std::vector<std::pair<TimelineRecorder::Step, LAYER>> kept;
};
