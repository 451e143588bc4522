#pragma once

#include "data/ISkillInfo.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The base of the check kinds a skill asset names in its info slot. Each run-time skill holds
// its own copy, bound with SetSkill; the owner is the skill's unit.
class SkillInfo : public Brasswick::Engine::Serializable, public ISkillInfo {
public:
    void SetSkill(ISkill* bound) override { skill = bound; }
    ISkill* GetSkill() const { return skill; }

    // NONE for a skill without an item; else what the item's slot record answers for it.
    ActionErrorConfig::ERROR CheckEquipment() const;

    // No fields of its own.
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}

protected:
    // The run-time skill holds this copy, so it outlives it.
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
