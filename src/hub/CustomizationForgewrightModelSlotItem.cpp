/*
 * Handles one variant of a slot: the objects that form it and a container of pieces of which at
 * most one is shown. The container is either found in the model by name or made from a template,
 * and its direct children are indexed by name. Cache must run before Initialize, which needs the
 * resolved parent and objects. Showing the variant and showing a piece in it are separate calls
 * with separate materials.
 */
#include "hub/CustomizationForgewrightModelSlotItem.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/CustomizationForgewrightModelSlot.h"
#include "hub/CustomizationPieceNames.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::GameObject;

// Walks the whole subtree, so points nested in other points are renamed too. With suffix "_A",
// "POINT_TIP" becomes "POINT_TIP_A". The new name still starts with "POINT_", so a second pass
// over the same objects would append the suffix again.
void RenamePoints(GameObject& object, const std::string& suffix)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->Name().starts_with("POINT_")) child->SetName(child->Name() + suffix);
        RenamePoints(*child, suffix);
    }
}

} // namespace

void CustomizationForgewrightModelSlotItem::Cache(GameObject& root, const std::string& owner)
{
    CustomizationForgewrightModel::CacheObjects(root, objectsToShow, owner + ": variant " + CustomizationPieceNames::SlotItem(slotItem),
                                                cachedObjects);
    // Without a name containerProps is left alone, and GenerateContainerProps may fill it from the
    // template.
    if (!containerPropsName.empty()) {
        containerProps = CustomizationForgewrightModel::FindObject(root, containerPropsName);
        if (!containerProps) {
            Brasswick::Engine::Log::Error(owner + ": variant " + CustomizationPieceNames::SlotItem(slotItem) +
                                          " field 'containerPropsName' names '" + containerPropsName +
                                          "', which the model lacks");
        }
    }
    // Only the parent for a container made from the template; an empty name is allowed and logs
    // nothing, while a name that is not found is an error.
    containerEquiment = containerEquimentName.empty() ? nullptr : CustomizationForgewrightModel::FindObject(root, containerEquimentName);
    if (!containerEquimentName.empty() && !containerEquiment) {
        Brasswick::Engine::Log::Error(owner + ": variant " + CustomizationPieceNames::SlotItem(slotItem) +
                                      " field 'containerEquimentName' names '" + containerEquimentName +
                                      "', which the model lacks");
    }
}

void CustomizationForgewrightModelSlotItem::Initialize(const CustomizationForgewrightModelSlot& slot)
{
    // Has to come first: the piece lookup in Show and the renaming below both need the container.
    // The pieces are indexed here under their original names, so the renaming does not alter the
    // keys.
    GenerateContainerProps();
    for (auto& switcher : cachedObjects) switcher.Cache();
    Show(EQUIPMENT::NONE, Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr, slot.slot);
    // The two hands and the two tentacles may hold the same piece: their attach points are
    // told apart by the slot's name.
    if (GameObject* container = containerProps.Get()) RenamePoints(*container, "_" + CustomizationPieceNames::Slot(slot.slot));
}

void CustomizationForgewrightModelSlotItem::GenerateContainerProps()
{
    // A container found by name takes precedence over the template, and one made earlier is
    // reused. The index is filled in either case.
    if (!prefabEquipment.empty() && !containerProps) {
        containerProps = CustomizationForgewrightModel::InstantiateTemplate(prefabEquipment, containerEquiment.Get());
    }
    CustomizationForgewrightModel::CachePieces(containerProps.Get(), propsRendrers);
}

void CustomizationForgewrightModelSlotItem::Show(const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    for (auto& switcher : cachedObjects) {
        // A null material gives the object its own one back, which clears the tint of an earlier
        // call.
        switcher.SetMaterial(material);
        if (GameObject* object = switcher.GetObject()) object->SetActive(true);
    }
}

void CustomizationForgewrightModelSlotItem::Hide()
{
    for (auto& switcher : cachedObjects) {
        if (GameObject* object = switcher.GetObject()) object->SetActive(false);
    }
}

void CustomizationForgewrightModelSlotItem::Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                                 const std::shared_ptr<Brasswick::Engine::Material>& material, SLOT slot)
{
    using Dungeon::Data::EQUIPMENT_LEVEL;
    GameObject* container = containerProps.Get();
    // A variant without a container has no pieces to show, so this is no error and nothing is
    // logged.
    if (!container) return;
    // Goes over the container's children rather than the index, so children that have no switcher
    // are hidden as well.
    for (std::size_t i = 0; i < container->ChildCount(); ++i) container->GetChild(i)->SetActive(false);
    // The exact tier is tried first, and only this lookup carries the prefix TentaclePrefix gives
    // for the slot.
    auto found = propsRendrers.find(CustomizationPieceNames::Piece(equipment, level, CustomizationPieceNames::TentaclePrefix(slot)));
    // Lower tiers stand in, without the tentacle prefix; a tutorial part has only its own.
    for (int lower = static_cast<int>(level) - 1;
         found == propsRendrers.end() && level != EQUIPMENT_LEVEL::TUTORIAL && lower >= static_cast<int>(EQUIPMENT_LEVEL::LVL_1);
         --lower) {
        // Steps down one tier at a time and stops at the first hit. For a level numbered two above
        // LVL_1, the order is that level, then the one below it, then LVL_1. A request for LVL_1
        // never enters the loop, as its start value is already under the bound.
        found = propsRendrers.find(CustomizationPieceNames::Piece(equipment, static_cast<EQUIPMENT_LEVEL>(lower)));
    }
    // With no tier found, the container stays with all its children hidden.
    if (found == propsRendrers.end()) return;
    if (GameObject* piece = found->second.GetObject()) piece->SetActive(true);
    found->second.SetMaterial(material);
}

void CustomizationForgewrightModelSlotItem::Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level)
{
    // Keeps the requested tier, not the lower one that may have stood in, so showing it again
    // repeats the same search.
    savedEquipment = equipment;
    savedEquipmentLevel = level;
}

int CustomizationForgewrightModelSlotItem::CleanObjects()
{
    const auto before = cachedObjects.size();
    std::erase_if(cachedObjects, [](Brasswick::Rendering::RendererMaterialSwitcher& switcher) { return switcher.CleanObjects(); });
    const auto pieces = propsRendrers.size();
    for (auto piece = propsRendrers.begin(); piece != propsRendrers.end();) piece = piece->second.CleanObjects() ? propsRendrers.erase(piece) : std::next(piece);
    // Adds both shrinkages: 4 objects reduced to 1 and 10 pieces reduced to 1 give 4 - 1 + 10 - 1
    // = 12. Neither container can grow here, so the unsigned arithmetic does not drop below zero.
    return static_cast<int>(before - cachedObjects.size() + pieces - propsRendrers.size());
}

void CustomizationForgewrightModelSlotItem::OnDestroy()
{
    // Reaches only the switchers still held; those removed by CleanObjects are no longer in either
    // collection.
    for (auto& switcher : cachedObjects) switcher.OnDestroy();
    for (auto& [name, switcher] : propsRendrers) switcher.OnDestroy();
}

std::string CustomizationForgewrightModelSlotItem::ToString() const
{
    return "CustomizationForgewrightModelSlotItem " + CustomizationPieceNames::SlotItem(slotItem);
}

} // namespace Cindral::Hub
