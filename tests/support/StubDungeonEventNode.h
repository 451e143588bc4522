/*
 * Answers the event node interface from three public fields and gives fixed answers for the rest.
 * The event, room and objective come from the constructor, from Setup or from direct assignment,
 * and the getters hand them back unchanged. Everything else reports null, false or an empty list,
 * so code under test must cope with a node that has no scene object, dialog or tasks.
 */
#pragma once

// An event node that is only its answers: the event asset, a room position and an objective,
// for the rules that read the event in progress without a map or a scene.

#include "entities/INodeDungeonEvent.h"

#include <memory>
#include <utility>
#include <vector>

class StubDungeonEventNode : public Cindral::Dungeon::Entities::INodeDungeonEvent {
public:
    using DungeonEvent = Cindral::Dungeon::Exploration::DungeonEvent;
    using Objective = Cindral::Dungeon::Exploration::Objective;

    // Inside the initializer's parentheses `event` is the parameter, not the field. Without an
    // argument the node exists but holds no event.
    explicit StubDungeonEventNode(std::shared_ptr<DungeonEvent> event = nullptr) : event(std::move(event)) {}

    std::shared_ptr<Cindral::Saves::ISavedInjectable> GetData() const override { return nullptr; }
    void SetData(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    Cindral::Dungeon::Entities::Node* GetNode() const override { return nullptr; }
    // Overwrites all three fields, so a null event or objective clears the earlier one. The glyphs
    // are dropped, and GetGlyphs stays empty whatever is passed.
    void Setup(std::shared_ptr<DungeonEvent> value, std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::Glyph>>,
               glm::vec2 roomPosition, std::shared_ptr<Objective> value2) override
    {
        event = std::move(value);
        room = roomPosition;
        objective = std::move(value2);
    }
    std::shared_ptr<Objective> GetObjective() const override { return objective; }
    std::shared_ptr<Cindral::Dungeon::Exploration::DungeonEventDialog> GetEventDialog() const override { return nullptr; }
    void SetEventDialog(std::shared_ptr<Cindral::Dungeon::Exploration::DungeonEventDialog>) override {}
    bool GetIsStarted() const override { return false; }
    // Ignored, as is SetIsEnded: after SetIsStarted(true) the node still answers false, so it
    // cannot stand for an event that has progressed.
    void SetIsStarted(bool) override {}
    bool GetIsEnded() const override { return false; }
    void SetIsEnded(bool) override {}
    glm::vec2 GetRoom() const override { return room; }
    std::shared_ptr<DungeonEvent> GetDungeonEvent() const override { return event; }
    std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::Glyph>> GetGlyphs() const override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskShow(float) override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskHide() override { return nullptr; }

    std::shared_ptr<DungeonEvent> event;
    std::shared_ptr<Objective> objective;
    glm::vec2 room{0.0f};
};
