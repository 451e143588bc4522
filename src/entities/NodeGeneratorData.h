#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class Generator;

// The saved record of the shield generator: the authored fields of its entity, copied by the data setup.
// The entity and the skills are run-time links a loaded record takes over; the life is saved.
class NodeGeneratorData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then copies its fields, takes its copy's life and fills
    // the skills from the copy; null changes nothing.
    void Setup(Generator* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    // Run-time, rebuilt by the data setup from the definition copy and taken over on a restore.
    Data::AttributeModifierContainer attributes;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    // The object's own life, taken from its definition copy.
    EntityLife life;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
};

} // namespace Cindral::Dungeon::Entities
