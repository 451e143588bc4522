/*
 * Keeps all the line's data from construction until Play hands it to the world HUD's HUDLine, then
 * registers the followed unit under the same id.
 */
#include "timelines/StepHUDLineDraw.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDLine.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDLineDraw::StepHUDLineDraw(std::string id, std::vector<glm::vec3> points, Brasswick::Engine::Color color,
                                 float width, glm::vec3 offset, std::string material, Entities::INode* follow)
    : StepHUDWorldMark("HUDLine"), id(std::move(id)), points(std::move(points)), color(color), width(width), offset(offset),
      material(std::move(material)), follow(follow), followComponent(follow ? follow->Get() : nullptr)
{
}

// Null clears the parent again. Has to be called before the step plays, as Play reads the parent
// once.
StepHUDLineDraw& StepHUDLineDraw::SetParent(Brasswick::Engine::GameObject* value)
{
    parent = value;
    hasParent = value != nullptr;
    return *this;
}

bool StepHUDLineDraw::Play(Entities::NodeHUD& world)
{
    auto* lines = HUDElementOf<UI::HUDLine>(world);
    if (!lines) return false;
    // A parent gone since the step was queued leaves the line under the dynamic objects.
    lines->ShowLine(id, points, color, width, material, offset, hasParent ? parent.Get() : nullptr);
    // The raw follow pointer is passed on only while followComponent still finds the unit;
    // otherwise the line is drawn but not tracked.
    if (follow && followComponent) lines->TrackLine(id, follow);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
