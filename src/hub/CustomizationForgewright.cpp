#include "hub/CustomizationForgewright.h"

#include "entities/EntityPrefab.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void CustomizationForgewright::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("modelPrefab", modelPrefab);
}

CustomizationForgewrightModel* CustomizationForgewright::InstanciateModel(
    const std::shared_ptr<ForgewrightInfo>& identity, const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const
{
    const std::string owner = "Commander model configuration '" + name + "'";
    std::string error;
    std::shared_ptr<Dungeon::Entities::EntityPrefab> prefab = Dungeon::Entities::EntityPrefab::Load(modelPrefab, owner, &error);
    Brasswick::Engine::GameObject* object = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
    if (!object) {
        Brasswick::Engine::Log::Error(owner + ": " + error);
        return nullptr;
    }
    auto* model = object->GetComponent<CustomizationForgewrightModel>();
    if (!model) {
        Brasswick::Engine::Log::Error(owner + ": the template '" + modelPrefab + "' has no CustomizationForgewrightModel");
        Brasswick::Engine::GameObject::Destroy(object);
        return nullptr;
    }
    model->Refresh(identity, equipments, skills);
    return model;
}

} // namespace Cindral::Hub
