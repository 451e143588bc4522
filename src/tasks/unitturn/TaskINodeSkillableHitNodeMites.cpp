/*
 * Replaces the hurt of the base hit with one played member by member, while Execute, Pushback and
 * Kill stay as inherited. The shared health is split over the member indices, and the loop goes
 * from the last index down, so the members that die are met before the survivors. A dying member
 * with a ragdoll is activated, pushed and given its sounds; the others get an animation step as
 * long as no ragdoll has been used. After the loop come the damage task, the swarm's own kill task
 * and the common Kill, each awaited in turn.
 */
#include "tasks/unitturn/TaskINodeSkillableHitNodeMites.h"

#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskNodeMitesKill.h"
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepNodeRenderer3DModelRagdollActivate.h"

#include <optional>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// FMOD event paths; both are queued on each member that falls as a ragdoll.
constexpr const char* kDeathShot = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_DeathShot";
constexpr const char* kImpact = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_IMPACTauSOL";

Entities::NodeMites* SwarmOf(const std::shared_ptr<const Grids::IHitInfo>& hitInfo)
{
    const auto* info = hitInfo ? hitInfo->GetInfo().get() : nullptr;
    return info ? dynamic_cast<Entities::NodeMites*>(info->GetTarget()) : nullptr;
}

// The member's model: on the member object, else the first found below it.
Brasswick::Rendering::NodeRenderer3DModel* ModelOf(Brasswick::Engine::GameObject& member)
{
    if (auto* own = member.GetComponent<Brasswick::Rendering::NodeRenderer3DModel>()) return own;
    return member.GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>();
}

} // namespace

TaskINodeSkillableHitNodeMites::TaskINodeSkillableHitNodeMites(Entities::INode* node, Entities::INodePlayer* killer,
                                                               std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                               Data::ISkill* skill, Entities::NodeConfig::EVENT eventNameHitStart,
                                                               HitCallback hitCallback, Entities::NodeConfig::EVENT eventNameHitEnd)
    : TaskINodeSkillableHit(node, killer, hitInfo, skill, eventNameHitStart, std::move(hitCallback), eventNameHitEnd),
      mites(SwarmOf(hitInfo))
{
}

Brasswick::Engine::Routine TaskINodeSkillableHitNodeMites::Hurt(Entities::INodeDestroyable* target)
{
    // Awaited first, so the health below is read after the callback's routine has finished.
    co_yield BeginHurt(target);

    if (mites) {
        const Entities::EntityLife* life = mites->GetLife();
        const long long health = life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : 0;
        const long long miteHealth = Interactive::Tasks::TaskNodeMitesKill::MiteHealth(*mites);
        // Read once for all the members that fall.
        std::optional<std::pair<bool, float>> settings;
        bool inRagdoll = false;
        for (int index = mites->GetMitesCount() - 1; index >= 0; --index) {
            Brasswick::Engine::GameObject* member = mites->GetMiteModel(index);
            if (!member) continue;
            // With 10 health per mite and 20 left, members 0 and 1 (0, 10) live and member 2 (20)
            // dies, as the limit itself counts as dead. At 0 health each member dies.
            const bool dead = index * miteHealth >= health;
            const Entities::NodeConfig::TRIGGER trigger = ChooseTrigger(dead);
            // Left null for a survivor, which sends it past the ragdoll branch to the animation.
            Brasswick::Rendering::NodeRenderer3DModel* model = dead ? ModelOf(*member) : nullptr;
            if (model && hitInfo->GetInfo() && model->HasRagdoll()) {
                AppendStep(std::make_shared<Timelines::StepNodeRenderer3DModelRagdollActivate>(model));
                // Filled by the first member that falls, so a hit with no ragdoll does not read
                // the settings, and a missing config is logged once rather than per member.
                if (!settings) {
                    settings.emplace();
                    ReadRagdollConfig(settings->first, settings->second);
                }
                // The ray is worked out from the swarm as a whole, so it does not depend on which
                // member is falling.
                AppendImpulse(model, ImpulseRay(target), settings->first, settings->second);
                AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(kDeathShot, member));
                AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(kImpact, member));
                inRagdoll = true;
                continue;
            }
            // Once a member has fallen, those after it keep still.
            if (!inRagdoll) AppendStep(std::make_shared<Timelines::StepNodeMitesAnimateState>(mites, trigger, true, member));
        }
        // One fallen ragdoll is enough to leave out the hurt-end action for the whole swarm.
        if (!inRagdoll) {
            AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtEnd>(target, item, eventNameHitEnd,
                                                                               Entities::NodeConfig::TRIGGER::Hurt_End));
        }
    }
    // The swarm's damage feedback always allows spoken reactions.
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableDamage>(target, hitInfo, skill));
    // Runs after the damage task and before the reaction pass that opens Kill.
    if (mites) co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskNodeMitesKill>(mites, hitInfo));
    co_yield Kill(target);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
