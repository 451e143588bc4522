#pragma once

namespace Cindral::Dungeon::Data {

class AttributeModifierContainer;

// An owner of attributes: units, unit records, skills, equipment items, sides.
class IAttributable {
public:
    virtual ~IAttributable() = default;
    virtual AttributeModifierContainer& GetAttributes() = 0;
};

} // namespace Cindral::Dungeon::Data
