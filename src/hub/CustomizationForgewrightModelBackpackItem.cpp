/*
 * Switches one backpack model's own objects on and off and passes piece calls to the socket with
 * the matching number. Cache resolves names to scene objects, Initialize then fills sockets and
 * the socket lookup, and only after both can pieces be shown. The model's objects and its sockets'
 * pieces are switched separately.
 */
#include "hub/CustomizationForgewrightModelBackpackItem.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/CustomizationPieceNames.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;

void CustomizationForgewrightModelBackpackItem::Cache(GameObject& root, const std::string& owner)
{
    const std::string where = owner + " backpack " + CustomizationPieceNames::Slot(backpackNumber);
    CustomizationForgewrightModel::CacheObjects(root, objectsToShow, where, cachedObjects);
    for (auto& socket : slots) socket.Cache(root, where);
}

// The map holds addresses of elements in the slots vector, so adding or removing sockets
// afterwards would leave them dangling until this runs again.
void CustomizationForgewrightModelBackpackItem::Initialize(const std::string& prefabBackpackEquipment)
{
    cachedSlots.clear();
    for (auto& socket : slots) {
        socket.Initialize(prefabBackpackEquipment);
        cachedSlots[socket.slot] = &socket;
    }
}

CustomizationForgewrightModelBackpackItemSlot* CustomizationForgewrightModelBackpackItem::GetSlot(SLOT socket) const
{
    const auto found = cachedSlots.find(socket);
    return found == cachedSlots.end() ? nullptr : found->second;
}

// Sockets are not touched: after a Hide they stay empty until a piece is shown in each.
void CustomizationForgewrightModelBackpackItem::Show()
{
    for (auto& switcher : cachedObjects) {
        if (GameObject* object = switcher.GetObject()) object->SetActive(true);
    }
}

void CustomizationForgewrightModelBackpackItem::Hide()
{
    for (auto& switcher : cachedObjects) {
        if (GameObject* object = switcher.GetObject()) object->SetActive(false);
    }
    // Without this the old pieces would still be switched on when this backpack is next shown.
    for (auto& socket : slots) socket.Hide();
}

void CustomizationForgewrightModelBackpackItem::Show(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                                     const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    if (CustomizationForgewrightModelBackpackItemSlot* found = GetSlot(socket)) {
        found->Show(equipment, level, material);
        return;
    }
    Brasswick::Engine::Log::Warning("Backpack " + CustomizationPieceNames::Slot(backpackNumber) + " has no socket " +
                                    CustomizationPieceNames::Slot(socket) + "; " +
                                    CustomizationPieceNames::Piece(equipment, level) + " is not shown");
}

void CustomizationForgewrightModelBackpackItem::Save(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level)
{
    // An unknown socket is ignored without a log line, unlike in Show, which warns.
    if (CustomizationForgewrightModelBackpackItemSlot* found = GetSlot(socket)) found->Save(equipment, level);
}

int CustomizationForgewrightModelBackpackItem::CleanObjects()
{
    const auto before = cachedObjects.size();
    // A switcher that reports its object destroyed is dropped, so later Show and Hide calls no
    // longer reach it. The size difference is the count: 5 switchers before and 3 after add 2, and
    // the sockets' own counts follow.
    std::erase_if(cachedObjects, [](Brasswick::Rendering::RendererMaterialSwitcher& switcher) { return switcher.CleanObjects(); });
    int cleaned = static_cast<int>(before - cachedObjects.size());
    for (auto& socket : slots) cleaned += socket.CleanObjects();
    return cleaned;
}

void CustomizationForgewrightModelBackpackItem::OnDestroy()
{
    for (auto& switcher : cachedObjects) switcher.OnDestroy();
    for (auto& socket : slots) socket.OnDestroy();
}

} // namespace Cindral::Hub
