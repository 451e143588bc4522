/*
 * Holds the received modifiers in arrival order and shares each one with the attributes of its
 * exact class. Additions and removals touch both the list and the attributes, so that reads of an
 * attribute see the same modifiers.
 */
#include "data/AttributeModifierContainer.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

void AttributeModifierContainer::Add(Attribute& attribute)
{
    AttributeContainer::Add(attribute);
    PushHeldModifiers(attribute);
}

void AttributeModifierContainer::AddModifier(const Attribute& modifier)
{
    // One clone serves the list and the matching attributes, so the caller's object stays
    // independent while a change to the clone shows in all of them.
    std::shared_ptr<Attribute> clone = modifier.Clone();
    modifiers.push_back(clone);
    for (const auto& attribute : attributes) {
        if (attribute && typeid(*attribute) == typeid(*clone)) attribute->AddModifier(clone);
    }
}

void AttributeModifierContainer::RemoveModifier(const Attribute& modifier)
{
    for (auto it = modifiers.begin(); it != modifiers.end(); ++it) {
        if (*it && (*it)->Equals(modifier)) {
            modifiers.erase(it);
            break;
        }
    }
    // This runs even when the list had no match, since an attribute may carry modifiers of its
    // own.
    for (const auto& attribute : attributes) {
        if (attribute) attribute->RemoveModifier(modifier);
    }
}

std::shared_ptr<Attribute> AttributeModifierContainer::GetModifier(const Brasswick::Engine::Guid& id) const
{
    if (id.IsEmpty()) return nullptr;
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        if (*it && (*it)->GetStoredGuid() == id) return *it;
    }
    return nullptr;
}

void AttributeModifierContainer::PushHeldModifiers(Attribute& attribute)
{
    for (const auto& modifier : modifiers) {
        if (modifier && typeid(*modifier) == typeid(attribute)) attribute.AddModifier(modifier);
    }
}

void AttributeModifierContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    AttributeContainer::Serialize(archive);
    Saves::SaveChecks::Items(archive, "modifiers", modifiers);
}

} // namespace Cindral::Dungeon::Data
