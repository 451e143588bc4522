/*
 * Remembers the one highlighted unit and returns the steps that switch highlights. The record
 * changes at once, so the caller has to play the steps returned.
 */
#include "tasks/abilities/HoverHighlight.h"

#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeUnHover.h"

namespace Cindral::Dungeon::Abilities::Tasks {

HoverHighlight::Steps HoverHighlight::Hover(Entities::INode* node, bool candidate)
{
    Steps steps;
    // Moving from A to candidate B returns A's unhover first, then B's hover.
    if (current && current != node) steps = Clear();
    if (!node || !candidate) return steps;
    current = node;
    steps.push_back(std::make_shared<Timelines::StepHUDINodeHover>(node));
    return steps;
}

HoverHighlight::Steps HoverHighlight::Clear()
{
    Steps steps;
    if (!current) return steps;
    steps.push_back(std::make_shared<Timelines::StepHUDINodeUnHover>(current));
    current = nullptr;
    return steps;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
