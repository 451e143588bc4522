#pragma once

#include "data/IBuffConstraint.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class EquipmentBehaviourModelCustomizeForgewright;

// Shared rule of the weapon constraints: the node is a commander none of whose items has a
// customisation part of the barred weapon kind. Stateless: the clone is the object itself.
class BuffConstraintNoWeapon : public IBuffConstraint, public std::enable_shared_from_this<BuffConstraintNoWeapon> {
public:
    bool CanTarget(Entities::INodeBuffable* node) const override;
    std::shared_ptr<IBuffConstraint> CloneConstraint() const override;

protected:
    virtual bool IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const = 0;
    // For a constraint not held by a shared pointer, whose clone cannot be itself.
    virtual std::shared_ptr<IBuffConstraint> NewInstance() const = 0;
};

} // namespace Cindral::Dungeon::Data
