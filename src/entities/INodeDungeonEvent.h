/*
 * Gives the exploration map one interface to an event's marker: its placement, its saved data, its
 * dialog and its progress. Setup hands over the event, glyphs, room position and objective in one
 * call; the interface has no separate setters for them, so it has to come before their getters are
 * of use. Showing and hiding are handed out as tasks for the caller.
 */
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
class DungeonEventDialog;
class Glyph;
class Objective;
}
namespace Cindral::Saves {
class ISavedInjectable;
}

namespace Cindral::Dungeon::Entities {

class Node;

// An event marker on the exploration map; not an INode.
class INodeDungeonEvent {
public:
    virtual ~INodeDungeonEvent() = default;
    virtual std::shared_ptr<Saves::ISavedInjectable> GetData() const = 0;
    virtual void SetData(std::shared_ptr<Saves::ISavedInjectable> value) = 0;
    // The scene object and the node come as raw pointers, unlike the shared event data, so holding
    // one does not keep it alive.
    virtual Brasswick::Engine::GameObject* GetSceneObject() const = 0;
    virtual Node* GetNode() const = 0;
    virtual void Setup(std::shared_ptr<Exploration::DungeonEvent> dungeonEvent, std::vector<std::shared_ptr<Exploration::Glyph>> glyphs,
                       glm::vec2 roomPosition, std::shared_ptr<Exploration::Objective> objective) = 0;
    virtual std::shared_ptr<Exploration::Objective> GetObjective() const = 0;
    virtual std::shared_ptr<Exploration::DungeonEventDialog> GetEventDialog() const = 0;
    virtual void SetEventDialog(std::shared_ptr<Exploration::DungeonEventDialog> value) = 0;
    // Started and ended are separate flags, and the interface sets no rule between them.
    virtual bool GetIsStarted() const = 0;
    virtual void SetIsStarted(bool value) = 0;
    virtual bool GetIsEnded() const = 0;
    virtual void SetIsEnded(bool value) = 0;
    // The room position.
    virtual glm::vec2 GetRoom() const = 0;
    virtual std::shared_ptr<Exploration::DungeonEvent> GetDungeonEvent() const = 0;
    virtual std::vector<std::shared_ptr<Exploration::Glyph>> GetGlyphs() const = 0;
    virtual std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) = 0;
    virtual std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() = 0;
};

} // namespace Cindral::Dungeon::Entities
