/*
 * Turns one use of an item's skill into queued actions: first the count of uses on the item
 * itself, then one routine per behaviour, spirit before stock before broken flag. Execute passes
 * each behaviour on without testing it, so each routine checks for null itself and queues nothing
 * when the item lacks that behaviour.
 */
#include "tasks/unitturn/TaskIEquipmentUse.h"

#include "actions/ActionEquipmentBehaviourBreakableBreak.h"
#include "actions/ActionEquipmentBehaviourConsumableUse.h"
#include "actions/ActionEquipmentBehaviourVessantUse.h"
#include "actions/ActionIEquipmentUse.h"
#include "data/Attribute.h"
#include "data/AttributeBreakableBreak.h"
#include "data/AttributeBreakableRepair.h"
#include "data/AttributeConsumableUseItem.h"
#include "data/AttributeModifierContainer.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskIEquipmentUse::TaskIEquipmentUse(std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::ISkill> skill,
                                     int nbUse)
    : TaskItem(std::move(equipment)),
      skill(std::move(skill)),
      nbUse(nbUse)
{
}

Brasswick::Engine::Routine TaskIEquipmentUse::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionIEquipmentUse>(item, nbUse));
    co_yield Vessant(item->Get<Data::EquipmentBehaviourVessant>());
    co_yield Consumable(item->Get<Data::EquipmentBehaviourConsumable>());
    co_yield Breakable(item->Get<Data::EquipmentBehaviourBreakable>());
}

Brasswick::Engine::Routine TaskIEquipmentUse::Vessant(std::shared_ptr<Data::EquipmentBehaviourVessant> vessant)
{
    // The skill goes along even when it is null; Consumable counts a missing skill as 0 items, and
    // Breakable stops for it.
    if (vessant) AddAction(std::make_shared<Actions::ActionEquipmentBehaviourVessantUse>(item, vessant, skill));
    co_return;
}

Brasswick::Engine::Routine
TaskIEquipmentUse::Consumable(std::shared_ptr<Data::EquipmentBehaviourConsumable> consumable)
{
    if (consumable) {
        // A skill that lists no use of items takes none.
        const int items = skill ? Data::Attribute::ToInt(skill->GetAttributes().GetValue<Data::AttributeConsumableUseItem>(
                                      &skill->GetConstraints()))
                                : 0;
        // Queued for a count of 0 as well, so the action runs for each use of an item with a
        // stock.
        AddAction(std::make_shared<Actions::ActionEquipmentBehaviourConsumableUse>(item, consumable, items));
    }
    co_return;
}

Brasswick::Engine::Routine TaskIEquipmentUse::Breakable(std::shared_ptr<Data::EquipmentBehaviourBreakable> breakable)
{
    if (!breakable || !skill) co_return;
    const bool breaks = skill->GetAttributes().Has<Data::AttributeBreakableBreak>() != nullptr;
    const bool repairs = skill->GetAttributes().Has<Data::AttributeBreakableRepair>() != nullptr;
    // The last argument is breaks alone: a skill with both attributes passes true, one that only
    // repairs passes false, and one with neither queues nothing.
    if (breaks || repairs) AddAction(std::make_shared<Actions::ActionEquipmentBehaviourBreakableBreak>(item, breakable, breaks));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
