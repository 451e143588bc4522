/*
 * Holds every possible piece of one socket in a prop container and makes at most one of them
 * active. Cache finds the socket object, Initialize puts the container under it and indexes the
 * pieces by name, and Show picks one by that name. Cache has to come first, since it supplies the
 * container's parent.
 */
#include "hub/CustomizationForgewrightModelBackpackItemSlot.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/CustomizationPieceNames.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;

void CustomizationForgewrightModelBackpackItemSlot::Cache(GameObject& root, const std::string& owner)
{
    containerSlot = CustomizationForgewrightModel::FindObject(root, slotName);
    if (!containerSlot) {
        Brasswick::Engine::Log::Error(owner + " socket " + CustomizationPieceNames::Slot(slot) + ": field 'slotName' names '" +
                                      slotName + "', which the model lacks");
    }
}

void CustomizationForgewrightModelBackpackItemSlot::Initialize(const std::string& prefabBackpackEquipment)
{
    // A container already present is kept, so a repeated call does not stack a second one in the
    // socket; an empty path makes none.
    if (!containerProps && !prefabBackpackEquipment.empty()) {
        containerProps = CustomizationForgewrightModel::InstantiateTemplate(prefabBackpackEquipment, containerSlot.Get());
    }
    CustomizationForgewrightModel::CachePieces(containerProps.Get(), propsRendrers);
    // Starts from a known state: all pieces are off, except one named for NONE if the container
    // has it.
    Show(EQUIPMENT::NONE, Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr);
}

void CustomizationForgewrightModelBackpackItemSlot::Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                                         const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    // Hiding precedes the lookup, so asking for a piece the container lacks empties the socket
    // instead of leaving the previous one. No lower tier stands in here.
    Hide();
    const auto found = propsRendrers.find(CustomizationPieceNames::Piece(equipment, level));
    if (found == propsRendrers.end()) return;
    if (GameObject* piece = found->second.GetObject()) piece->SetActive(true);
    found->second.SetMaterial(material);
}

void CustomizationForgewrightModelBackpackItemSlot::Hide()
{
    for (auto& [name, switcher] : propsRendrers) {
        if (GameObject* piece = switcher.GetObject()) piece->SetActive(false);
    }
}

void CustomizationForgewrightModelBackpackItemSlot::Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level)
{
    savedEquipment = equipment;
    savedEquipmentLevel = level;
}

int CustomizationForgewrightModelBackpackItemSlot::CleanObjects()
{
    int cleaned = 0;
    for (auto piece = propsRendrers.begin(); piece != propsRendrers.end();) {
        if (piece->second.CleanObjects()) {
            ++cleaned;
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
            // advances by itself only when nothing was removed.
            piece = propsRendrers.erase(piece);
        } else {
            ++piece;
        }
    }
    return cleaned;
}

void CustomizationForgewrightModelBackpackItemSlot::OnDestroy()
{
    for (auto& [name, switcher] : propsRendrers) switcher.OnDestroy();
}

} // namespace Cindral::Hub
