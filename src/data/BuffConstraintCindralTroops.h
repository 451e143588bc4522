#pragma once

#include "data/IBuffConstraint.h"

namespace Cindral::Dungeon::Data {

// Only units whose content entity is a troop (not a commander, not an enemy).
class BuffConstraintCindralTroops : public IBuffConstraint {
public:
    bool CanTarget(Entities::INodeBuffable* node) const override;
};

} // namespace Cindral::Dungeon::Data
