#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Data {

// A condition on the node that may receive a buff. The constraint classes are stateless; a
// clone is the object itself.
class IBuffConstraint : public Brasswick::Engine::Serializable {
public:
    virtual bool CanTarget(Entities::INodeBuffable* node) const = 0;
    virtual std::shared_ptr<IBuffConstraint> CloneConstraint() const = 0;
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
