#pragma once

#include "entities/IEntityControllable.h"

namespace Cindral::Dungeon::Entities {

// Marks a unit of the player's side.
class IEntityCindral : public virtual IEntityControllable {
public:
    virtual bool IsHalvanni() const = 0;
    virtual int GetCognitionDeploymentCost() const = 0;
};

} // namespace Cindral::Dungeon::Entities
