/*
 * Heals a unit by the clamped values of a hit info, pool by pool, then announces the repair and
 * queues its display. The display consists of the total healed as floating text, the life bars
 * and, for a Forgewright, sometimes a spoken remark. Effects and steps walk the same pools in the
 * same order, so the number shown is the sum of the heals requested.
 */
#include "actions/ActionINodeDestroyableRepairCindra.h"

#include "actions/LifeBars.h"
#include "blackbox/IStep.h"
#include "config/IntExtensions.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <array>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

constexpr std::array<const char*, 1> kRepairLines{"Battle_Dialog/Forgewright_SkillRepair_1"};

} // namespace

ActionINodeDestroyableRepairCindra::ActionINodeDestroyableRepairCindra(Entities::INodeDestroyable* unit,
                                                                       std::shared_ptr<const Grids::IHitInfo> info)
    : ActionINodeDestroyable(unit), info(std::move(info))
{
}

void ActionINodeDestroyableRepairCindra::ManageGameEffects()
{
    Entities::EntityLife* life = LifeBars::LifeOf(item, "ActionINodeDestroyableRepairCindra");
    if (!life) return;
    // Missing heal info is logged here; ManageSteps then returns silently for the same case, so it
    // is reported once.
    if (!info) {
        Brasswick::Engine::Log::Error("ActionINodeDestroyableRepairCindra: no heal for " + Config::NodeName::Of(item) +
                                      "; nothing changed");
        return;
    }
    const Grids::HitInfoValues& values = info->GetClampedValues();
    for (const auto pool : Grids::HitInfoValues::Order) {
        if (values.Contains(pool)) Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeHeal>(life, pool, values.Get(pool)));
    }
}

void ActionINodeDestroyableRepairCindra::ManageSteps()
{
    if (!item || !item->GetLife() || !info) return;
    const Grids::HitInfoValues& values = info->GetClampedValues();
    int total = 0;
    for (const auto pool : Grids::HitInfoValues::Order) {
        // Pools are summed into one number, 5 and 3 showing as 8; a sum too large for int stops at
        // the limit instead of wrapping.
        if (values.Contains(pool)) total = Boot::IntExtensions::SaturatedAdd(total, values.Get(pool));
    }
    // Listeners are called while the steps are being built, before any of them plays. They get a
    // raw pointer to the info, which this action's shared pointer keeps alive during the call.
    OnRepair.Invoke(item, info.get());

    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, TEXT_DURATION);
    text->SetLineDamage(Boot::I2LocalizationManager::Format(Brasswick::Engine::LocalizationManager::Translate("HUD/RepairValue"), {total}), info->GetDamageType());
    AppendStep(text);

    for (auto& step : LifeBars::Steps(item)) AppendStep(std::move(step));

    // Range's upper bound is taken as exclusive, so the draw is 0 or 1 and the remark comes about
    // half the time.
    if (Entities::INodeExtensions::IsForgewright(item) && Brasswick::Engine::Random::Range(0, 2) == 0) {
        // The same exclusive bound keeps the index inside the array, and taking it from size()
        // lets lines be added without touching this draw. With one line the index is 0.
        const char* term = kRepairLines[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(kRepairLines.size())))];
        auto remark = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, TEXT_DURATION);
        remark->SetLine2(Brasswick::Engine::LocalizationManager::Translate(term), Entities::ColorConstant::msgActionStandard);
        AppendStep(remark);
    }
}

} // namespace Cindral::Dungeon::Actions
