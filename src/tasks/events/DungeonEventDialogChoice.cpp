/*
 * Loads and saves a dialog choice and lists its actions by priority. The sorting works on a copy,
 * so the authored list keeps its order and its empty entries.
 */
#include "tasks/events/DungeonEventDialogChoice.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/Glyph.h"

#include <algorithm>

namespace Cindral::Dungeon::Exploration {

std::vector<std::shared_ptr<DungeonEventDialogAction>> DungeonEventDialogChoice::GetActions() const
{
    std::vector<std::shared_ptr<DungeonEventDialogAction>> sorted;
    sorted.reserve(actions.size());
    for (const auto& action : actions) {
        // Empty entries must go before the sort, whose comparison dereferences both sides.
        if (action) sorted.push_back(action);
    }
    // Priorities 0, -10, -40, -10 come out as -40, -10, -10, 0, so an awakening increase at -40
    // precedes a heal at -10.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetPriorityLevel() < b->GetPriorityLevel(); });
    return sorted;
}

void DungeonEventDialogChoice::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("choiceName", choiceName);
    archive.Field("choiceDesc", choiceDesc);
    archive.Field("isGlyph", isGlyph);
    archive.Field("glyph", glyph);
    archive.Field("fmodEventClick", fmodEventClick);
    archive.Field("actions", actions);
}

} // namespace Cindral::Dungeon::Exploration
