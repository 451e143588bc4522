#pragma once

#include "entities/INodeDestroyable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaExecute.h"
#include "timelines/StepVFXProjectileContainerPlay.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

// A circle weapon's blast: the effect library's field played with its container around the
// centre, the main target as source and target, raising nothing itself; a Scaled weapon sizes
// it to the area, another keeps the template's own scale. An empty field plays nothing.
template <class Blast, std::string Brasswick::Libraries::VFXLibrary::*BlastField, bool Scaled>
class TaskSkillCircleWeaponExecute : public TaskSkillAttackSingleTargetCircleAreaExecute {
public:
    TaskSkillCircleWeaponExecute() = default;
    TaskSkillCircleWeaponExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackSingleTargetCircleAreaExecute(owner, skill)
    {
    }

protected:
    StepPtr GetCircleVfxStep(const TargetInfoPtr& main, glm::vec3 centre, glm::vec3 scale) override
    {
        const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
        const std::string path = library ? library->*BlastField : std::string();
        Entities::INodeDestroyable* unit = main ? main->GetTarget() : nullptr;
        if (path.empty() || !unit) return nullptr;
        auto blast = std::make_shared<Blackbox::Steps::StepVFXProjectileContainerPlay<Blast>>(path, unit, unit, std::nullopt,
                                                                                              std::nullopt);
        blast->SetPosition(centre, centre);
        if constexpr (Scaled) blast->SetScale(scale);
        return blast;
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
