#include "entities/NodeTacticalPointVexilArchiveModel.h"

#include "platform/render/Material.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
}

NodeTacticalPointVexilArchiveModel::NodeTacticalPointVexilArchiveModel() = default;
NodeTacticalPointVexilArchiveModel::~NodeTacticalPointVexilArchiveModel() = default;

void NodeTacticalPointVexilArchiveModel::Enable()
{
    if (material) material->SetFloat(EMISSION_INTENSITY, 1.0f);
}

void NodeTacticalPointVexilArchiveModel::Disable()
{
    if (material) material->SetFloat(EMISSION_INTENSITY, 0.0f);
}

} // namespace Cindral::Dungeon::Entities
