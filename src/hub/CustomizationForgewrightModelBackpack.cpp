/*
 * Keeps four backpack models and routes each piece to the right one. Cache finds the scene
 * objects, then Initialize readies the sockets and fills the lookup by number; before that no
 * number resolves. Two numbers are kept apart: the backpack on display, which piece calls use, and
 * the saved one, which receives the pieces to remember. So the backpack has to be chosen or saved
 * before its pieces are.
 */
#include "hub/CustomizationForgewrightModelBackpack.h"

#include "hub/CustomizationPieceNames.h"
#include "platform/core/Log.h"

namespace Cindral::Hub {

std::array<CustomizationForgewrightModelBackpackItem*, 4> CustomizationForgewrightModelBackpack::GetBackpacks()
{
    return {&backpack1, &backpack2, &backpack3, &backpackKyrathi};
}

void CustomizationForgewrightModelBackpack::Cache(Brasswick::Engine::GameObject& root, const std::string& owner)
{
    for (CustomizationForgewrightModelBackpackItem* item : GetBackpacks()) item->Cache(root, owner);
}

// The map points at this object's own members, so a copy made afterwards would still refer to the
// original's backpacks. If two models carried the same number, the later in GetBackpacks order
// would win.
void CustomizationForgewrightModelBackpack::Initialize(const std::string& prefabBackpackEquipment)
{
    cachedBackpack.clear();
    for (CustomizationForgewrightModelBackpackItem* item : GetBackpacks()) {
        item->Initialize(prefabBackpackEquipment);
        cachedBackpack[item->backpackNumber] = item;
    }
}

CustomizationForgewrightModelBackpackItem* CustomizationForgewrightModelBackpack::GetBackpack(SLOT backpackSlot) const
{
    const auto found = cachedBackpack.find(backpackSlot);
    return found == cachedBackpack.end() ? nullptr : found->second;
}

void CustomizationForgewrightModelBackpack::Show(SLOT backpackSlot)
{
    // Recorded even when no model has the number: all four are then hidden and the next piece
    // shown only logs a warning.
    backpack = backpackSlot;
    for (CustomizationForgewrightModelBackpackItem* item : GetBackpacks()) {
        if (item->backpackNumber != backpackSlot) item->Hide();
    }
    // Comes after the hiding, so an object listed by two backpack models ends up active.
    if (CustomizationForgewrightModelBackpackItem* shown = GetBackpack(backpackSlot)) shown->Show();
}

void CustomizationForgewrightModelBackpack::Show(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                                 const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    if (CustomizationForgewrightModelBackpackItem* shown = GetBackpack(backpack)) {
        shown->Show(socket, equipment, level, material);
        return;
    }
    Brasswick::Engine::Log::Warning("The commander model has no backpack " + CustomizationPieceNames::Slot(backpack) + "; " +
                                    CustomizationPieceNames::Piece(equipment, level) + " is not shown");
}

void CustomizationForgewrightModelBackpack::Save(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level)
{
    // Goes by the saved number, not the one on display, so a preview of another backpack does not
    // redirect it; an unknown number drops the piece silently.
    if (CustomizationForgewrightModelBackpackItem* saved = GetBackpack(savedBackpack)) saved->Save(socket, equipment, level);
}

int CustomizationForgewrightModelBackpack::CleanObjects()
{
    int cleaned = 0;
    for (CustomizationForgewrightModelBackpackItem* item : GetBackpacks()) cleaned += item->CleanObjects();
    return cleaned;
}

void CustomizationForgewrightModelBackpack::OnDestroy()
{
    for (CustomizationForgewrightModelBackpackItem* item : GetBackpacks()) item->OnDestroy();
}

} // namespace Cindral::Hub
