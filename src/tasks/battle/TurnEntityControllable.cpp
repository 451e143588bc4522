/*
 * Binds a turn entry to a controllable unit, taking its initiative from the unit and handing the
 * entry to its begin, turn and end tasks. The unit is held twice, as a pointer for play and as
 * GUID text for saving. Serialize touches only the text, so Load must follow a read before the
 * pointer matches it. GetInitiative adjusts the stored initiative on demand and never writes the
 * result back.
 */
#include "tasks/battle/TurnEntityControllable.h"

#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "helpers/SearchNodeFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnEntityControllable.h"
#include "tasks/battle/TaskBattleTurnEntityControllableBegin.h"
#include "tasks/battle/TaskBattleTurnEntityControllableEnd.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle {

namespace {

// The attribute truncated toward zero, times 100, held within the stored range: a value too
// large either way saturates and one that is no number gives 0, each with a warning naming the unit.
std::int32_t InitiativeOf(Entities::INodeControllable* unit)
{
    if (!unit) return 0;
    Data::AttributeModifierContainer& attributes = unit->GetAttributes();
    if (!attributes.Has<Data::AttributeInitiative>()) {
        Brasswick::Engine::Log::Warning("Turn entry of unit " + TurnEntity::UnitGuidText(unit) + ": no Initiative attribute, initiative 0");
        return 0;
    }
    const double value = attributes.GetValue<Data::AttributeInitiative>();
    // Must come before the range test: comparisons with NaN are false, so it would pass as in
    // range and reach the integer cast, which is undefined for it.
    if (std::isnan(value)) {
        Brasswick::Engine::Log::Warning("Turn entry of unit " + TurnEntity::UnitGuidText(unit) + ": Initiative is not a number, initiative 0");
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // Truncating before scaling drops the fraction entirely: 12.79 gives 1200, not 1279. A value
    // of 30000000 scales to 3000000000, above the int32 maximum, and saturates at 2147483647;
    // infinities saturate as well.
    const double scaled = std::trunc(value) * 100.0;
    if (scaled < kLowest || scaled > kHighest) {
        Brasswick::Engine::Log::Warning("Turn entry of unit " + TurnEntity::UnitGuidText(unit) + ": Initiative " + std::to_string(value) +
                                        " is out of range, initiative saturated");
        return scaled < kLowest ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(scaled);
}

} // namespace

// The attribute is read once, here. Later changes to it reach the entry only through
// SetInitiative.
TurnEntityControllable::TurnEntityControllable(Entities::INodeControllable* unit)
    : TurnEntity(InitiativeOf(unit))
{
    NodeControllable(unit);
}

void TurnEntityControllable::NodeControllable(Entities::INodeControllable* unit)
{
    // Pointer and text change together, since a save written from a stale text would bind the
    // entry to another unit on Load.
    nodeControllable = unit;
    nodeControllableGuid = UnitGuidText(unit);
}

int TurnEntityControllable::GetInitiative(int nbExecution) const
{
    constexpr std::int64_t kFirstStrike = 50000;
    // Later executions and entries without a unit keep the stored value; the null test also
    // protects the side check below.
    if (nbExecution != 0 || !nodeControllable) return initiative;
    if (nodeControllable->GetNodePlayer() == Exploration::DungeonManager::GetCindral()) return initiative;
    const std::int64_t level = Config::SearchNodePlayerConstraints::GetInitiative();
    const TurnManager* manager = BattleManager::turnManager;
    // With a stored initiative of 1200, level 1 gives 51200 and level -1 gives -48800. Level 0, a
    // missing manager or a turn number above 1 leaves 1200.
    if (level == 0 || !manager || manager->GetTurnNumber() > 1) return initiative;
    // Counted wide, then held within the initiative's range: an entry near either end keeps its
    // end rather than wrapping around to the other.
    const std::int64_t moved = std::int64_t{initiative} + level * kFirstStrike;
    return static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::shared_ptr<TurnEntityControllable> TurnEntityControllable::Self()
{
    if (auto owned = weak_from_this().lock()) return owned;
    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing and
    // deletes nothing. An entry not held by a shared_ptr must therefore outlive the tasks made
    // from it.
    return std::shared_ptr<TurnEntityControllable>(std::shared_ptr<void>(), this);
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityControllable::CreateTaskBegin()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityControllableBegin>(Self());
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityControllable::CreateTask()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityControllable>(Self());
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityControllable::CreateTaskEnd()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityControllableEnd>(Self());
}

void TurnEntityControllable::Load()
{
    // The text is kept whatever the lookup finds, so saving again writes the same GUID.
    nodeControllable = Config::SearchNodeFactory::GetNode<Entities::INodeControllable>(ParseUnitGuid(nodeControllableGuid));
}

void TurnEntityControllable::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntity::Serialize(archive);
    SerializeUnitGuid(archive, "nodeControllableGuid", nodeControllableGuid);
}

} // namespace Cindral::Dungeon::Battle
