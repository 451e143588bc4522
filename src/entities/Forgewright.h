#pragma once

#include "entities/EntityControllable.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeForgewright.h"

#include <memory>

namespace Cindral::Hub {
class CustomizationForgewrightModel;
class ForgewrightData;
}

namespace Cindral::Dungeon::Entities {

// The content entity of the player's commander: it stands for a persistent commander record,
// and its body is a cosmetic model built from the record's identity, items and skills.
class Forgewright : public EntityControllable<ForgewrightDataBase, NodeForgewright>, public virtual IEntityCindral {
public:
    Forgewright();
    ~Forgewright() override;

    // The persistent commander record this entity stands for; saved with the entity.
    std::shared_ptr<Hub::ForgewrightData> data;

    // "firstname lastname" of the copy; throws std::logic_error before setup or spawn.
    std::string GetName() const override;
    bool IsTroop() const override { return false; }
    bool IsHalvanni() const override { return false; }
    int GetCognitionDeploymentCost() const override { return 0; }
    // Without a record, first makes one for the definition (EntityData::Create); then hands
    // the entity to its node's data setup. Throws std::runtime_error naming the commander when
    // no commander record comes of it, before anything is set up, and std::logic_error when the
    // spawned template had no NodeForgewright.
    void SetupData() override;
    // Saves the record with the entity; a loaded one must be a commander record.
    void SerializeFields(Brasswick::Engine::Archive& archive) override;

    // After the spawn: the cosmetic model from the library's configuration, the record's identity
    // and the node data's items and skills, a child of the spawned object at local zero with the
    // identity rotation; the node's pivot, its renderer rebuilt and initialised, the node's
    // model, the animation events subscribed. Null when the model cannot be made (logged).
    // Throws std::logic_error without a spawned node, a record or a model configuration.
    Hub::CustomizationForgewrightModel* SpawnModel();
    // Shows the record's identity and the node data's current items and skills on the model.
    void RefreshModel();
    // Removes the props the model spawned on its slots.
    void CleanObjects();
};

} // namespace Cindral::Dungeon::Entities
