#pragma once

#include "timelines/StepWaitForNodeEvent.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "tasks/attacks/TaskSkillChainWeaponExecute.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// A lightning chain weapon: the electric effect on every chained unit it strikes, at the
// impact point on that unit's lane. A gun also plays it at the main hit position first, on the
// step lane; a wielded lash (WaitForWielder) plays none there and holds the step lane until
// the wielder's attack animation has ended.
template <class Bolt, std::string Brasswick::Libraries::VFXLibrary::*BoltField, class Stray,
          std::string Brasswick::Libraries::VFXLibrary::*StrayField, bool WaitForWielder>
class TaskSkillLightningChainExecute : public TaskSkillChainWeaponExecute<Bolt, BoltField, Stray, StrayField> {
    using Base = TaskSkillChainWeaponExecute<Bolt, BoltField, Stray, StrayField>;

public:
    TaskSkillLightningChainExecute() = default;
    TaskSkillLightningChainExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : Base(owner, skill) {}

protected:
    using LAYER = typename Base::LAYER;
    using Base::ChainImpact;
    using Base::Hit;

    Brasswick::Engine::Routine Hit(glm::vec3 hitPosition) override
    {
        if constexpr (!WaitForWielder) Electric(hitPosition, std::nullopt);
        co_yield Base::Hit(hitPosition);
        if constexpr (WaitForWielder) {
            this->AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(
                this->item ? this->item->Get() : nullptr, Entities::NodeConfig::EVENT::Attack_Hit_End));
        }
    }
    Brasswick::Engine::Routine ChainImpact(Entities::INodeDestroyable* /*unit*/, glm::vec3 impactPoint, LAYER layer) override
    {
        Electric(impactPoint, layer);
        co_return;
    }

private:
    void Electric(glm::vec3 point, std::optional<LAYER> layer)
    {
        const std::string path = Base::Field(&Brasswick::Libraries::VFXLibrary::electricDamage);
        if (path.empty()) return;
        this->AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, point), layer);
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
