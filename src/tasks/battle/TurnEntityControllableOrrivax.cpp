/*
 * Decides when the boss's entry is shown in the turn order and adds the entry's action type to the
 * saved data.
 */
#include "tasks/battle/TurnEntityControllableOrrivax.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Battle {

bool TurnEntityControllableOrrivax::DisplayInTimeline() const
{
    // A missing unit, a unit of another class and a missing record all end as null here, and the
    // entry stays hidden.
    const auto* boss = dynamic_cast<const Entities::NodeVexilOrrivax*>(NodeControllable());
    const auto* record = boss ? dynamic_cast<const Entities::NodeVexilOrrivaxData*>(boss->Data().get()) : nullptr;
    return record && record->isActivated;
}

void TurnEntityControllableOrrivax::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntityControllable::Serialize(archive);
    // Saved as the enumerator's number, so renumbering TYPE would change the meaning of existing
    // saves.
    auto value = static_cast<std::int32_t>(type);
    archive.Field("type", value);
    type = static_cast<TYPE>(value);
}

} // namespace Cindral::Dungeon::Battle
