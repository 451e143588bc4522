#include "tasks/exploration/RandomSpawnConfig.h"

#include "entities/EntityContent.h"
#include "entities/EntityDataBase.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

#include <stdexcept>

namespace Cindral::Dungeon::Exploration {

void RandomSpawnConfig::Deployment::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("definitions", definitions);
}

void RandomSpawnConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("generatorDeployments", generatorDeployments);
    archive.Field("vexilPropsDeployments", vexilPropsDeployments);
    archive.Field("turretDeployments", turretDeployments);
    archive.Field("turretCrossDeployments", turretCrossDeployments);
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateGeneratorEntity() const
{
    return Create(generatorDeployments, "generatorDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateVexilPropsEntity() const
{
    return Create(vexilPropsDeployments, "vexilPropsDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateTurretEntity() const
{
    return Create(turretDeployments, "turretDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateTurretCrossEntity() const
{
    return Create(turretCrossDeployments, "turretCrossDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::Create(const std::vector<Deployment>& deployments,
                                                                    const char* list) const
{
    const std::string where = "Random spawn configuration '" + name + "', " + list;
    if (deployments.empty()) throw std::runtime_error(where + ": no deployment to draw from");
    const Deployment& deployment = deployments[Brasswick::Engine::Random::Range(0, static_cast<int>(deployments.size()))];
    if (deployment.definitions.empty()) throw std::runtime_error(where + ": a deployment without definitions");
    const auto& picked =
        deployment.definitions[Brasswick::Engine::Random::Range(0, static_cast<int>(deployment.definitions.size()))];
    if (!picked) return nullptr;
    std::string error;
    std::shared_ptr<Entities::EntityDataBase> copy = Entities::EntityContent::Copy(*picked, &error);
    if (!copy) throw std::runtime_error(where + ": cannot copy " + picked->Describe() + ": " + error);
    return copy;
}

} // namespace Cindral::Dungeon::Exploration
