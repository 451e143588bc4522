#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"

#include <string>

namespace Brasswick::Libraries {
class VFXLibrary;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// What the flamers share on the sweep: the fire impact at each unit the flame reaches, on its
// lane, and the muzzle read from the owner's model point of a name, or from the weapon slot the
// skill's item sits in.
class TaskSkillFlamerExecute : public TaskSkillAttackConeAreaTargetSweepExecute {
public:
    ~TaskSkillFlamerExecute() override;

protected:
    TaskSkillFlamerExecute();
    TaskSkillFlamerExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);

    // The effect library's fire damage at the destination, then the base's impact.
    Brasswick::Engine::Routine Impact(Entities::INodeDestroyable* target, glm::vec3 destination, LAYER layer) override;
    using TaskSkillAttackConeAreaTargetSweepExecute::Impact;

    // The position of the owner's model point; without one the owner's centre, with one warning
    // per attack.
    glm::vec3 MuzzlePoint(const std::string& name) const;
    // The left name when the skill's item sits in the left weapon slot, else the right one.
    std::string SlotPoint(const std::string& left, const std::string& right) const;
    // The effect library's field, empty without a library.
    static std::string Effect(std::string Brasswick::Libraries::VFXLibrary::*field);

private:
    mutable bool warned = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
