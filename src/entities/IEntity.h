#pragma once

#include "entities/EntityDataBase.h"

#include <memory>

namespace Brasswick::Engine {
class Archive;
class Component;
class Routine;
}

namespace Cindral::Dungeon::Entities {

class INode;

// A content entity: binds one definition to one scene node. Logic outside the entity model
// reaches entities only through this family of interfaces. Entities are shared run-time
// objects: a node knows its entity by pointer, and a save record that keeps it asks for a
// share (weak_from_this), which is empty for an entity not owned by a shared pointer.
class IEntity : public std::enable_shared_from_this<IEntity> {
public:
    virtual ~IEntity() = default;

    // The shared reference definition. The setter keeps a definition of the entity's own
    // definition class only and stores none for another kind, without error.
    virtual std::shared_ptr<EntityDataBase> RefData() const = 0;
    virtual void RefData(std::shared_ptr<EntityDataBase> value) = 0;
    // The node found on the spawned object, as a component and as INode.
    virtual Brasswick::Engine::Component* GetComponent() const = 0;
    virtual INode* GetNode() const = 0;
    // Back to created: no object, node or copy; the reference definition stays.
    virtual void Reset() = 0;
    // The spawn routine (an override in a kind is what runs).
    virtual Brasswick::Engine::Routine Spawn() = 0;
    virtual void RefreshData() = 0;
    // Read from the reference definition; throw std::logic_error without one.
    virtual EntityDataBase::TYPE GetEntityType() const = 0;
    virtual bool IsTroop() const = 0;
    // The entity's own saved fields, beside its class and definition (a kind with none saves
    // nothing).
    virtual void SerializeFields(Brasswick::Engine::Archive& /*archive*/) {}
};

} // namespace Cindral::Dungeon::Entities
