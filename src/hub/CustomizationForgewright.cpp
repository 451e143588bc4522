/*
 * Maps model kinds to template paths and makes the commander model from the NORMAL one.
 * InstanciateModel loads and instantiates the template, takes the model component from the new
 * object, then initialises and refreshes it, while RefreshModel repeats just the refresh on a
 * model that exists. A missing path gives null without a log entry; the later failures are logged
 * first.
 */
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
    archive.Field("templates", templates);
    for (const auto& [kind, path] : templates) {
        // The key is a number cast to the enum, so it can hold a value that MODEL does not name; a
        // key of 1 fails here.
        if (kind != MODEL::NORMAL) archive.Fail("templates: unknown model kind " + std::to_string(static_cast<int>(kind)));
    }
}

std::string CustomizationForgewright::GetModel(MODEL model) const
{
    const auto found = templates.find(model);
    return found == templates.end() ? std::string() : found->second;
}

CustomizationForgewrightModel* CustomizationForgewright::InstanciateModel(
    const std::shared_ptr<ForgewrightInfo>& identity, const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const
{
    const std::string path = GetModel(MODEL::NORMAL);
    if (path.empty()) return nullptr;
    const std::string owner = "Commander model configuration '" + name + "'";
    std::string error;
    std::shared_ptr<Dungeon::Entities::EntityPrefab> prefab = Dungeon::Entities::EntityPrefab::Load(path, owner, &error);
    // Both steps write to the same error text, so the one log entry below serves whichever of them
    // failed.
    Brasswick::Engine::GameObject* object = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
    if (!object) {
        Brasswick::Engine::Log::Error(owner + ": " + error);
        return nullptr;
    }
    auto* model = object->GetComponent<CustomizationForgewrightModel>();
    if (!model) {
        Brasswick::Engine::Log::Error(owner + ": the template '" + path + "' has no CustomizationForgewrightModel");
        // The object has been made by now and the caller gets only null, so it must be destroyed
        // here or nobody would hold it.
        Brasswick::Engine::GameObject::Destroy(object);
        return nullptr;
    }
    model->Initialize();
    model->Refresh(identity, equipments, skills);
    return model;
}

void CustomizationForgewright::RefreshModel(const std::shared_ptr<ForgewrightInfo>& identity, CustomizationForgewrightModel* model,
                                            const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                                            const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const
{
    if (model) model->Refresh(identity, equipments, skills);
}

} // namespace Cindral::Hub
