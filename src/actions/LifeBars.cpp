/*
 * Finds a unit's life and builds the steps that show it after a change. The bar step holds the
 * numbers read when it is built, so change the life first and call Steps() or HealthSet()
 * afterwards.
 */
#include "actions/LifeBars.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"
#include "timelines/StepUICharactersRefresh.h"

#include <string>

namespace Cindral::Dungeon::Actions {

Entities::EntityLife* LifeBars::LifeOf(Entities::INodeDestroyable* unit, std::string_view action)
{
    Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
    if (!life) {
        Brasswick::Engine::Log::Error(std::string(action) + ": " + Config::NodeName::Of(unit) +
                                      " has no life; nothing changed");
    }
    return life;
}

// Unlike LifeOf(), stays silent when there is no life, so Steps() can call it and just leave the
// bar out.
std::shared_ptr<Timelines::StepHUDINodeDestroyableHealthSet> LifeBars::HealthSet(Entities::INodeDestroyable* unit)
{
    Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
    if (!life) return nullptr;
    using TYPE = Entities::EntityLife::TYPE;
    return std::make_shared<Timelines::StepHUDINodeDestroyableHealthSet>(
        unit, life->Get(TYPE::HEALTH), life->GetMax(TYPE::HEALTH), life->Get(TYPE::ARMOR_PHYSICAL),
        life->GetMax(TYPE::ARMOR_PHYSICAL), life->Get(TYPE::ARMOR_ENERGETIC), life->GetMax(TYPE::ARMOR_ENERGETIC));
}

// The two steps are independent: a unit without life gets no bar step but may still get the panel
// refresh, and the result can be empty.
std::vector<std::shared_ptr<Blackbox::Steps::IStep>> LifeBars::Steps(Entities::INodeDestroyable* unit, bool instantBar)
{
    std::vector<std::shared_ptr<Blackbox::Steps::IStep>> steps;
    if (auto set = HealthSet(unit)) {
        // Has to come before the move below, which leaves the pointer empty.
        if (instantBar) set->SetInstant();
        steps.push_back(std::move(set));
    }
    if (Entities::INodeExtensions::IsCindral(unit)) {
        if (auto* playable = dynamic_cast<Entities::INodePlayable*>(unit)) {
            steps.push_back(std::make_shared<Timelines::StepUICharactersRefresh>(playable));
        }
    }
    return steps;
}

} // namespace Cindral::Dungeon::Actions
