#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Grids {

// An extra condition a targeting rule lists (content): a candidate must pass every one.
class TargetSearchConstraint : public Brasswick::Engine::Serializable {
public:
    virtual bool IsValid(Entities::INode* node) const = 0;
    // Most kinds have no fields.
    void Serialize(Brasswick::Engine::Archive&) override {}
};

} // namespace Cindral::Dungeon::Grids
