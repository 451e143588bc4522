#pragma once

#include "platform/serialization/Serializable.h"

#include <set>
#include <typeindex>

namespace Cindral::Dungeon::Data {

// What a modifier needs of a skill, or what a skill offers its readers: a fixed set of
// constraint classes. The classes are stateless; content names them in lists.
class IAttributeConstraint : public Brasswick::Engine::Serializable {
public:
    // Built once per class.
    virtual const std::set<std::type_index>& GetAvailableTypes() const = 0;
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
