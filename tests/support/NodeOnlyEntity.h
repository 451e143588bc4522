#pragma once

// The entity behind a placed object's record when only its node matters (a barrier's closed
// cells, for one): no definition, no component, nothing to spawn.

#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "platform/routines/Routine.h"

#include <memory>

class NodeOnlyEntity : public Cindral::Dungeon::Entities::IEntity {
public:
    using EntityDataBase = Cindral::Dungeon::Entities::EntityDataBase;

    explicit NodeOnlyEntity(Cindral::Dungeon::Entities::INode* node, EntityDataBase::TYPE type = EntityDataBase::TYPE::BARRIER)
        : node(node), type(type)
    {
    }
    std::shared_ptr<EntityDataBase> RefData() const override { return nullptr; }
    void RefData(std::shared_ptr<EntityDataBase>) override {}
    Brasswick::Engine::Component* GetComponent() const override { return nullptr; }
    Cindral::Dungeon::Entities::INode* GetNode() const override { return node; }
    void Reset() override {}
    Brasswick::Engine::Routine Spawn() override { co_return; }
    void RefreshData() override {}
    EntityDataBase::TYPE GetEntityType() const override { return type; }
    bool IsTroop() const override { return false; }

private:
    Cindral::Dungeon::Entities::INode* node;
    EntityDataBase::TYPE type;
};
