#pragma once

#include "entities/INodeDungeonEvent.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class NodeDungeonEventData;

// The event node on the exploration map: the contract implemented once over a saved record,
// each kind choosing its record class (AcceptsData) and its show and hide tasks. A node left
// without a record (one of another kind was written into it) logs an error naming itself on
// every operation that needs the record and answers the empty value.
class NodeDungeonEvent : public Brasswick::Engine::Component,
                         public virtual Entities::INodeDungeonEvent,
                         public Brasswick::Triggers::IPreparable,
                         public Brasswick::Triggers::IInitializable {
public:
    ~NodeDungeonEvent() override;

    std::shared_ptr<NodeDungeonEventData> GetNodeDungeonEventData() const { return data; }

    // The record; the setter keeps a record of the kind's class only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> GetData() const override;
    void SetData(std::shared_ptr<Saves::ISavedInjectable> value) override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    // The Node found at preparation, or null.
    Entities::Node* GetNode() const override;
    void Setup(std::shared_ptr<DungeonEvent> dungeonEvent, std::vector<std::shared_ptr<Glyph>> glyphs,
               glm::vec2 roomPosition, std::shared_ptr<Objective> objective) override;
    std::shared_ptr<Objective> GetObjective() const override;
    std::shared_ptr<DungeonEventDialog> GetEventDialog() const override;
    void SetEventDialog(std::shared_ptr<DungeonEventDialog> value) override;
    bool GetIsStarted() const override;
    void SetIsStarted(bool value) override;
    bool GetIsEnded() const override;
    void SetIsEnded(bool value) override;
    // The record's room position.
    glm::vec2 GetRoom() const override;
    std::shared_ptr<DungeonEvent> GetDungeonEvent() const override;
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override;
    // The kind's show and hide tasks.
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) override = 0;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override = 0;

    // Finds the Node beside it (an error naming the object when its template has none), then
    // the kind's preparation.
    void Prepare() override;
    // The kind's initialisation.
    void Initialize() override;

protected:
    // The kind gives its fresh record.
    explicit NodeDungeonEvent(std::shared_ptr<NodeDungeonEventData> record);
    virtual bool AcceptsData(const NodeDungeonEventData& record) const = 0;
    // Nothing in every kind.
    virtual void PrepareKind() {}
    // The record's Initialize with this node, in every kind.
    virtual void InitializeKind();
    // The record, or null after logging that this node has none for `operation`.
    NodeDungeonEventData* Record(const char* operation) const;

private:
    std::shared_ptr<NodeDungeonEventData> data;
    Brasswick::Engine::ObjectRef<Entities::Node> node;
};

} // namespace Cindral::Dungeon::Exploration
