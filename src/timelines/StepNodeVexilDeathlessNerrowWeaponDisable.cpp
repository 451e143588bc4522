#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"

#include "entities/Node.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilDeathlessNerrowWeaponDisable::StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node)
    : unit(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node))
{
}

void StepNodeVexilDeathlessNerrowWeaponDisable::Start()
{
    Entities::Node* live = unit.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    auto* material = renderer ? renderer->Get<Entities::NodeRendererMaterialVexilDeathlessNerrow>() : nullptr;
    if (!material) {
        missing.Report(*this, "weapon material part of unit " + unitName);
        return;
    }
    material->DisableWeapon();
}

bool StepNodeVexilDeathlessNerrowWeaponDisable::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
