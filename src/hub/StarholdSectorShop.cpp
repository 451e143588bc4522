/*
 * Keeps a preview commander for the shop, made from a default record and not from the player's
 * save, and tries items on it. Select discards the former preview and spawns a new one; the show,
 * hide, try-on and reset calls then work on model, or warn when it is empty. Spawning and
 * resetting bring back the pieces' own materials, so the hologram material is applied again after
 * both.
 */
#include "hub/StarholdSectorShop.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "entities/renderers/RendererParts.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EntityData.h"
#include "hub/EntityEmpty.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowShop.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

IStarholdWindow* StarholdSectorShop::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowShop>();
}

void StarholdSectorShop::Select()
{
    StartAmbiance();
    // The old spawn has to stop before its model is destroyed and its record replaced, or it would
    // resume later and work on a preview that is no longer current.
    if (spawning.IsValid()) StopRoutine(spawning);
    spawning = {};
    // Dropping the reference alone would leave the old model in the scene, so its object is
    // destroyed first.
    if (CustomizationForgewrightModel* previous = model.Get()) GameObject::Destroy(previous->GetGameObject());
    model.Reset();

    GameObject* container = Container();
    // The cast gives null if the record is missing or of another type, which the next test
    // catches.
    commander = std::dynamic_pointer_cast<ForgewrightData>(
        EntityData::CreateDefault(Dungeon::Entities::EntityDataBase::TYPE::FORGEWRIGHT));
    if (!commander || !container) {
        Brasswick::Engine::Log::Warning("[StarholdSectorShop] '" + GetGameObject()->Name() + "': " +
                                        (container ? "no default commander" : "no preview container") +
                                        "; no preview");
        // model was reset above, so after this return the preview calls find nothing and warn.
        return;
    }
    // The spawn's first step makes and places the model at once.
    spawning = StartRoutine(CrtSpawnPreview(commander, &container->GetTransform()));
    model = commander->model.Get();
    CustomizationForgewrightModel* made = model.Get();
    // No model from the first step leaves the preview empty; the spawn is not stopped and still
    // holds its record.
    if (!made) return;
    Brasswick::Engine::Transform* transform = made->GetTransform();
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
    transform->SetLocalEulerAngles(glm::vec3(0.0f));
    // Paints at once, so the preview need not wait for the spawn to finish before it looks like a
    // hologram.
    ApplyHologram();
}

// The record is taken by value, so the spawn keeps it alive by itself even if commander changes.
Brasswick::Engine::Routine StarholdSectorShop::CrtSpawnPreview(std::shared_ptr<ForgewrightData> shown,
                                                                Brasswick::Engine::Transform* container)
{
    Brasswick::Engine::Routine spawn = shown->SpawnForgewright(container);
    // Resumes when the nested spawn has ended, so the painting below comes after its late refresh.
    co_yield std::move(spawn);
    ApplyHologram();
}

void StarholdSectorShop::ShowPreview()
{
    if (CustomizationForgewrightModel* shown = PreviewModel("ShowPreview")) shown->GetGameObject()->SetActive(true);
}

void StarholdSectorShop::HidePreview()
{
    if (CustomizationForgewrightModel* shown = PreviewModel("HidePreview")) shown->GetGameObject()->SetActive(false);
}

void StarholdSectorShop::Preview(const std::shared_ptr<Dungeon::Data::Equipment>& equipment)
{
    CustomizationForgewrightModel* shown = PreviewModel("Preview");
    if (!shown || !equipment) return;
    // A temporary instance made just to read the item's behaviours. It lives until the end of the
    // call, past the Show that uses the part taken from it.
    Dungeon::Data::EquipmentInstance item(equipment, true);
    // Initialised against the shared empty entity, not the preview's record, so trying an item on
    // does not equip it there.
    item.Initialize(&EntityEmpty::Get());
    const auto part = item.GetBehaviours().Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>();
    // The empty-slot test also guards front() below, which is undefined on an empty list.
    if (!part || part->GetAvailableSlots().empty()) {
        Brasswick::Engine::Log::Warning("[StarholdSectorShop] Preview: '" + equipment->name +
                                        "' has no commander part to show; nothing shown");
        return;
    }
    shown->Show(part->GetAvailableSlots().front(), part->GetSlotItem(), part->GetEquipmentType(),
                part->GetEquipmentLevel(), nullptr);
}

void StarholdSectorShop::ResetPreview()
{
    CustomizationForgewrightModel* shown = PreviewModel("ResetPreview");
    if (!shown) return;
    shown->ShowSavedModel();
    // Has to follow ShowSavedModel, which would otherwise cover the hologram with the pieces' own
    // materials.
    ApplyHologram();
}

void StarholdSectorShop::ApplyHologram()
{
    CustomizationForgewrightModel* shown = model.Get();
    // Without a hologram material the preview keeps its normal look.
    if (!shown || !matHologram) return;
    for (auto* renderer : shown->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Renderer>(true)) {
        // The list keeps its length so that no part of the mesh loses its material: a renderer
        // with 3 materials gets the hologram 3 times, and one with none gets it once.
        const std::size_t count = std::max<std::size_t>(1, renderer->SharedMaterials().size());
        renderer->SetSharedMaterials(Brasswick::Engine::Renderer::MaterialList(count, matHologram));
    }
}

// Shared by the four preview calls, which pass their own name so the warning tells which one came
// too early.
CustomizationForgewrightModel* StarholdSectorShop::PreviewModel(const char* operation) const
{
    CustomizationForgewrightModel* shown = model.Get();
    if (!shown) {
        Brasswick::Engine::Log::Warning(std::string("[StarholdSectorShop] ") + operation +
                                        ": no preview commander (the sector was not selected)");
    }
    return shown;
}

GameObject* StarholdSectorShop::Container() const
{
    return ChildPath::FindObject(*GetGameObject(), forgewrightContainer);
}

void StarholdSectorShop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    StarholdSector::LoadFields(fields);
    forgewrightContainer = fields.GetString("forgewrightContainer", forgewrightContainer);
    // An absent field leaves the pointer as it was, null by default, and ApplyHologram then does
    // nothing.
    if (fields.Has("matHologram")) matHologram = Dungeon::Entities::RendererParts::Material(fields, "matHologram");
}

void StarholdSectorShop::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "forgewrightContainer", forgewrightContainer);
}

} // namespace Cindral::Hub
