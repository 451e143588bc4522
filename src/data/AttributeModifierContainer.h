#pragma once

#include "data/AttributeContainer.h"

namespace Cindral::Dungeon::Data {

// An owner's attributes together with every modifier the owner received; each modifier is
// pushed into the held attribute of exactly its class.
class AttributeModifierContainer : public AttributeContainer {
public:
    using AttributeContainer::AttributeContainer;

    // The base Add, then the held modifiers of the attribute's exact class are pushed into the
    // object passed in (not the stored clone).
    void Add(Attribute& attribute) override;
    // Stores a clone and pushes it into every held attribute of exactly its class.
    void AddModifier(const Attribute& modifier);
    // Removes the first GUID-equal entry here and in every held attribute.
    void RemoveModifier(const Attribute& modifier);
    const std::vector<std::shared_ptr<Attribute>>& GetAllModifiers() const { return modifiers; }

protected:
    void PushHeldModifiers(Attribute& attribute) override;

private:
    std::vector<std::shared_ptr<Attribute>> modifiers;
};

} // namespace Cindral::Dungeon::Data
