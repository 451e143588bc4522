/*
 * Publishes the objects of the side's playable units whose class is exactly NodeVexilLord. Each
 * start empties the shared list; each update asks for the units afresh, filters them and appends
 * what is left.
 */
#include "ai/GetActiveVexilLords.h"

#include "ai/ActiveUnits.h"
#include "entities/NodeVexilLord.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

GetActiveVexilLords::GetActiveVexilLords() : sharedActiveNodeControllables(std::make_shared<Brasswick::Engine::SharedGameObjectList>()) {}

void GetActiveVexilLords::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalPlayer::LoadFields(fields);
    fields.Bind("sharedActiveNodeControllables", sharedActiveNodeControllables);
}

void GetActiveVexilLords::OnStart()
{
    ConditionalPlayer::OnStart();
    sharedActiveNodeControllables->Value().clear();
}

Brasswick::Engine::TaskStatus GetActiveVexilLords::OnUpdate()
{
    // The base supplies the side; without one the list stays as OnStart left it, empty.
    if (!player) return Brasswick::Engine::TaskStatus::Failure;
    std::vector<Entities::INodeControllable*> units = Config::SearchINodeControllableFactory::GetAllAiCanPlay(player);
    // The test is for the exact dynamic type, so units of derived classes are removed too. The
    // relative order of those kept does not change.
    std::erase_if(units, [](Entities::INodeControllable* unit) { return typeid(*unit) != typeid(Entities::NodeVexilLord); });
    return ActiveUnits::Append(units, *sharedActiveNodeControllables);
}

} // namespace Cindral::Dungeon::AI
