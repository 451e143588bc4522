/*
 * Builds the flinch in three independent parts, queued in the order blood, sound, animation
 * trigger. The blood is decided by the target named in the hit, while the sound and the trigger
 * belong to the action's own unit. A part whose library or scene object is absent is reported
 * through HitFeedback and left out, and the parts after it are still queued.
 */
#include "actions/ActionINodeDestroyableHurt.h"

#include "actions/HitFeedback.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilTurret.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

// The hurt sound of the kinds that have one, by exact class; empty for the others.
const char* HurtSound(const Entities::INodeDestroyable& unit)
{
    // Since the parameter is a reference to a polymorphic class, typeid gives the runtime class. A
    // class derived from one of these three does not match and gets no sound.
    const std::type_info& kind = typeid(unit);
    if (kind == typeid(Entities::NodeVexilTurret)) return "event:/ANIMATIONS_PERSONNAGES/TOURELLE_VEXIL/M_Anim_TourelleN_Hurt";
    if (kind == typeid(Entities::NodeVexilOrrivaxFireballMoveable)) {
        return "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Hurt";
    }
    if (kind == typeid(Entities::NodeVexilOrrivaxFireballStatic)) {
        return "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Hurt";
    }
    return "";
}

} // namespace

ActionINodeDestroyableHurt::ActionINodeDestroyableHurt(Entities::INodeDestroyable* unit, Entities::NodeConfig::TRIGGER trigger,
                                                       std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : ActionINodeDestroyable(unit), trigger(trigger), hitInfo(std::move(hitInfo))
{
}

void ActionINodeDestroyableHurt::ManageSteps()
{
    constexpr const char* self = "ActionINodeDestroyableHurt";
    if (!item) return;
    const auto& info = hitInfo ? hitInfo->GetInfo() : nullptr;
    Entities::INodeDestroyable* target = info ? info->GetTarget() : nullptr;
    // The target can be non-null only when info is, so info is used below without another check. A
    // hit without info gives no blood and no report.
    if (target && target->HasBlood()) {
        if (const auto* effects = Brasswick::Libraries::VFXLibrary::Instance()) {
            // A hit without a source (a trap, damage over time) bleeds where it lands, in no direction.
            auto* source = dynamic_cast<Entities::INode*>(info->Source());
            // The vector runs from source to target and is not normalised: a source at (0, 0, 0)
            // and a target at (3, 0, 0) give (3, 0, 0).
            const glm::vec3 direction = source ? target->GetCenterPosition() - source->GetCenterPosition() : glm::vec3(0.0f);
            AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effects->bloodDamage, info->GetTargetPoint(),
                                                                                    direction));
        } else {
            HitFeedback::Missing(self, "effect library");
        }
    }
    const std::string sound = HurtSound(*item);
    if (!sound.empty()) {
        // The sound is attached to the scene object, so both the Node and its object must exist.
        Entities::Node* node = item->Get();
        if (node && node->GetGameObject()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(sound, node->GetGameObject()));
        } else {
            HitFeedback::Missing(self, "scene object of " + Config::NodeName::Of(item) + " for its hurt sound");
        }
    }
    // Queued whatever became of the blood and sound; a unit is animated even with no hit info.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, trigger, true));
}

} // namespace Cindral::Dungeon::Actions
