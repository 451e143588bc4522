/*
 * Ties a slot to the equipment item sitting in it through one reference. Init replaces the content
 * directly by creating an item, whereas OnDrop changes nothing itself and hands the request to the
 * window above. Equip places the item and links both sides; UnEquip clears only the slot's
 * reference, so whoever empties the slot must deal with the item itself.
 */
#include "hub/UIStarholdCustomizationSlot.h"

#include "hub/UIEquipment.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Hub {

void UIStarholdCustomizationSlot::Equip(UIEquipment& item)
{
    uiEquipment = &item;
    if (auto* rect = item.GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
        rect->SetParent(GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>(), false);
        // Both anchors in the middle and no offset keep the item centred whatever the slot's size.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        item.GetGameObject()->SetParent(GetGameObject(), false);
    }
    item.SetPlugged(this);
}

void UIStarholdCustomizationSlot::Init(std::shared_ptr<Dungeon::Data::IEquipment> equipment)
{
    // Destroyed before UnEquip, which drops the reference needed to reach it.
    if (UIEquipment* held = UiEquipment()) held->Destroy();
    UnEquip();
    // No equipment, or an item that can't be created, leaves the slot empty.
    if (!equipment) return;
    UIEquipment* item = UIEquipment::Create(GetGameObject(), std::move(equipment), this, nullptr);
    if (!item) return;
    Equip(*item);
    // As after a drop: the slot gets the pointer, not the item.
    for (auto* graphic : item->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}

void UIStarholdCustomizationSlot::UnEquip() { uiEquipment = nullptr; }

void UIStarholdCustomizationSlot::OnDrop(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    Brasswick::Engine::GameObject* dragged = eventData.pointerDrag.Get();
    // The dragged object may be something other than equipment, or already gone; both end the drop
    // here.
    UIEquipment* item = dragged ? dragged->GetComponent<UIEquipment>() : nullptr;
    if (!item || !item->IsForSlot(slot)) return;
    auto* window = GetGameObject()->GetComponentInParent<UIStarholdWindowCustomization>(true);
    if (window) window->PlugItemToForgewright(item, this);
}

void UIStarholdCustomizationSlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    slot = static_cast<SLOT>(fields.GetInt("slot", static_cast<int>(slot)));
}

} // namespace Cindral::Hub
