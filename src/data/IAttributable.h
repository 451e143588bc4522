#pragma once

namespace Cindral::Dungeon::Data {

class AttributeModifierContainer;

// An owner of attributes: units, unit records, skills, equipment items, sides.
class IAttributable {
public:
    virtual ~IAttributable() = default;
    virtual AttributeModifierContainer& GetAttributes() = 0;
    // The container, or null when the owner has none to give (a unit without its record).
    virtual AttributeModifierContainer* FindAttributes() { return &GetAttributes(); }
};

} // namespace Cindral::Dungeon::Data
