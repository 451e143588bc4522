#include "tasks/exploration/TeamTest.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/IEntityCindral.h"
#include "hub/Canticle.h"
#include "hub/EntityData.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "saves/SavedEntity.h"

namespace Cindral::Dungeon::Exploration {

TeamTest::TeamTest() = default;
TeamTest::~TeamTest() = default;

void TeamTest::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("canticles", canticles);
    archive.Field("cindralEntitiesData", definitions);
}

void TeamTest::OnLoaded()
{
    cindralEntitiesData.clear();
    for (const auto& definition : definitions) {
        const auto record = Hub::EntityData::Create(definition);
        if (auto entity = record ? record->CreateEntity() : nullptr) {
            cindralEntitiesData.push_back(std::move(entity));
        }
    }
}

void TeamTest::OnUnloaded() { cindralEntitiesData.clear(); }

std::shared_ptr<Entities::IEntityCindral> TeamTest::CopyEntity(const std::shared_ptr<Entities::IEntityCindral>& entity,
                                                               const Brasswick::Engine::Serializer& serializer,
                                                               std::string* error)
{
    auto source = std::make_shared<Saves::SavedEntity>(entity);
    std::shared_ptr<Saves::SavedEntity> copy;
    const auto outcome = serializer.Copy(source, copy);
    auto copied = outcome.ok && copy ? std::dynamic_pointer_cast<Entities::IEntityCindral>(copy->entity) : nullptr;
    if (!copied && error) *error = outcome.ok ? "the copy is no unit of the player" : outcome.error;
    return copied;
}

std::string TeamTest::Describe(const std::shared_ptr<Entities::IEntityCindral>& entity)
{
    const auto definition = entity ? entity->RefData() : nullptr;
    return definition ? definition->Describe() : std::string("(no definition)");
}

} // namespace Cindral::Dungeon::Exploration
