#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Data {

// A condition on the node that may receive a buff. The constraint classes are stateless, so a
// clone is the object itself; constraints are always held by shared pointer.
class IBuffConstraint : public Brasswick::Engine::Serializable, public std::enable_shared_from_this<IBuffConstraint> {
public:
    // False for a null node.
    virtual bool CanTarget(Entities::INodeBuffable* node) const = 0;
    virtual std::shared_ptr<IBuffConstraint> CloneConstraint() const
    {
        return std::const_pointer_cast<IBuffConstraint>(shared_from_this());
    }
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
