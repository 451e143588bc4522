/*
 * Builds the border of a zone from its cells and queues the steps that draw it. ManageSteps
 * gathers the cells, stores a new outline in the zone's info and gives each border line two draw
 * steps. The action that hides the marks forms the same ids from that stored outline, so ids and
 * outline have to stay matched.
 */
#include "actions/ActionIAreaTriggerActive.h"

#include "entities/AreaTriggerInfo.h"
#include "entities/IAreaTrigger.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridNode.h"
#include "platform/util/Color.h"
#include "timelines/StepHUDLineDraw.h"
#include "ui/HUDLibrary.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Actions {

std::size_t ActionIAreaTriggerActive::HashCode(const Entities::IAreaTrigger* zone)
{
    // Hashes the address, not the zone's contents, so an id fits one zone object within one run
    // and must not be saved.
    return std::hash<const void*>{}(zone);
}

std::string ActionIAreaTriggerActive::MarkId(const Entities::IAreaTrigger* zone, const char* text)
{
    return std::to_string(HashCode(zone)) + text;
}

std::string ActionIAreaTriggerActive::MarkId(const Entities::IAreaTrigger* zone, const char* text, std::size_t index)
{
    return MarkId(zone, text) + std::to_string(index);
}

void ActionIAreaTriggerActive::ManageSteps()
{
    Interactive::AreaTriggerInfo* info = item ? item->GetInfo() : nullptr;
    // Forcing overrides only the zone's own IsShown; a zone without info is not drawn even then.
    if (!info || !(forceShow || item->IsShown())) return;
    // A set, so a cell listed twice by the zone counts once in the border.
    std::unordered_set<Grids::GridNode*> cells;
    for (Grids::GridNode* cell : item->GetGridNodes()) {
        if (cell && (showUnwalkable || cell->Walkable())) cells.insert(cell);
    }
    // Replaces the outline that hiding relies on for its count. If the old one had 6 lines and
    // this one has 4, a later hide reaches indexes 0 to 3 only, so old marks are to be hidden
    // before a redraw.
    info->outline = std::make_shared<Grids::GridBorderOutsideOutline>(&cells, nullptr, 0.0f, true, nullptr);

    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    const std::string material = library ? library->matAreaLine : std::string();
    const Brasswick::Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const std::vector<Grids::GridBorderLine3>& lines = info->outline->GetLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<glm::vec3> points(lines[i].GetPoints().begin(), lines[i].GetPoints().end());
        auto first = std::make_shared<Timelines::StepHUDLineDraw>(MarkId(item, FIRST_LINE, i), points, white, LINE_WIDTH, glm::vec3(0.0f),
                                                                  material, nullptr);
        first->SetParent(item->GetSceneObject());
        AppendStep(first);
        auto second = std::make_shared<Timelines::StepHUDLineDraw>(MarkId(item, SECOND_LINE, i), points, white, LINE_WIDTH,
                                                                   glm::vec3(0.0f, SECOND_LINE_HEIGHT, 0.0f), material, nullptr);
        second->SetParent(item->GetSceneObject());
        AppendStep(second);
    }
}

} // namespace Cindral::Dungeon::Actions
