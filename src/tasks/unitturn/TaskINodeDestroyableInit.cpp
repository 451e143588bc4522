/*
 * Fills in a unit's starting health and armour, then shows them if the unit is already scanned.
 * Execute works out all three numbers in locals first and writes them to the life object in one
 * loop at the end, giving each pool the same maximum and current value. Health is raised, clamped
 * and randomly cut in that order; armour is dealt out by type before the maximum attributes are
 * added. Without a unit or a life object nothing is rolled or shown.
 */
#include "tasks/unitturn/TaskINodeDestroyableInit.h"

#include "config/IntExtensions.h"
#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using ARMOR_TYPE = Entities::EntityControllableDataBase::ARMOR_TYPE;
using TYPE = Entities::EntityLife::TYPE;

bool Coin() { return Brasswick::Engine::Random::Range(0, 2) == 1; }

} // namespace

Brasswick::Engine::Routine TaskINodeDestroyableInit::Execute()
{
    if (!item) co_return;
    Entities::EntityLife* life = item->GetLife();
    if (!life) co_return;
    Data::AttributeModifierContainer& attributes = item->GetAttributes();

    // A maximum that is no number counts 0 and one beyond the int range its nearer bound; the
    // enemy modifier is added wide and the sum held to the int range. Either warns, naming the unit.
    const float maximum = attributes.GetValue<Data::AttributeHPMax>();
    const int whole = Data::Attribute::ToInt(maximum);
    std::int64_t wide = whole;
    if (!Entities::INodePlayerExtensions::IsCindral(dynamic_cast<Entities::INodePlayer*>(item))) {
        // With a maximum of 80 and a modifier of 25 the factor is 0.25, the truncated product is
        // 20 and wide ends at 100.
        const double modifier = Boot::GameplayConfig::GetVexilLifeModifier() / 100.0;
        // Both factors are within the int range, so the product is well within 64 bits.
        wide += static_cast<std::int64_t>(std::trunc(whole * modifier));
    }
    int health = Boot::IntExtensions::Saturate(wide);
    // The first test truncates the float too, so losing a mere fraction is not reported, while NaN
    // is unequal to everything and does warn. The second catches a sum that Saturate had to
    // change.
    if (static_cast<double>(whole) != std::trunc(static_cast<double>(maximum)) || health != wide) {
        Brasswick::Engine::Log::Warning("Init of " + Config::NodeName::Of(item) + ": HPMax " + std::to_string(maximum) +
                                        " with the enemy life modifier is out of range, health held at " +
                                        std::to_string(health));
    }
    // A negative bound from content cuts nothing.
    const int bound = std::max(item->GetRandomHpDamageWhenInit(), 0);
    // The added one saturates, so a bound at the top of the int range does not overflow.
    const int cut = Brasswick::Engine::Random::Range(0, Boot::IntExtensions::SaturatedAdd(bound, 1));
    // The subtraction is done in 64 bits. Health 5 with a cut of 8 gives -3, which is raised to 1.
    health = std::max(Boot::IntExtensions::Saturate(std::int64_t{health} - cut), 1);

    // Negative points give nothing.
    const int points = std::max(item->GetArmorWhenInit(), 0);
    int physical = 0;
    int energetic = 0;
    switch (item->GetArmorTypeWhenInit()) {
    case ARMOR_TYPE::RANDOM_SINGLE: (Coin() ? physical : energetic) = points; break;
    case ARMOR_TYPE::RANDOM:
        // Each point is tossed separately, so 3 points may fall 2 and 1, but their sum stays 3.
        for (int point = 0; point < points; ++point) ++(Coin() ? physical : energetic);
        break;
    case ARMOR_TYPE::PHYSICAL: physical = points; break;
    case ARMOR_TYPE::ENERGETIC: energetic = points; break;
    default: break; // A type the game does not know gives no armour.
    }
    const int energeticMax = Data::Attribute::ToInt(attributes.GetValue<Data::AttributeArmorEnergeticMax>());
    const int physicalMax = Data::Attribute::ToInt(attributes.GetValue<Data::AttributeArmorPhysicalMax>());
    // For example, 4 points with a maximum attribute of -6 give -2, which is held at 0.
    energetic = std::max(Boot::IntExtensions::SaturatedAdd(energetic, energeticMax), 0);
    physical = std::max(Boot::IntExtensions::SaturatedAdd(physical, physicalMax), 0);

    for (const auto& [type, value] : {std::pair{TYPE::HEALTH, health}, std::pair{TYPE::ARMOR_ENERGETIC, energetic},
                                      std::pair{TYPE::ARMOR_PHYSICAL, physical}}) {
        // The new maximum is in place before the current value is written.
        life->SetMax(type, value);
        life->Set(type, value);
    }

    if (Entities::INodeDestroyableExtensions::IsScanned(item)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthReveal>(item));
        co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(item));
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
