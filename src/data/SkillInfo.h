#pragma once

#include "data/ISkillInfo.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeDestroyable;
class INodeSkillable;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// The base of the check kinds a skill asset names in its info slot. Each run-time skill holds
// its own copy, bound with SetSkill; the owner is the skill's unit.
class SkillInfo : public Brasswick::Engine::Serializable, public ISkillInfo {
public:
    void SetSkill(ISkill* bound) override { skill = bound; }
    ISkill* GetSkill() const { return skill; }

    // Asks the rule of each capability the target has: skill owner, destroyable, buffable.
    ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const final;

    // NONE for a skill without an item; else what the item's slot record answers for it.
    ActionErrorConfig::ERROR CheckEquipment() const;
    // The owner as a grid unit; none off the grid (a skill-tree owner) or before binding.
    Entities::INodeSkillable* GetOwner() const;

    // No fields of its own.
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}

protected:
    // The target rule of each capability; a kind replaces the ones it restricts.
    virtual ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const = 0;
    virtual ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const = 0;
    virtual ActionErrorConfig::ERROR CanTarget(Entities::INodeBuffable* target) const = 0;

    // The run-time skill holds this copy, so it outlives it.
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
