/*
 * Keeps a saved list of attributes beside a cache indexed by class number; the numbers follow
 * first use in a run, so the list is saved and the cache rebuilt.
 */
#include "data/AttributeContainer.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <unordered_map>

namespace Cindral::Dungeon::Data {

std::size_t AttributeContainer::KindSlot(const std::type_index& type)
{
    static std::unordered_map<std::type_index, std::size_t> slots;
    // The size is read before the insertion: the first class gets 0, the second 1, and a known
    // class keeps its number.
    return slots.try_emplace(type, slots.size()).first->second;
}

std::shared_ptr<Attribute>& AttributeContainer::CacheEntry(const Attribute& attribute)
{
    const std::size_t slot = KindSlot(typeid(attribute));
    // Growing may move the entries, so a reference returned earlier must not be kept.
    if (slot >= cachedAttributes.size()) cachedAttributes.resize(slot + 1);
    return cachedAttributes[slot];
}

void AttributeContainer::Add(Attribute& attribute)
{
    std::shared_ptr<Attribute> clone = attribute.Clone();
    std::shared_ptr<Attribute>& entry = CacheEntry(*clone);
    if (!entry) attributes.push_back(clone);
    entry = std::move(clone);
}

void AttributeContainer::CacheData()
{
    cachedAttributes.clear();
    for (const auto& attribute : attributes) {
        if (attribute) CacheEntry(*attribute) = attribute;
    }
}

void AttributeContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "attributes", attributes);
    archive.Field("autoAddNewAttributes", autoAddNewAttributes);
}

} // namespace Cindral::Dungeon::Data
