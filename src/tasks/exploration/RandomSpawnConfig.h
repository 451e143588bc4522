#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class EntityDataBase;
}

namespace Cindral::Dungeon::Exploration {

// How a room scatters its random spawns. Here: the asset the dungeon registry names as the
// default, and the deployments a placed generator, prop, turret or cross turret without an
// authored definition draws from; the rest of its settings come with the spawn work.
class RandomSpawnConfig : public Brasswick::Engine::ContentAsset {
public:
    // One deployment: the definitions a draw picks among.
    struct Deployment {
        std::vector<std::shared_ptr<Entities::EntityDataBase>> definitions;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    std::vector<Deployment> generatorDeployments;
    std::vector<Deployment> vexilPropsDeployments;
    std::vector<Deployment> turretDeployments;
    std::vector<Deployment> turretCrossDeployments;

    std::string_view TypeName() const override { return "RandomSpawnConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // A deployment of the kind's list drawn uniformly, then one of its definitions drawn
    // uniformly, and a copy of that definition. Throws std::runtime_error naming the asset and
    // the list when the deployment list or the drawn deployment's definitions are empty, or
    // when no copy can be made.
    std::shared_ptr<Entities::EntityDataBase> CreateGeneratorEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateVexilPropsEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateTurretEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateTurretCrossEntity() const;

private:
    std::shared_ptr<Entities::EntityDataBase> Create(const std::vector<Deployment>& deployments, const char* list) const;
};

} // namespace Cindral::Dungeon::Exploration
