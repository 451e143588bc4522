#pragma once

#include "data/IBuffConstraint.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class EquipmentBehaviourModelCustomizeForgewright;

// Shared rule of the weapon constraints: the node is a commander none of whose items has a
// customisation part of the barred weapon kind.
class BuffConstraintNoWeapon : public IBuffConstraint {
public:
    bool CanTarget(Entities::INodeBuffable* node) const override;

protected:
    virtual bool IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const = 0;
};

} // namespace Cindral::Dungeon::Data
