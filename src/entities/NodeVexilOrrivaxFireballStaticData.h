#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class IEntity;
class NodeVexilOrrivaxFireballStatic;
class VexilOrrivaxFireballStatic;

// The saved state of the star-god's static fireball: its interactive counters and marks, its
// attributes, awake state and level, life, equipment, skills and buffs, and whether it was set up
// from a summoned entity. Its entity, its component and its name are run-time links a loaded
// record takes over from the live one.
class NodeVexilOrrivaxFireballStaticData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then takes its name and awake level, fresh attributes and
    // equipment, the copy's run-time skills and life, and marks the record set up; null changes
    // nothing.
    void Setup(VexilOrrivaxFireballStatic* value);
    // Binds the record to the fireball: fresh buffs, the attributes cached, each item and skill
    // initialised for it, the life bound to it.
    void Init(NodeVexilOrrivaxFireballStatic* owner);
    // On the loaded record, with the live one as old; nothing unless both are static-fireball
    // records: the links taken over, items and skills loaded for the fireball, the life bound.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    // A negative counter read from a save is logged and read as 0.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time: the summoned copy of the entity and the component.
    IEntity* entity = nullptr;
    NodeVexilOrrivaxFireballStatic* node = nullptr;
    // Marks of the interactive rules, kept though this kind never sets them.
    bool hasAutoExecuteWhenEnterRoom = false;
    bool hasAutoExecuteWhenAwakeGaugeIncreased = false;
    // Full turns counted since it woke.
    int currentNbFullTurnUntilAwake = 0;
    int currentExecution = 0;
    bool interactiveIsDisable = false;
    // Run-time: localisation key of the name.
    std::string name;
    Data::AttributeModifierContainer attributes;
    bool isAwake = false;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    EntityLife life;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    Data::BuffContainer buffs;
    // False for a fireball placed by hand rather than summoned.
    bool isSetuped = false;
};

} // namespace Cindral::Dungeon::Entities
