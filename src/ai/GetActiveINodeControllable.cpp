/*
 * Gathers the side's units that the AI can still play and hands their objects to later nodes
 * through a shared list. The list is emptied at the start and filled on update, after the units
 * have been put in order.
 */
#include "ai/GetActiveINodeControllable.h"

#include "ai/ActiveUnits.h"
#include "entities/VexilUnitOrderConfig.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "tasks/exploration/DungeonLibrary.h"

namespace Cindral::Dungeon::AI {

// OnStart and OnUpdate dereference the list without a check, so it exists from construction on.
GetActiveINodeControllable::GetActiveINodeControllable()
    : sharedActiveNodeControllables(std::make_shared<Brasswick::Engine::SharedGameObjectList>())
{
}

void GetActiveINodeControllable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalPlayer::LoadFields(fields);
    fields.Bind("sharedActiveNodeControllables", sharedActiveNodeControllables);
}

void GetActiveINodeControllable::OnStart()
{
    ConditionalPlayer::OnStart();
    // Clearing here, before OnUpdate can fail for want of a side, keeps units of an earlier run
    // out of the list.
    sharedActiveNodeControllables->Value().clear();
}

Brasswick::Engine::TaskStatus GetActiveINodeControllable::OnUpdate()
{
    if (!player) return Brasswick::Engine::TaskStatus::Failure;
    std::vector<Entities::INodeControllable*> units = Config::SearchINodeControllableFactory::GetAllAiCanPlay(player);
    const Brasswick::Libraries::DungeonLibrary* library = Brasswick::Libraries::DungeonLibrary::Instance();
    // Both the library and its unit order are optional. The sorting has to come before Append,
    // which fills the list from this sequence.
    if (library && library->unitOrder) units = library->unitOrder->Order(units);
    return ActiveUnits::Append(units, *sharedActiveNodeControllables);
}

} // namespace Cindral::Dungeon::AI
