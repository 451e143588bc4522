#pragma once

#include "blackbox/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Creates one event node of kind T in a room of the map, names it uniquely and initialises it:
// after a frame the node's object takes its kind's count as a suffix ("Event" becomes
// "Event 3"), then its components are initialised and one more frame passes. A kind that makes
// no node ends the task at once, renaming and initialising nothing.
template <class T>
class TaskExploSpawnEvent : public Blackbox::Tasks::Task {
public:
    // Nodes of this kind named so far in the program's life: never reset, so names stay unique
    // across maps.
    static inline std::int32_t index = 0;

    TaskExploSpawnEvent(Map* map, std::shared_ptr<DungeonEvent> dungeonEvent, glm::vec2 roomPosition)
        : map(map), dungeonEvent(std::move(dungeonEvent)), roomPosition(roomPosition)
    {
    }

    // The node made, none until then (or when none could be made).
    T* GetNodeEvent() const { return nodeDungeonEvent; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        nodeDungeonEvent = AddEvent();
        if (!nodeDungeonEvent) co_return;
        // The node's object may go during the frame: nothing is then left to name or initialise.
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object(nodeDungeonEvent->GetSceneObject());
        co_yield nullptr;
        Brasswick::Engine::GameObject* named = object.Get();
        if (!named) co_return;
        named->SetName(named->Name() + " " + std::to_string(index));
        ++index;
        co_yield Execute(std::make_shared<TaskObjectInitialize>(named));
        co_yield nullptr;
    }

protected:
    // Creates the node in the room and returns it, or none.
    virtual T* AddEvent() = 0;

    Map* map = nullptr;
    std::shared_ptr<DungeonEvent> dungeonEvent;
    glm::vec2 roomPosition{0.0f};
    T* nodeDungeonEvent = nullptr;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
