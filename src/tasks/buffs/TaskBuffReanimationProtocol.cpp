/*
 * Brings a dead holder back in one run, mixing steps appended to the timeline with child tasks the
 * routine yields. The count kept on the buff limits the revivals; TaskBuffReanimationProtocolAdd
 * sets it to 0 and raises the pose parameter that this run lowers again.
 */
#include "tasks/buffs/TaskBuffReanimationProtocol.h"

#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/BuffEffectSteps.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepINodeAnimateParameter.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
constexpr float kTextSeconds = 3.0f;
constexpr float kHealthHold = 2.0f;
constexpr float kTurnSpeed = 180.0f;
constexpr const char* kTerm = "HUD/ReanimationProtocol";
// TaskBuffReanimationProtocolAdd writes out the same name as its own literal, so a change here has
// to be made there too.
constexpr const char* kPose = "Reanimate_State";
} // namespace

Brasswick::Engine::Routine TaskBuffReanimationProtocol::Execute()
{
    if (!Usable()) co_return;
    const auto protocol = GetTypedBuff();
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    // A living holder stops here and uses up no revival. With `reanimationMax` at 2, counts 0 and
    // 1 go on and count 2 stops.
    if (!unit || protocol->reanimationCount >= protocol->reanimationMax || !Config::SearchINodeDestroyableConstraints::Dead(unit)) {
        co_return;
    }
    BuffEffectSteps::CentreCamera(*this, unit, kCameraTolerance, "TaskBuffReanimationProtocol");
    // Translated as it stands: the term has no figure to format.
    BuffEffectSteps::ShowText(*this, unit, kTextSeconds, 1, Brasswick::Engine::LocalizationManager::Translate(kTerm),
                              Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Comes before the revive task so that the new maximum is in place first: a `reanimationHeal`
    // of 40 gives the boss a maximum of 40, then a revival with 40.
    if (Entities::INodeExtensions::IsKyrathiBoss(unit)) {
        if (Entities::EntityLife* life = unit->GetLife()) {
            Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeSetMax>(life, Entities::EntityLife::TYPE::HEALTH,
                                                                            protocol->reanimationHeal));
        }
    }
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(unit, protocol->reanimationHeal));
    // The order of show, wait and hide matters: the wait between the two steps is what keeps the
    // bar up.
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(unit, -1.0f));
    BuffEffectSteps::Wait(*this, kHealthHold);
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(unit));
    // Reached only past the guard, so a refused run leaves the count unchanged.
    ++protocol->reanimationCount;
    AppendStep(std::make_shared<Timelines::StepINodeAnimateParameter>(unit, kPose, 0.0f));
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(kTurnSpeed));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
