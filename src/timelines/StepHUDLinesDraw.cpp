/*
 * Stores the outline pieces and their look until Play, which replaces whatever the world HUD's
 * HUDLines holds under the id.
 */
#include "timelines/StepHUDLinesDraw.h"

#include "grid/GridBorderLine3.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDLines.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// The id, lines and material are taken by value and moved in, so later changes to the caller's own
// copies do not reach the step.
StepHUDLinesDraw::StepHUDLinesDraw(std::string id, std::vector<Grids::GridBorderLine3> lines,
                                   Brasswick::Engine::Color color, float width, glm::vec3 offset, std::string material)
    : StepHUDWorldMark("HUDLines"), id(std::move(id)), lines(std::move(lines)), color(color), width(width), offset(offset), material(std::move(material))
{
}

bool StepHUDLinesDraw::Play(Entities::NodeHUD& world)
{
    auto* outlines = HUDElementOf<UI::HUDLines>(world);
    if (!outlines) return false;
    // Drawn afresh: the pieces of an earlier draw under the id go.
    outlines->HideLine(id);
    outlines->ShowLine(id, lines, color, width, material, offset);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
