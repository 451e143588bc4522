#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class VexilOrrivaxFireballStatic;

// The star-god boss's static fireball's saved record, in its least form. Here: its attributes,
// its life and its data-net flags, and what its data setup takes from its entity: the awake
// level, the definition copy's life and skills.
class NodeVexilOrrivaxFireballStaticData : public Saves::ISavedInjectable {
public:
    // The loaded record takes over the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // Runs the entity's one-time setup, then takes its awake level, its copy's life and the copy's
    // skills; null changes nothing.
    void Setup(VexilOrrivaxFireballStatic* value);

    // Run-time.
    IEntity* entity = nullptr;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    Data::AttributeModifierContainer attributes;
    EntityLife life;
    bool inMainLumivellRange = false;
    bool inWeakLumivellRange = false;
    bool hasBeenInMainLumivell = false;
    bool hasBeenInWeakLumivell = false;
};

} // namespace Cindral::Dungeon::Entities
