/*
 * Turns off a unit's world HUD when the step starts. The unit's name is stored at construction,
 * because the error must still name a unit that no longer exists by then.
 */
#include "timelines/StepNodeHudDisable.h"

#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeHudDisable::StepNodeHudDisable(Entities::Node* node) : StepItem(node), unitName(Config::NodeName::Of(node)) {}

void StepNodeHudDisable::Start()
{
    Entities::Node* unit = item.Get();
    Entities::NodeHUD* hud = unit ? unit->GetHud() : nullptr;
    if (!hud) {
        missing.Report(*this, "world HUD of unit " + unitName);
        return;
    }
    hud->Disable();
}

bool StepNodeHudDisable::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
