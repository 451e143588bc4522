#include "data/AttributeContainer.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

void AttributeContainer::Add(Attribute& attribute)
{
    std::shared_ptr<Attribute> clone = attribute.Clone();
    const std::type_index type = typeid(*clone);
    if (cachedAttributes.count(type) == 0) attributes.push_back(clone);
    cachedAttributes[type] = std::move(clone);
}

void AttributeContainer::CacheData()
{
    cachedAttributes.clear();
    for (const auto& attribute : attributes) {
        if (attribute) cachedAttributes[typeid(*attribute)] = attribute;
    }
}

void AttributeContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "attributes", attributes);
    archive.Field("autoAddNewAttributes", autoAddNewAttributes);
}

} // namespace Cindral::Dungeon::Data
