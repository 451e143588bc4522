/*
 * Splits a hit into its effect on life, applied pool by pool, and its display, which only units of
 * the CINDRAL side get. Both halves check the unit for themselves, since either may have nothing
 * to do.
 */
#include "actions/ActionINodeDestroyableHurtInit.h"

#include "actions/HitFeedback.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "gameeffects/GameEffectEntityLifeDamage.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepUICharactersRefresh.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurtInit::ActionINodeDestroyableHurtInit(Entities::INodeDestroyable* unit,
                                                               std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : ActionINodeDestroyable(unit), hitInfo(std::move(hitInfo))
{
}

void ActionINodeDestroyableHurtInit::ManageGameEffects()
{
    if (!item || !hitInfo) return;
    Entities::EntityLife* life = item->GetLife();
    if (!life) {
        Brasswick::Engine::Log::Error("[ActionINodeDestroyableHurtInit] " + Config::NodeName::Of(item) +
                                      " has no life: the hit changes nothing");
        return;
    }
    // The clamped values are used, and a pool the hit does not mention is skipped instead of
    // receiving a damage of zero.
    const Grids::HitInfoValues& values = hitInfo->GetClampedValues();
    for (const auto pool : Grids::HitInfoValues::Order) {
        if (values.Contains(pool)) {
            Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeDamage>(life, pool, values.Get(pool)));
        }
    }
}

void ActionINodeDestroyableHurtInit::ManageSteps()
{
    // FactionType gives an optional, and an empty one compares unequal to CINDRAL, so a unit with
    // no faction also returns here.
    if (!item || HitFeedback::FactionType(item) != Entities::Faction::TYPE::CINDRAL) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(item, -1.0f));
    // Only playable units have a portrait to refresh; for others the cast gives null and the life
    // bar is their whole display.
    if (auto* playable = dynamic_cast<Entities::INodePlayable*>(item)) {
        AppendStep(std::make_shared<Timelines::StepUICharactersRefresh>(playable));
    }
}

} // namespace Cindral::Dungeon::Actions
