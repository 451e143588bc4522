#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeMapObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A map object that owns skills, equipment, attributes and buffs as a unit does, from its record,
// and wakes by its record's flag; beside its Node and saved with the battle (its record, then the
// Node's). Scene field: "player" (the side asset). Each kind names itself by `Self::kindName` in
// its errors. The member definitions live in NodeSkilledMapObject.inl, which each kind's .cpp
// includes (through its own base's .inl) and instantiates.
template <class Self, class Record, class Entity>
class NodeSkilledMapObject : public NodeMapObject<Self, Record, Entity>,
                             public virtual INodeSkillable,
                             public virtual INodeBuffable,
                             public virtual INodeAwakable {
public:
    // The side the object belongs to.
    std::shared_ptr<Player> player;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // ISaveable: a loaded record of another class at index 0 or 1 is refused with an error naming
    // the object; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // The record's containers; the Get forms throw std::logic_error naming the object without a
    // record, the Find forms answer null.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::AttributeModifierContainer* FindAttributes() override;
    Data::BuffContainer& GetBuffs() override;
    Data::BuffContainer* FindBuffs() override;
    Data::SkillContainer& GetSkills() override;
    Data::SkillContainer* FindSkills() override;
    Data::EquipmentContainer& GetEquipments() override;

    // INodeSkillable: the renderer's first "_SEARCH_" point, else its own object.
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override;
    bool CanDoAction() const override { return true; }
    bool CanUseTacticalPoint() const override { return false; }

    // INodeAwakable: the record's awake state and level; no tasks.
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

protected:
    std::string Describe() const;
    // Throws std::logic_error naming the object when it has no record.
    Record& Required() const;
};

} // namespace Cindral::Dungeon::Entities
