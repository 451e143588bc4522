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
class NodeVexilTurret;
class VexilTurret;

// The saved state of the enemy rotating turret: its interactive counters and marks, its attributes, awake state and
// level, life, equipment, skills and buffs, and whether it was set up from an entity.
// Its entity, its component and its name are run-time links a loaded record takes over from the
// live one.
class NodeVexilTurretData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then takes its name and awake level, fresh attributes
    // and equipment, the copy's run-time skills and life, and marks the record set up. Null
    // changes nothing; an entity whose definition is missing, has no life or no skills is a
    // content error and leaves the record unset, the object plain scenery.
    void Setup(VexilTurret* value);
    // Binds the record to its object: fresh buffs, the attributes cached, each item and skill
    // initialised for it, the life bound to it.
    void Init(NodeVexilTurret* owner);
    // On the loaded record, with the live one as old; nothing unless both are records of this
    // class: the links and the name taken over, items and skills loaded for the object, the life
    // bound.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    // A negative counter read from a save is logged and read as 0.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time: the entity it was set up from and the component.
    IEntity* entity = nullptr;
    NodeVexilTurret* node = nullptr;
    // Once-only marks of the room-entry and gauge rules, kept though this kind never sets them.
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
    // False for one placed without an entity: it is removed at initialisation.
    bool isSetuped = false;
};

} // namespace Cindral::Dungeon::Entities
