#pragma once

#include "entities/INodeDungeonEvent.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Exploration {

// An event without a place on a map (a mission opened straight into a battle room, or a link
// of the second content pack's chain): the contract without a scene object, node, objective,
// glyphs or record of its own; its room is (0, 0). The chain saves it by value (Serialize).
class DungeonEventSimple : public virtual Entities::INodeDungeonEvent {
public:
    DungeonEventSimple();
    ~DungeonEventSimple() override;

    std::shared_ptr<DungeonEvent> dungeonEvent;
    std::shared_ptr<DungeonEventDialog> eventDialog;
    bool isStarted = false;
    bool isEnded = false;

    // None; a record written is ignored.
    std::shared_ptr<Saves::ISavedInjectable> GetData() const override { return nullptr; }
    void SetData(std::shared_ptr<Saves::ISavedInjectable> /*value*/) override {}
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    Entities::Node* GetNode() const override { return nullptr; }
    // Keeps the event and takes its start dialog; the rest is not kept.
    void Setup(std::shared_ptr<DungeonEvent> event, std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition,
               std::shared_ptr<Objective> objective) override;
    std::shared_ptr<Objective> GetObjective() const override { return nullptr; }
    std::shared_ptr<DungeonEventDialog> GetEventDialog() const override { return eventDialog; }
    void SetEventDialog(std::shared_ptr<DungeonEventDialog> value) override { eventDialog = std::move(value); }
    bool GetIsStarted() const override { return isStarted; }
    void SetIsStarted(bool value) override { isStarted = value; }
    bool GetIsEnded() const override { return isEnded; }
    void SetIsEnded(bool value) override { isEnded = value; }
    glm::vec2 GetRoom() const override { return glm::vec2(0.0f); }
    std::shared_ptr<DungeonEvent> GetDungeonEvent() const override { return dungeonEvent; }
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override { return {}; }
    // The empty kind's show and hide tasks for it.
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override;

    // "dungeonEvent", "isStarted", "isEnded"; the dialog is the event's start dialog again.
    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Exploration
