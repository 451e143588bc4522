/*
 * Narrows the side's playable units to one exact class and publishes their objects in a shared
 * list. OnStart empties the list, and OnUpdate fetches, filters and appends.
 */
#include "ai/GetActiveMites.h"

#include "ai/ActiveUnits.h"
#include "entities/NodeMites.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

GetActiveMites::GetActiveMites() : sharedActiveNodeControllables(std::make_shared<Brasswick::Engine::SharedGameObjectList>()) {}

void GetActiveMites::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalPlayer::LoadFields(fields);
    fields.Bind("sharedActiveNodeControllables", sharedActiveNodeControllables);
}

void GetActiveMites::OnStart()
{
    ConditionalPlayer::OnStart();
    // The list is emptied even when the update then fails for lack of a side, so readers find no
    // stale units.
    sharedActiveNodeControllables->Value().clear();
}

Brasswick::Engine::TaskStatus GetActiveMites::OnUpdate()
{
    if (!player) return Brasswick::Engine::TaskStatus::Failure;
    std::vector<Entities::INodeControllable*> units = Config::SearchINodeControllableFactory::GetAllAiCanPlay(player);
    // typeid on the dereferenced pointer compares the dynamic type, so a class derived from
    // NodeMites is dropped where a dynamic_cast would keep it. Entries must not be null, as typeid
    // would then throw.
    std::erase_if(units, [](Entities::INodeControllable* unit) { return typeid(*unit) != typeid(Entities::NodeMites); });
    return ActiveUnits::Append(units, *sharedActiveNodeControllables);
}

} // namespace Cindral::Dungeon::AI
