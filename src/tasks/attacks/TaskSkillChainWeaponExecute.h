#pragma once

#include "entities/INodeDestroyable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"
#include "timelines/StepVFXProjectileContainerPlay.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

// A chain weapon's bolts: the effect library's bolt and stray-bolt fields, played with their
// containers. The bolt flies from the main aim point to the chained unit's, which it hits
// (Attack_Hit on arrival, Attack_Hit_End at its end); the stray bolt has no unit and raises
// nothing. An empty field plays nothing.
template <class Bolt, std::string Brasswick::Libraries::VFXLibrary::*BoltField, class Stray,
          std::string Brasswick::Libraries::VFXLibrary::*StrayField>
class TaskSkillChainWeaponExecute : public TaskSkillAttackSingleTargetChainConeAreaExecute {
public:
    TaskSkillChainWeaponExecute() = default;
    TaskSkillChainWeaponExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackSingleTargetChainConeAreaExecute(owner, skill)
    {
    }

protected:
    StepPtr GetChainVfxStep(const TargetInfoPtr& target, std::optional<glm::vec3> start, std::optional<glm::vec3> end) override
    {
        const std::string path = Field(BoltField);
        Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
        if (path.empty() || !unit) return nullptr;
        auto bolt = std::make_shared<Blackbox::Steps::StepVFXProjectileContainerPlay<Bolt>>(path, unit, unit, "Attack_Hit",
                                                                                            "Attack_Hit_End");
        const glm::vec3 from = start ? *start : defaultTargetDestroyableInfo->GetTargetPoint();
        bolt->SetPosition(from, end ? *end : target->GetTargetPoint());
        return bolt;
    }
    StepPtr GetChainVfxFloorStep(glm::vec3 start, glm::vec3 end) override
    {
        const std::string path = Field(StrayField);
        if (path.empty()) return nullptr;
        auto bolt = std::make_shared<Blackbox::Steps::StepVFXProjectileContainerPlay<Stray>>(path, nullptr, nullptr, std::nullopt,
                                                                                             std::nullopt);
        bolt->SetPosition(start, end);
        return bolt;
    }

    static std::string Field(std::string Brasswick::Libraries::VFXLibrary::*field)
    {
        const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
        return library ? library->*field : std::string();
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
