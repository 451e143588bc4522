#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Serializer;
}
namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
class IEntityCindral;
}
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Exploration {

// The squad of a developer start: its canticles and the player's units, each an entity of one
// unit definition named in the file ("cindralEntitiesData": definition GUIDs).
class TeamTest : public Brasswick::Engine::ContentAsset {
public:
    TeamTest();
    ~TeamTest() override;

    std::vector<std::shared_ptr<Hub::Canticle>> canticles;
    // Made from the definitions once the file is read; the test start plays copies of them.
    std::vector<std::shared_ptr<Entities::IEntityCindral>> cindralEntitiesData;

    std::string_view TypeName() const override { return "TeamTest"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A team missing a unit or a canticle would start a different squad: dropped.
    bool RequiresResolvedReferences() const override { return true; }
    void OnLoaded() override;
    // The entities own the content store through their skills: let go of them.
    void OnUnloaded() override;

    // A deep copy through the serializer, independent of the team's own entity; null with the
    // cause in `error` when the entity cannot be copied.
    static std::shared_ptr<Entities::IEntityCindral> CopyEntity(const std::shared_ptr<Entities::IEntityCindral>& entity,
                                                                const Brasswick::Engine::Serializer& serializer,
                                                                std::string* error);
    // The entity's definition name, for messages.
    static std::string Describe(const std::shared_ptr<Entities::IEntityCindral>& entity);

private:
    std::vector<std::shared_ptr<Entities::EntityControllableDataBase>> definitions;
};

} // namespace Cindral::Dungeon::Exploration
