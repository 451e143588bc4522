#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourSkillableData.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Skill;

// The skills an item gives its wearer; the first is the main skill. Every initialisation or load
// of the item builds new run-time skills, shared per asset for a preview item.
class EquipmentBehaviourSkillable : public EquipmentBehaviour<EquipmentBehaviourSkillableData> {
public:
    std::vector<std::shared_ptr<Skill>> skills;

    EquipmentBehaviourSkillable();
    ~EquipmentBehaviourSkillable() override;

    // The first skill asset, or null.
    std::shared_ptr<Skill> GetMainSkill() const { return skills.empty() ? nullptr : skills.front(); }

    // "skills", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Data
