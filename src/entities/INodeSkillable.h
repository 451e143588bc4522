#pragma once

#include "data/ISkillable.h"
#include "entities/INodeAttributable.h"
#include "entities/INodePlayer.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Data {
class EquipmentContainer;
}

namespace Cindral::Dungeon::Entities {

// An entity that has skills and equipment and searches targets.
class INodeSkillable : public virtual INodeAttributable, public virtual INodePlayer, public virtual Data::ISkillable {
public:
    virtual Data::EquipmentContainer& GetEquipments() = 0;
    // Where this entity's target searches start.
    virtual Brasswick::Engine::GameObject* GetDefaultSearchPoint() const = 0;
    // Further search origins (units: every point whose name contains "_SEARCH_").
    virtual std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const = 0;
    // While the action budget under AI control is not spent.
    virtual bool CanDoAction() const = 0;
    virtual bool CanUseTacticalPoint() const = 0;
};

} // namespace Cindral::Dungeon::Entities
