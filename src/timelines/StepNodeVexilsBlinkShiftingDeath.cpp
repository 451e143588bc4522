/*
 * Starts the death dissolve on a set of enemy material parts that depends on how the step was
 * built. A unit or a single part fills the held list at construction, while a model object is
 * searched only at start. Start gathers whichever apply into one list, warns if it is empty, and
 * otherwise starts the tween on each part.
 */
#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"

#include "blackbox/StepWarnings.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/rendering/INodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

namespace {
// Every enemy material part of the renderer, of whichever enemy kind, in registration order.
std::vector<Entities::NodeRendererMaterialVexil*> EnemyMaterialsOf(const Brasswick::Rendering::NodeRenderer3D& renderer)
{
    std::vector<Entities::NodeRendererMaterialVexil*> found;
    for (Brasswick::Rendering::INodeRenderer3D* part : renderer.Gets<Brasswick::Rendering::INodeRenderer3D>()) {
        if (auto* material = dynamic_cast<Entities::NodeRendererMaterialVexil*>(part)) found.push_back(material);
    }
    return found;
}
} // namespace

StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Entities::INode* unit, float seconds)
    : node(unit ? unit->Get() : nullptr),
      seconds(seconds)
{
    Entities::Node* live = node.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    // A null unit or one without a renderer leaves the list empty, which shows up only as the
    // warning at start.
    if (renderer) {
        for (Entities::NodeRendererMaterialVexil* part : EnemyMaterialsOf(*renderer)) renderers.emplace_back(part);
    }
    SetInstant();
}

StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Entities::NodeRendererMaterialVexil* renderer, float seconds)
    : seconds(seconds)
{
    if (renderer) renderers.emplace_back(renderer);
    SetInstant();
}

// Keeps just the object, so parts added below it before the step starts are still found.
StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Brasswick::Engine::GameObject* member, float seconds)
    : model(member),
      seconds(seconds)
{
    SetInstant();
}

void StepNodeVexilsBlinkShiftingDeath::Start()
{
    std::vector<Entities::NodeRendererMaterialVexil*> materials;
    // A live model decides alone; if it is gone, the held list is used, which is empty for a step
    // built from a model.
    if (Brasswick::Engine::GameObject* member = model.Get()) {
        materials = member->GetComponentsInChildren<Entities::NodeRendererMaterialVexil>(true);
    } else {
        for (const auto& held : renderers) {
            // Parts destroyed since construction are skipped: with three held and one gone, two
            // still dissolve.
            if (Entities::NodeRendererMaterialVexil* part = held.Get()) materials.push_back(part);
        }
    }
    if (materials.empty()) {
        Blackbox::Steps::StepWarnings::Missing(*this, "enemy material");
        return;
    }
    for (Entities::NodeRendererMaterialVexil* material : materials) material->BlinkShiftDeath(seconds);
}

} // namespace Cindral::Dungeon::Timelines
