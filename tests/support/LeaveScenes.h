#pragma once

// The scenes a battle's leave works on, for a test that stands in one scene: the "Exploration"
// scene the squad goes back to (made empty when not loaded) and a room scene of its own, empty,
// named by the battle room's data, so that the leave unloads that one rather than the scene the
// test stands on (which holds the task manager).

#include "platform/core/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"

#include <memory>
#include <string>

struct LeaveScenes {
    static constexpr const char* EXPLORATION = "Exploration";
    static constexpr const char* ROOM = "Leave_Room";

    // Loads both scenes when missing and gives the room data naming the room's scene.
    void Stage(Brasswick::Engine::Application& app, Cindral::Dungeon::Exploration::Room& room)
    {
        auto& scenes = app.Scenes();
        exploration = scenes.GetSceneByName(EXPLORATION);
        if (!exploration) exploration = scenes.CreateScene(EXPLORATION);
        if (!scenes.IsLoaded(ROOM)) scenes.CreateScene(ROOM);
        data = std::make_shared<Cindral::Dungeon::Exploration::RoomData>();
        data->name = ROOM;
        room.roomData = data;
    }

    Brasswick::Engine::Scene* exploration = nullptr;
    std::shared_ptr<Cindral::Dungeon::Exploration::RoomData> data;
};
