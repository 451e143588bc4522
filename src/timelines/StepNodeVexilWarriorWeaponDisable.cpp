#include "timelines/StepNodeVexilWarriorWeaponDisable.h"

#include "entities/Node.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilWarriorWeaponDisable::StepNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node)
    : unit(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node))
{
}

void StepNodeVexilWarriorWeaponDisable::Start()
{
    Entities::Node* live = unit.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    auto* material = renderer ? renderer->Get<Entities::NodeRendererMaterialVexilWarrior>() : nullptr;
    if (!material) {
        missing.Report(*this, "weapon material part of unit " + unitName);
        return;
    }
    material->DisableWeapon();
}

bool StepNodeVexilWarriorWeaponDisable::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
