/*
 * Gives an equipment asset's separate behaviour fields a single numbered sequence and archives
 * them by name. The walk in the header asks GetBehaviourAt for one index after another, and Get
 * searches that walk by class. The field order therefore lives in the switch here and must agree
 * with fixedBehaviours.
 */
#include "data/Equipment.h"

#include "data/EquipmentBehaviourAttributable.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourMainBar.h"
#include "data/EquipmentBehaviourModelCustomize.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentBehaviourOwnerBuffable.h"
#include "data/EquipmentBehaviourOwnerPlayerBuffable.h"
#include "data/EquipmentBehaviourPrice.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/IEquipmentBehaviourCustom.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

Equipment::Equipment() = default;
Equipment::~Equipment() = default;

// Each return converts a concrete pointer to the interface, which needs the complete classes
// included above. A new fixed field needs a new case, a higher fixedBehaviours and a line in
// Serialize.
std::shared_ptr<IEquipmentBehaviour> Equipment::GetBehaviourAt(std::size_t index) const
{
    switch (index) {
    case 0: return description;
    case 1: return mainBar;
    case 2: return icons;
    case 3: return skills;
    case 4: return attributes;
    case 5: return tag;
    case 6: return vessant;
    case 7: return consumable;
    case 8: return breakable;
    case 9: return ownerAttributes;
    case 10: return ownerBuffable;
    case 11: return ownerPlayerBuffable;
    case 12: return modelCustomize;
    case 13: return price;
    default: break;
    }
    // Indexes from 14 on fall in customs: 14 gives customs[0], and with one custom entry 15 gives
    // position 1, which is out of range and returns null.
    const std::size_t custom = index - fixedBehaviours;
    return custom < customs.size() ? customs[custom] : nullptr;
}

std::shared_ptr<IEquipmentBehaviour> Equipment::Get(const std::type_info& kind) const
{
    for (const std::shared_ptr<IEquipmentBehaviour>& behaviour : GetBehaviours()) {
        // The null test comes first because typeid on a dereferenced null pointer throws. The
        // match is on the exact run-time class: a subclass held in modelCustomize is not found by
        // asking for its base.
        if (behaviour && typeid(*behaviour) == kind) return behaviour;
    }
    return nullptr;
}

void Equipment::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("description", description);
    archive.Field("mainBar", mainBar);
    archive.Field("icons", icons);
    archive.Field("skills", skills);
    archive.Field("attributes", attributes);
    archive.Field("tag", tag);
    archive.Field("vessant", vessant);
    archive.Field("consumable", consumable);
    archive.Field("breakable", breakable);
    archive.Field("ownerAttributes", ownerAttributes);
    archive.Field("ownerBuffable", ownerBuffable);
    archive.Field("ownerPlayerBuffable", ownerPlayerBuffable);
    archive.Field("modelCustomize", modelCustomize);
    archive.Field("price", price);
    // The list goes through a SaveChecks helper, unlike the single fields above.
    Saves::SaveChecks::Items(archive, "customs", customs);
}

} // namespace Cindral::Dungeon::Data
