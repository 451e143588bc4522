/*
 * Marks a node in two independent ways: through a mark on the node's own HUD, shown by Play, and
 * through an outline on the world HUD, drawn by Start. The outline is computed in the constructor
 * and only drawn later, so Start needs nothing from the node for it. Both the outline and its id
 * are keyed to the node pointer given at queuing.
 */
#include "timelines/StepHUDINodeSelectOrbdrone.h"

#include "entities/ColorConstant.h"
#include "entities/INode.h"
#include "entities/NodeHUD.h"
#include "grid/GridBorderOutsideOutline.h"
#include "ui/hud/HUDLines.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDSelectableOrbdrone.h"

#include <cstdint>
#include <unordered_set>

namespace Cindral::Dungeon::Timelines {

namespace {

// Screen points, as the HUD lines take them.
constexpr float kMarkWidth = 3.0f;
// Just over the floor.
constexpr float kMarkHeight = 0.02f;

} // namespace

StepHUDINodeSelectOrbdrone::StepHUDINodeSelectOrbdrone(Entities::INode* node)
    : StepHUDINodeMark(node, "HUDSelectableOrbdrone", true), id(MarkId(node))
{
    // Without a node the outline stays empty, and Start then draws nothing.
    if (!node) return;
    // The set drops null cells and merges repeated ones before the border is traced.
    std::unordered_set<Grids::GridNode*> cells;
    for (Grids::GridNode* cell : node->GetGridNodes()) {
        if (cell) cells.insert(cell);
    }
    outline = Grids::GridBorderOutsideOutline(&cells, nullptr, kMarkHeight, true, nullptr).GetLines();
}

// The id holds the pointer's value in decimal, so any step given the same node pointer builds the
// same id; it is never turned back into a pointer.
std::string StepHUDINodeSelectOrbdrone::MarkId(const Entities::INode* node)
{
    return "OrbdroneMark " + std::to_string(reinterpret_cast<std::uintptr_t>(node));
}

bool StepHUDINodeSelectOrbdrone::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDSelectableOrbdrone>(hud);
    if (!mark) return false;
    mark->Show();
    return true;
}

void StepHUDINodeSelectOrbdrone::Start()
{
    // The base may find no unit or no mark and stay silent, as the mark is optional; the outline
    // is drawn regardless.
    StepHUDINodeMark::Start();
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    UI::HUDLines* outlines = world && !outline.empty() ? world->GetHud<UI::HUDLines>() : nullptr;
    if (!outlines) return;
    // Takes down a line already drawn under this id before the new one goes up.
    outlines->HideLine(id);
    outlines->ShowLine(id, outline, Entities::ColorConstant::data, kMarkWidth, std::string(), glm::vec3(0.0f));
}

} // namespace Cindral::Dungeon::Timelines
