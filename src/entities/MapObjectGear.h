#pragma once

#include <string>

namespace Cindral::Dungeon::Data {
class AttributeModifierContainer;
class EquipmentContainer;
class ISkillable;
class SkillContainer;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::Entities {

class EntityLife;
class EntitySkillBearingDataBase;

// The items and skills of a map object that fights with gear of its own (the fourth lord's
// pillar, the star-god's static fireball), bound to the object its record belongs to.
class MapObjectGear {
public:
    // At set-up: fresh attributes, equipment and skills, then the definition's name, skills and
    // life (none of them without a definition).
    static void Setup(const EntitySkillBearingDataBase* definition, std::string& name,
                      Data::AttributeModifierContainer& attributes, Data::EquipmentContainer& equipments,
                      Data::SkillContainer& skills, EntityLife& life);
    // Whether a turret's or generator's definition can set its record up: one with a life (at
    // least 1 health) and skills. Otherwise a content error naming the definition (or `kind`
    // when there is none) and false; the object then stays as scenery.
    static bool CheckDefinition(const EntitySkillBearingDataBase* definition, const std::string& kind);
    // At initialisation: every item and skill initialised for `owner`, and every skill of the
    // set usable; one a save already placed keeps its place.
    static void Initialize(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills);
    // After a restore: the loaded record's items and skills loaded for the live `owner`.
    static void Load(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills);
};

} // namespace Cindral::Dungeon::Entities
