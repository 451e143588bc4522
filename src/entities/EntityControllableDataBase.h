#pragma once

#include "entities/EntityControllableBehaviorInfo.h"
#include "entities/EntityDataBase.h"
#include "entities/LiveSequence.h"
#include "hub/SLOT.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class Equipment;
class IEquipment;
class ISkill;
class Skill;
}

namespace Cindral::Dungeon::Entities {

// The definition of a unit kind: battle statistics, skills, equipment, behaviours, portraits
// and costs. Its copy's OnCreated makes the kind's own run-time equipment and skills.
class EntityControllableDataBase : public EntityDataBase {
public:
    enum class ARMOR_TYPE : std::int32_t { RANDOM_SINGLE = 0, RANDOM = 1, PHYSICAL = 2, ENERGETIC = 3 };

    int damage = 0;
    int dodgeRate = 0;
    int criticalRate = 0;
    int criticalDamage = 0;
    int piercing = 0;
    int initiative = 0;

protected:
    // The kind's movement skill asset; may be empty.
    std::shared_ptr<Data::Skill> skillMove;

public:
    int movementRangeMax = 0;
    float movementSpeed = 0.0f;
    int cognitionPointCollect = 0;
    float lumivellRadius = 0.0f;
    // Deployment capacity one unit of the kind uses in the hub.
    int deploymentCost = 0;
    // Footprint side on the grid.
    int size = 1;
    // Made from skillMove by OnCreated; run-time.
    std::shared_ptr<Data::ISkill> skillMoveInstance;
    bool reviveable = false;
    bool isMetalic = false;
    bool hasBlood = false;
    int aiNbActionMax = 0;
    int randomHpDamage = 0;
    int armorMin = 0;
    int armorMax = 0;
    ARMOR_TYPE armorType = ARMOR_TYPE::RANDOM_SINGLE;
    std::map<Hub::SLOT, std::shared_ptr<Data::Equipment>> slotEquipments;
    std::vector<std::shared_ptr<Data::Equipment>> equipments;
    // Made by OnCreated; run-time.
    std::vector<std::shared_ptr<Data::IEquipment>> equipmentInstances;
    std::vector<std::shared_ptr<Data::Skill>> skills;
    // Made by OnCreated; run-time.
    std::vector<std::shared_ptr<Data::ISkill>> skillInstances;
    std::vector<EntityControllableBehaviorInfo> behaviors;
    // Portraits and their material, by content name.
    std::string sprAvatar;
    std::string sprAvatarDisabled;
    std::string matAvatar;
    // Base currency cost of deploying one unit on a mission.
    int missionDeploymentCost = 0;
    // Base currency score of this unit at the end of a mission.
    int resourceEndMissionScore = 0;
    std::string sfxSelectionHub;
    std::string sfxSelection;

    EntityControllableDataBase();
    ~EntityControllableDataBase() override;

    // The plain equipments in list order, then the slot ones in map order with their info's
    // slot set, then the skills, then the move skill. All or nothing.
    void OnCreated() override;

    // Replaces the slot's equipment.
    void AddEquipment(Hub::SLOT slot, std::shared_ptr<Data::Equipment> equipment);
    void AddSkills(const std::vector<std::shared_ptr<Data::Skill>>& assets);
    const std::map<Hub::SLOT, std::shared_ptr<Data::Equipment>>& GetSlotEquipments() const { return slotEquipments; }
    void SetSkillMove(std::shared_ptr<Data::Skill> skill) { skillMove = std::move(skill); }
    const std::shared_ptr<Data::Skill>& GetSkillMove() const { return skillMove; }

    // Lazy; each pass reads the lists as they are then. A sequence is valid while the
    // definition lives.
    LiveSequence<std::shared_ptr<Data::Equipment>> GetRefEquipments() const;
    LiveSequence<std::shared_ptr<Data::IEquipment>> GetEquipments() const;
    LiveSequence<std::shared_ptr<Data::Skill>> GetRefSkills() const;
    // The skills, then the move skill when there is one.
    LiveSequence<std::shared_ptr<Data::ISkill>> GetSkills() const;

    // The cost less the hub's troop deployment reduction, rounded half to even; no save or hub
    // record reads as no reduction.
    int GetMissionDeploymentCost() const;
    // s + s * k, k the campaign's currency modifier over 100 rounded half to even; no save or
    // hub record reads as 0.
    int GetResourceEndMissionScore() const;

    // A definition whose skills or equipment name an asset the content lacks fails to load,
    // unless it loads without all its references resolved: then it keeps the gear that resolves.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The most health a unit definition may give: shipped units have 6 to 30, and the enemy
    // life modifier and health buffs multiply it, so four digits keep every sum far inside an
    // int and the life bar's text. A unit starts with at least 1. An authored life whose hpMax
    // or hp is outside 1..kMaxContentHp (hp: 1..hpMax) is held inside it, with a warning naming
    // the field; a definition with no life (a troop, whose blueprint gives it) is left as it is.
    static constexpr int kMaxContentHp = 9999;

private:
    void HoldContentLife(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Entities
