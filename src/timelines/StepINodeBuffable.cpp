/*
 * Gives the buff steps their shared lookups and their ending: a derived Start does the work, and
 * Update only decides in which frame the step is done.
 */
#include "timelines/StepINodeBuffable.h"

#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffable::StepINodeBuffable(Entities::INodeBuffable* nodeBuffable)
    : node(nodeBuffable ? nodeBuffable->Get() : nullptr), unitName(Config::NodeName::Of(nodeBuffable))
{
}

bool StepINodeBuffable::Update(float)
{
    // The flag is cleared as it is read, so it costs exactly one extra frame: false now, true on
    // the next call.
    if (elementMissing) {
        elementMissing = false;
        return false;
    }
    return missing.IsReported() ? missing.Done() : true;
}

Entities::INodeBuffable* StepINodeBuffable::NodeBuffable() const
{
    // Only the node is held, so the buffable interface is fetched again from its scene object on
    // each call.
    Entities::Node* live = node.Get();
    Brasswick::Engine::GameObject* object = live ? live->GetGameObject() : nullptr;
    return object ? object->GetComponent<Entities::INodeBuffable>() : nullptr;
}

Entities::NodeHUD* StepINodeBuffable::Hud() const
{
    Entities::Node* live = node.Get();
    return live ? live->GetHud() : nullptr;
}

void StepINodeBuffable::ReportMissing(std::string_view what)
{
    missing.Report(*this, what);
}

} // namespace Cindral::Dungeon::Timelines
