#pragma once

#include "entities/EntityDataBase.h"
#include "entities/LiveSequence.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Equipment;
class IEquipment;
class ISkill;
class Skill;
}

namespace Cindral::Dungeon::Entities {

// The definition of the commanders' drone: not a unit definition, but it carries its own skills,
// movement skill and equipment, which its copy's OnCreated makes once.
class OrbdroneDataBase : public EntityDataBase {
public:
    // Radius of the drone around its commander.
    float characterRadius = 1.0f;

protected:
    // Movement skill asset; may be empty.
    std::shared_ptr<Data::Skill> skillMove;

public:
    float movementSpeed = 0.0f;
    // Made by OnCreated; run-time.
    std::shared_ptr<Data::ISkill> skillMoveInstance;
    std::vector<std::shared_ptr<Data::Equipment>> equipments;
    // Made by OnCreated; run-time.
    std::vector<std::shared_ptr<Data::IEquipment>> equipmentInstances;
    std::vector<std::shared_ptr<Data::Skill>> skills;
    // Made by OnCreated; run-time.
    std::vector<std::shared_ptr<Data::ISkill>> skillInstances;

    OrbdroneDataBase();
    ~OrbdroneDataBase() override;

    std::string_view TypeName() const override { return "OrbdroneDataBase"; }
    TYPE GetEntityType() const override { return TYPE::ORBDRONE; }
    bool IsTroop() const override { return false; }

    // The equipment in list order (no slot, not cached), then the skills, then the movement skill
    // when there is one. All or nothing: a failure leaves the lists as they were.
    void OnCreated() override;

    void SetSkillMove(std::shared_ptr<Data::Skill> skill) { skillMove = std::move(skill); }
    const std::shared_ptr<Data::Skill>& GetSkillMove() const { return skillMove; }

    // Lazy, as the unit definition's: the skills, then the movement skill when there is one.
    LiveSequence<std::shared_ptr<Data::ISkill>> GetSkills() const;
    LiveSequence<std::shared_ptr<Data::IEquipment>> GetEquipments() const;
    LiveSequence<std::shared_ptr<Data::Equipment>> GetRefEquipments() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
