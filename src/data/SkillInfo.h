#pragma once

#include "data/ActionErrorConfig.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The use checks of one skill. Here: the item check; the owner, cognition and targeting checks
// come with the skill work.
class SkillInfo {
public:
    explicit SkillInfo(ISkill* skill) : skill(skill) {}
    virtual ~SkillInfo() = default;

    // NONE for a skill without an item; else what the item's slot record answers for it.
    ActionErrorConfig::ERROR CheckEquipment() const;

protected:
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
