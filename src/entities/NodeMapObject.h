#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// The plumbing every placed map object's node shares: a component beside its Node, saved with
// the battle (its `Record`, then the Node's), set up from its `Entity`. `Self` is the kind's
// node class and names it in errors (`Self::nodeName`). The member definitions live in
// NodeMapObject.inl, which each kind's .cpp includes and instantiates.
template <class Self, class Record, class Entity>
class NodeMapObject : public NodeAttachment,
                      public virtual INodeSaveable,
                      public Brasswick::Triggers::IInitializable,
                      public INodeSetupable<Entity> {
public:
    NodeMapObject();
    ~NodeMapObject() override;

    // INode: the setter keeps a `Record` only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(Entity* entity) override;
    void Initialize() override { RefreshSearch(); }

    // INodeSaveable: the entity it was set up from (none before); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

    std::shared_ptr<Record> data;

private:
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
