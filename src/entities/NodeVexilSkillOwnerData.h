#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

class IEntity;

// The saved state the enemy archive and console share: awake flag and level, their skills,
// equipment, attributes and buffs, and whether they were set up from content. `Node` is the
// kind's component, `Entity` its content entity; the member definitions live in
// NodeVexilSkillOwnerData.inl, which each kind's .cpp includes and instantiates.
template <class Node, class Entity>
class NodeVexilSkillOwnerData : public Saves::ISavedInjectable {
public:
    // The entity's one-time setup, empty attributes, equipment and skills, its awake level, and
    // the record is set up; null changes nothing.
    void Setup(Entity* value);
    // Binds the record to the component: attributes cached, each item initialised for it.
    void Init(Node* owner);
    // On the loaded record, with the live one as old; nothing unless both are records of this
    // kind: the links taken over, then every item and every skill loaded for the live component.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time: the component and the entity, taken over by a loaded record.
    Node* node = nullptr;
    IEntity* entity = nullptr;
    bool isAwake = false;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    Data::SkillContainer skills;
    Data::EquipmentContainer equipments;
    Data::AttributeModifierContainer attributes;
    Data::BuffContainer buffs;
    bool isSetuped = false;
};

} // namespace Cindral::Dungeon::Entities
