#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class AshbaradPillar;
class INodeInteractive;
class NodeAshbaradPillar;

// The saved record of the lord Ashbarad's pillar: its attributes, life, equipment, skills, buffs
// and data-net flags. The pillar, its name, its entity and the interactive objects it names are
// run-time links a loaded record takes over from the live one.
class NodeAshbaradPillarData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then takes its name, its copy's life and skills and its
    // interactive objects, with fresh attributes and equipment; null changes nothing.
    void Setup(AshbaradPillar* value);
    // Binds the record to the pillar: fresh buffs, the attributes cached, equipment and skills
    // initialised for it and the life bound to its attributes.
    void Init(NodeAshbaradPillar* pillar);
    // On the loaded record, with the live one as old; nothing unless both are pillar records.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    NodeAshbaradPillar* node = nullptr;
    // Localisation key of the pillar's name.
    std::string name;
    Data::AttributeModifierContainer attributes;
    EntityLife life;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    Data::BuffContainer buffs;
    bool inMainLumivellRange = false;
    bool inWeakLumivellRange = false;
    bool hasBeenInMainLumivell = false;
    bool hasBeenInWeakLumivell = false;
    // Executed by the lord's pillar effect once this pillar is destroyed.
    std::vector<INodeInteractive*> nodeInterractives;

    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
