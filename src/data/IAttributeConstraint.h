#pragma once

#include "platform/serialization/Serializable.h"

#include <cstdint>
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

    // GetAvailableTypes as one bit per constraint class, for the test every attribute read
    // makes; 0 when the classes known outnumber the bits (the sets then decide).
    std::uint64_t GetAvailableBits() const
    {
        if (!bitsKnown) {
            availableBits = BitsOf(GetAvailableTypes());
            bitsKnown = true;
        }
        return availableBits;
    }

private:
    static std::uint64_t BitsOf(const std::set<std::type_index>& types);

    mutable std::uint64_t availableBits = 0;
    mutable bool bitsKnown = false;
};

} // namespace Cindral::Dungeon::Data
