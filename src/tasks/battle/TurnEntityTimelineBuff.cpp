#include "tasks/battle/TurnEntityTimelineBuff.h"

#include "data/Buff.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Battle {

TurnEntityTimelineBuff::TurnEntityTimelineBuff(Entities::INodeControllable* unit, std::shared_ptr<Data::Buff> buff,
                                               std::int32_t initiative, std::int32_t nbRound)
    : TurnEntity(initiative),
      nbRound(nbRound),
      nodeControllable(unit),
      buff(std::move(buff))
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    nodeControllableGuid = id ? id->GetGuid().ToString() : Brasswick::Engine::Guid().ToString();
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityTimelineBuff::GetTaskEnd()
{
    auto* holder = dynamic_cast<Entities::INodeBuffable*>(nodeControllable);
    if (!CanExecute(0) || !holder || !buff) return nullptr;
    return std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(holder, buff, buff->instanceNumber);
}

void TurnEntityTimelineBuff::Load()
{
    Brasswick::Engine::Guid wanted;
    if (!Brasswick::Engine::Guid::TryParse(nodeControllableGuid, wanted)) wanted = Brasswick::Engine::Guid();
    nodeControllable = Config::SearchNodeFactory::GetNode<Entities::INodeControllable>(wanted);
}

void TurnEntityTimelineBuff::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntity::Serialize(archive);
    archive.Field("nodeControllableGuid", nodeControllableGuid);
    Saves::SaveChecks::NotNegative(archive, "nbRound", nbRound);
}

} // namespace Cindral::Dungeon::Battle
