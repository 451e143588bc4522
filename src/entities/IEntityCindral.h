#pragma once

#include "entities/IEntityControllable.h"

namespace Cindral::Dungeon::Entities {

// Marks a unit of the player's side. Its troop answer is asked only of the player's side (the
// node rules' "player troop"); IEntity::IsTroop reads the definition of any kind, enemies
// included. On a player kind both name the one function, which gives the same answer as its
// definition.
class IEntityCindral : public virtual IEntityControllable {
public:
    bool IsTroop() const override = 0;
    virtual bool IsHalvanni() const = 0;
    virtual int GetCognitionDeploymentCost() const = 0;
};

} // namespace Cindral::Dungeon::Entities
