/*
 * Keeps a buff's turn entry tied to its unit and supplies the end task that expires it. The
 * constructor records the unit as pointer and GUID text; after a read, Load restores the pointer
 * from the text.
 */
#include "tasks/battle/TurnEntityTimelineBuff.h"

#include "data/Buff.h"
#include "entities/INodeBuffable.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"
#include "saves/SaveChecks.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuff.h"

#include <utility>

namespace Cindral::Dungeon::Battle {

TurnEntityTimelineBuff::TurnEntityTimelineBuff() = default;

TurnEntityTimelineBuff::TurnEntityTimelineBuff(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff,
                                               std::int32_t initiative, std::int32_t nbRound)
    : TurnEntity(initiative),
      nodeBuffableGuid(UnitGuidText(unit)),
      nbRound(nbRound),
      nodeBuffable(unit),
      buff(std::move(buff))
{
}

TurnEntityTimelineBuff::~TurnEntityTimelineBuff() = default;

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityTimelineBuff::CreateTaskEnd()
{
    // The task gets a plain pointer, which does not keep the entry alive.
    return std::make_shared<Tasks::TaskBattleTurnEntityTimelineBuff>(this);
}

void TurnEntityTimelineBuff::Load()
{
    // Needs the text that Serialize reads, and the unit's node must already be findable.
    nodeBuffable = Config::SearchNodeFactory::GetNode<Entities::INodeBuffable>(ParseUnitGuid(nodeBuffableGuid));
}

void TurnEntityTimelineBuff::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntity::Serialize(archive);
    // The unit pointer is not saved; until Load runs, it still has its earlier value.
    SerializeUnitGuid(archive, "nodeBuffableGuid", nodeBuffableGuid);
    archive.Field("buff", buff);
    Saves::SaveChecks::NotNegative(archive, "nbRound", nbRound);
}

} // namespace Cindral::Dungeon::Battle
