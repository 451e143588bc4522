#pragma once

#include "data/AttributeContainer.h"
#include "data/IndexedWalk.h"

namespace Cindral::Dungeon::Data {

// An owner's attributes together with every modifier the owner received; each modifier is
// pushed into the held attribute of exactly its class.
class AttributeModifierContainer : public AttributeContainer {
public:
    using AttributeContainer::AttributeContainer;
    using Modifiers = std::vector<std::shared_ptr<Attribute>>;

    // The base Add, then the held modifiers of the attribute's exact class are pushed into the
    // object passed in (not the stored clone).
    void Add(Attribute& attribute) override;
    // Stores a clone and pushes that object into every held attribute of exactly its class.
    void AddModifier(const Attribute& modifier);
    // Removes the first GUID-equal entry from the list and from every held attribute.
    void RemoveModifier(const Attribute& modifier);
    template <class Range>
    void AddModifiers(const Range& given)
    {
        for (const auto& modifier : given) {
            if (modifier) AddModifier(*modifier);
        }
    }
    template <class Range>
    void RemoveModifiers(const Range& given)
    {
        for (const auto& modifier : given) {
            if (modifier) RemoveModifier(*modifier);
        }
    }

    // The held modifier with that GUID, the most recently added first; null for the empty GUID.
    std::shared_ptr<Attribute> GetModifier(const Brasswick::Engine::Guid& id) const;
    // Every held modifier, most recent first.
    auto GetAllModifiers() const
    {
        return WalkNewestFirst(modifiers, [](const std::shared_ptr<Attribute>& held) { return held; });
    }
    // The held modifiers of exactly class T, oldest first.
    template <class T>
    auto GetModifiers() const
    {
        return WalkOldestFirst(modifiers, [](const std::shared_ptr<Attribute>& held) {
            return held && typeid(*held) == typeid(T) ? std::static_pointer_cast<T>(held) : nullptr;
        });
    }
    // The oldest held modifier that is a T (subclasses count), or null.
    template <class T>
    std::shared_ptr<T> HasModifier() const
    {
        for (const auto& held : modifiers) {
            if (auto typed = std::dynamic_pointer_cast<T>(held)) return typed;
        }
        return nullptr;
    }
    // The list as stored, oldest first.
    const Modifiers& GetModifierList() const { return modifiers; }

    // The base fields, then "modifiers".
    void Serialize(Brasswick::Engine::Archive& archive);

protected:
    void PushHeldModifiers(Attribute& attribute) override;

private:
    Modifiers modifiers;
};

} // namespace Cindral::Dungeon::Data
