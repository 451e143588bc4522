#pragma once

#include "entities/Entity.h"
#include "entities/IEntityCindral.h"
#include "entities/IEntityControllable.h"
#include "entities/INodeControllable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

// The content entity of a unit kind.
template <class T, class U>
class EntityControllable : public Entity<T, U>, public virtual IEntityControllable {
public:
    // Authored awakening level; the unit data setup copies it.
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    INodeControllable* GetNodeControllable() const override { return dynamic_cast<INodeControllable*>(this->node.Get()); }
    int GetSize() const override { return this->RequireRefData("size").size; }
    void SetupEntity() override {}
    bool IsCindral() const { return dynamic_cast<const IEntityCindral*>(this) != nullptr; }
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return this->RequireBaseData("name").unitName; }
    // Asks the node to rebuild its searches.
    void RefreshData() override
    {
        if (U* unit = this->node.Get()) unit->RefreshSearch();
    }
};

} // namespace Cindral::Dungeon::Entities
