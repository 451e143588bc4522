#include "tasks/unitturn/TaskINodeDestroyableInit.h"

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
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

    int health = Data::Attribute::ToInt(attributes.GetValue<Data::AttributeHPMax>());
    if (!Entities::INodePlayerExtensions::IsCindral(dynamic_cast<Entities::INodePlayer*>(item))) {
        const double modifier = Boot::GameplayConfig::GetVexilLifeModifier() / 100.0;
        health += static_cast<int>(std::trunc(health * modifier));
    }
    // A negative bound from content cuts nothing.
    const int bound = std::max(item->GetRandomHpDamageWhenInit(), 0);
    health = std::max(health - Brasswick::Engine::Random::Range(0, bound + 1), 1);

    // Negative points give nothing.
    const int points = std::max(item->GetArmorWhenInit(), 0);
    int physical = 0;
    int energetic = 0;
    switch (item->GetArmorTypeWhenInit()) {
    case ARMOR_TYPE::RANDOM_SINGLE: (Coin() ? physical : energetic) = points; break;
    case ARMOR_TYPE::RANDOM:
        for (int point = 0; point < points; ++point) ++(Coin() ? physical : energetic);
        break;
    case ARMOR_TYPE::PHYSICAL: physical = points; break;
    case ARMOR_TYPE::ENERGETIC: energetic = points; break;
    default: break; // A type the game does not know gives no armour.
    }
    energetic = std::max(energetic + Data::Attribute::ToInt(attributes.GetValue<Data::AttributeArmorEnergeticMax>()), 0);
    physical = std::max(physical + Data::Attribute::ToInt(attributes.GetValue<Data::AttributeArmorPhysicalMax>()), 0);

    for (const auto& [type, value] : {std::pair{TYPE::HEALTH, health}, std::pair{TYPE::ARMOR_ENERGETIC, energetic},
                                      std::pair{TYPE::ARMOR_PHYSICAL, physical}}) {
        life->SetMax(type, value);
        life->Set(type, value);
    }

    if (Entities::INodeDestroyableExtensions::IsScanned(item)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthReveal>(item));
        co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(item));
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
