/*
 * Ties a commander entity to its persistent record and its cosmetic model. SetupData guarantees a
 * record before the node is set up, and SpawnModel then combines that record's identity with the
 * items and skills held by the node. The node keeps the resulting model pointer, which
 * RefreshModel and CleanObjects use, so both do nothing until SpawnModel has succeeded.
 */
#include "entities/Forgewright.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/CindralLibrary.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Archive.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

namespace {

std::vector<std::shared_ptr<Data::IEquipment>> ItemsOf(NodeForgewright& unit)
{
    return unit.Record().equipments.Gets();
}

} // namespace

Forgewright::Forgewright() = default;
Forgewright::~Forgewright() = default;

std::string Forgewright::GetName() const
{
    // An empty last name still leaves the separating space: "Ada" and "" give "Ada ".
    const ForgewrightDataBase& copy = RequireBaseData("name");
    return copy.firstname + " " + copy.lastname;
}

void Forgewright::SetupData()
{
    // A record already present, for instance a loaded one, is kept, so progress is not replaced by
    // a fresh record.
    if (!data) {
        // Made for the reference definition, whose copy this entity holds: the record names its
        // definition as a content asset when it is saved, which a copy is not.
        auto made = std::dynamic_pointer_cast<Hub::ForgewrightData>(Hub::EntityData::Create(refData));
        // The cast gives null both when nothing was created and when the record is of another
        // kind; data is assigned only after this check.
        if (!made) {
            throw std::runtime_error("Forgewright " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                     ": no commander record could be made for its definition");
        }
        data = std::move(made);
    }
    SetupNode(this, "Forgewright", "NodeForgewright");
}

void Forgewright::SerializeFields(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

Hub::CustomizationForgewrightModel* Forgewright::SpawnModel()
{
    NodeForgewright* unit = node.Get();
    Brasswick::Engine::GameObject* object = refEntity();
    if (!unit || !object || !data) throw std::logic_error("Forgewright: SpawnModel needs a spawned commander with its record");
    const CindralLibrary* library = CindralLibrary::Instance();
    if (!library || !library->customizationForgewright) {
        throw std::logic_error("Forgewright: no commander model configuration in the player-side library");
    }
    Hub::CustomizationForgewrightModel* model =
        library->customizationForgewright->InstanciateModel(data->GetInfo(), ItemsOf(*unit), unit->Record().skills.GetAllSkills());
    // Leaves before the node is touched, so its pivot and model stay as they were.
    if (!model) return nullptr;
    Brasswick::Engine::Transform* transform = model->GetTransform();
    transform->SetParent(&object->GetTransform());
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Node* place = unit->Get();
    if (place) place->SetPivot(model->GetGameObject());
    if (Brasswick::Rendering::NodeRenderer3D* renderer = unit->GetNodeRenderer()) renderer->RefreshData(true);
    // From here on RefreshModel and CleanObjects reach this model through the node.
    unit->model = model;
    if (place) place->RefreshNodeRenderer();
    return model;
}

void Forgewright::RefreshModel()
{
    // Unlike SpawnModel, a missing node, model or record is ignored here, so an early call is
    // harmless.
    NodeForgewright* unit = node.Get();
    if (!unit || !unit->model || !data) return;
    unit->model->Refresh(data->GetInfo(), ItemsOf(*unit), unit->Record().skills.GetAllSkills());
}

void Forgewright::CleanObjects()
{
    NodeForgewright* unit = node.Get();
    if (unit && unit->model) unit->model->CleanObjects();
}

} // namespace Cindral::Dungeon::Entities
