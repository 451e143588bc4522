/*
 * Builds the reveal of a unit's life in two halves: game effects that mark it as seen, and steps
 * that bring up its life bar. Both halves rest on two answers taken once in the constructor,
 * whether a buff blocks the scan and whether the unit was already scanned, and both do nothing for
 * a blocked or null unit.
 */
#include "actions/ActionINodeDestroyableRevealLife.h"

#include "data/BuffContainer.h"
#include "data/BuffDisableScan.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInMainLumivellRange.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInWeakLumivellRange.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

namespace {

// False for a null unit, one that is not buffable or one without a buff container: only a buff
// that is found cancels the reveal.
bool BlocksScan(Entities::INodeDestroyable* unit)
{
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
    Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    return buffs && buffs->Has<Data::BuffDisableScan>();
}

} // namespace

// wasScanned is read here because ManageGameEffects marks the unit as scanned; read later, it
// could no longer tell a first scan from a repeated one.
ActionINodeDestroyableRevealLife::ActionINodeDestroyableRevealLife(Entities::INodeDestroyable* unit, bool isAttack)
    : ActionINodeDestroyable(unit),
      isAttack(isAttack),
      cancel(BlocksScan(unit)),
      wasScanned(Entities::INodeDestroyableExtensions::IsScanned(unit))
{
}

// Must come before ManageSteps, which reads the flag while it builds the show step.
ActionINodeDestroyableRevealLife& ActionINodeDestroyableRevealLife::SetInstant(bool value)
{
    instant = value;
    return *this;
}

void ActionINodeDestroyableRevealLife::ManageGameEffects()
{
    if (cancel || !item) return;
    using namespace Blackbox::GameEffects;
    Apply(std::make_shared<GameEffectINodeLumivellableHasBeenInWeakLumivellRange>(item, true));
    Apply(std::make_shared<GameEffectINodeLumivellableHasBeenInMainLumivellRange>(item, true));
    if (!wasScanned) OnScanned.Invoke(item);
}

void ActionINodeDestroyableRevealLife::ManageSteps()
{
    if (cancel || !item) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthReveal>(item));
    const Entities::EntityLife* life = item->GetLife();
    // A missing life counts as not alive; health 1 is alive, 0 is not.
    const bool alive = life && life->Get(Entities::EntityLife::TYPE::HEALTH) >= 1;
    // With health 0, a first scan by an attack refreshes the bar; the same unit already scanned,
    // or scanned without an attack, gets the regenerate pair.
    if (alive || (!wasScanned && isAttack)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthRefresh>(item));
    } else {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>(item));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>(
            item, item->GetReviveCountdown(), Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
    }
    auto show = std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(item, SHOW_DURATION);
    if (instant) show->SetInstant();
    AppendStep(show);
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
