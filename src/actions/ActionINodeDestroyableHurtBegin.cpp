/*
 * Queues the opening of a hit on one lane: first the optional wait for the blow's event, then the
 * camera shake, the screen flash and the impact effect. The wait comes first so that the rest
 * follows the blow. Each part looks up its own library or rig, and one that is absent is reported
 * and skipped without stopping the others.
 */
#include "actions/ActionINodeDestroyableHurtBegin.h"

#include "actions/HitFeedback.h"
#include "blackbox/StepCameraShake.h"
#include "entities/INodeDestroyable.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepUIPostFXHurtVexil.h"
#include "timelines/StepUIPostFXShow.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

// The Vexil side's flash is given 0.3 where the other flashing sides get 1.0.
constexpr float HURT_TRAUMA = 0.6f;
constexpr float HURT_FLASH = 1.0f;
constexpr float HURT_FLASH_VEXIL = 0.3f;

} // namespace

ActionINodeDestroyableHurtBegin::ActionINodeDestroyableHurtBegin(Entities::INodeDestroyable* unit,
                                                                 std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                                 Entities::NodeConfig::EVENT eventName)
    : ActionINodeDestroyable(unit), hitInfo(std::move(hitInfo)), eventName(eventName)
{
}

void ActionINodeDestroyableHurtBegin::ManageSteps()
{
    using TYPE = Entities::Faction::TYPE;
    constexpr const char* self = "ActionINodeDestroyableHurtBegin";
    if (!item) return;
    if (eventName != Entities::NodeConfig::EVENT::None) {
        // Without a Node there is nothing to listen to, so only the wait is dropped and the
        // effects below are queued with no delay.
        if (Entities::Node* node = item->Get()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(node, eventName));
        } else {
            HitFeedback::Missing(self, "node of " + Config::NodeName::Of(item) + " to wait on");
        }
    }
    if (auto* camera = Battle::BattleManager::ContainerCamera()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraShake>(camera, HURT_TRAUMA));
    } else {
        HitFeedback::Missing(self, "battle camera rig");
    }
    // The faction is optional: a unit with none is treated like a neutral one, with no flash and
    // no report.
    const auto faction = HitFeedback::FactionType(item);
    if (faction && *faction != TYPE::NEUTRAL) {
        if (const auto* screens = Brasswick::Libraries::UIDungeonLibrary::Instance()) {
            // The Vexil side has its own step and material; the sides left after NEUTRAL and VEXIL
            // share the general hurt material.
            if (*faction == TYPE::VEXIL) {
                AppendStep(std::make_shared<Timelines::StepUIPostFXHurtVexil>(screens->matPostFXHurtVexil, HURT_FLASH_VEXIL));
            } else {
                AppendStep(std::make_shared<Timelines::StepUIPostFXShow>(screens->matPostFXHurt, HURT_FLASH, false));
            }
        } else {
            HitFeedback::Missing(self, "mission interface library");
        }
    }
    // Only this part depends on the hit having landed. A miss, or a null hit, still gets the wait,
    // the shake and the flash queued above.
    if (hitInfo && hitInfo->HasHit() && hitInfo->GetInfo()) {
        if (const auto* effects = Brasswick::Libraries::VFXLibrary::Instance()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effects->impactDeformation,
                                                                                    hitInfo->GetInfo()->GetTargetPoint()));
        } else {
            HitFeedback::Missing(self, "effect library");
        }
    }
}

} // namespace Cindral::Dungeon::Actions
