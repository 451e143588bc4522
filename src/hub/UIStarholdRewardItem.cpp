/*
 * Shows one mission reward as a tile with icon, quantity, backgrounds and a description popup.
 * Setup finds out the kind of reward by dynamic_cast, switches the matching parts on or off, and
 * fills the texts. The popup starts as a child of the item but is moved under the canvas after a
 * delay, so its reference is taken before that and kept. The pointer handlers open and close it
 * and play a sound for blueprints, and OnDestroy removes it, as it no longer goes with its former
 * parent.
 */
#include "hub/UIStarholdRewardItem.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/SLOT.h"
#include "hub/UIBlueprint.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/UIPanel.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Dungeon::UI::UIPanel;

// Looked up by path on each call, which works while these parts stay below the item. The popup and
// its text are moved away and need the stored references used further down.
Image* UIStarholdRewardItem::Icon() const { return ChildPath::Find<Image>(*GetGameObject(), icon); }
Label* UIStarholdRewardItem::Quantity() const { return ChildPath::Find<Label>(*GetGameObject(), quantity); }
Image* UIStarholdRewardItem::ShipTechBG() const { return ChildPath::Find<Image>(*GetGameObject(), shipTechBG); }
Image* UIStarholdRewardItem::BlueprintBG() const { return ChildPath::Find<Image>(*GetGameObject(), blueprintBG); }
GameObject* UIStarholdRewardItem::TierIndicator() const { return ChildPath::FindObject(*GetGameObject(), tierIndicator); }
Label* UIStarholdRewardItem::TierText() const { return ChildPath::Find<Label>(*GetGameObject(), tierText); }
UIBlueprint* UIStarholdRewardItem::BlueprintTile() const
{
    return ChildPath::Find<UIBlueprint>(*GetGameObject(), blueprintTile);
}

UIPanel* UIStarholdRewardItem::DescriptionPopup()
{
    if (!popupFound) {
        // Marks the search as done whatever it finds. A later search from the item would miss a
        // popup that has moved to the canvas, and a popup not found the first time is not searched
        // for again.
        popupFound = true;
        popup = ObjectRef<UIPanel>(ChildPath::Find<UIPanel>(*GetGameObject(), descriptionPopup));
        popupText = ObjectRef<Label>(ChildPath::Find<Label>(*GetGameObject(), descriptionText));
    }
    return popup.Get();
}

Label* UIStarholdRewardItem::DescriptionText()
{
    // Called for its side effect: the first call also fills popupText.
    DescriptionPopup();
    return popupText.Get();
}

void UIStarholdRewardItem::FitIcon(Image& image) const
{
    // Going back to the sprite's own size first keeps the limits below from working on the size
    // left by an earlier icon.
    image.SetNativeSize();
    auto* rect = image.GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    if (!rect) return;
    glm::vec2 size = rect->Rect().Size();
    // Each limit scales the other side by the same ratio, so the proportions hold. With a limit of
    // m, an icon of 2m by 4m becomes m by 2m here, then half m by m in the next step. Smaller
    // icons are not enlarged.
    if (size.x > kIconMax) size = {kIconMax, size.y * kIconMax / size.x};
    if (size.y > kIconMax) size = {size.x * kIconMax / size.y, kIconMax};
    rect->SetSizeWithCurrentAnchors(Brasswick::Engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Brasswick::Engine::RectTransform::Axis::Vertical, size.y);
}

void UIStarholdRewardItem::Setup(std::shared_ptr<MissionReward> shown)
{
    if (!shown) return;
    // The parameter is empty after the move, so everything below reads `reward`.
    reward = std::move(shown);
    // At most one of these casts is expected to match; a reward of another kind leaves all three
    // unset, and the parts tied to them are switched off.
    const auto* shipSkill = dynamic_cast<const MissionRewardShipSkill*>(reward.get());
    const auto* blueprint = dynamic_cast<const MissionRewardBlueprint*>(reward.get());
    const bool troop = dynamic_cast<const MissionRewardTroop*>(reward.get()) != nullptr;
    if (GameObject* tier = TierIndicator()) tier->SetActive(shipSkill || troop);
    // Clears the text that the template or an earlier reward left in the indicator.
    if (Label* label = TierText(); label && (shipSkill || troop)) label->SetText("");
    if (Image* background = ShipTechBG()) background->GetGameObject()->SetActive(shipSkill != nullptr);
    if (Image* background = BlueprintBG()) background->GetGameObject()->SetActive(blueprint != nullptr);
    if (UIBlueprint* tile = BlueprintTile()) {
        tile->GetGameObject()->SetActive(blueprint != nullptr);
        if (blueprint) tile->Initialize(blueprint->GetBlueprint());
    }

    // The references must be taken now, while the popup is still below the item and its path can
    // be resolved.
    DescriptionPopup();
    const ObjectRef<UIPanel> detached = popup;
    // The callback holds its own copy of the reference and not the item, so it does not touch the
    // item if that is destroyed during the delay. It tests the panel before moving it.
    Brasswick::Utils::TimeManager::Delay(kDetachDelay, [detached] {
        if (UIPanel* panel = detached.Get()) Dungeon::UI::UIExtensions::DetachToCanvas(panel->GetGameObject()->GetTransform());
    });

    if (blueprint) {
        const auto shown = blueprint->GetBlueprint();
        // This only logs: the tile has already been given the blueprint, and the rest of the
        // reward is still filled in.
        if (shown && !shown->GetEquipment()) Warn("blueprintTile", "blueprint '" + shown->name + "' names no equipment");
    }
    if (Image* image = Icon()) {
        const std::string sprite = reward->GetIcon();
        // The object is hidden when there is no sprite, so an icon from the template or an earlier
        // reward does not stay visible.
        image->GetGameObject()->SetActive(!sprite.empty());
        if (sprite.empty()) {
            Warn("icon", "the reward gives no icon; none is shown");
        } else {
            image->SetSpriteByName(sprite);
            FitIcon(*image);
        }
    }
    if (Label* label = Quantity()) {
        const std::string text = reward->GetRewardQuantity();
        // A quantity of "-" stands for none to show and hides the label; a text such as "3" is
        // shown as it is.
        label->GetGameObject()->SetActive(text != "-");
        if (text != "-") label->SetText(text);
    }
    SetDescription(*reward);
}

void UIStarholdRewardItem::Warn(const char* field, const std::string& what) const
{
    const auto* scene = GetGameObject()->GetScene();
    Brasswick::Engine::Log::Warning("[UIStarholdRewardItem] scene '" + (scene ? scene->Name() : std::string()) + "', object '"
                                    + GetGameObject()->Name() + "', field '" + field + "': " + what);
}

void UIStarholdRewardItem::SetDescription(const MissionReward& shown)
{
    const std::string text = shown.GetDescription();
    if (text.empty()) return;
    // The pointer handlers read this flag, so a reward without text does not open an empty popup.
    hasDescription = true;
    if (Label* label = DescriptionText()) label->SetText(text);
}

void UIStarholdRewardItem::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (hasDescription) {
        if (UIPanel* panel = DescriptionPopup()) panel->Open();
    }
    // Casting a null pointer gives null, so a pointer entering before Setup has stored a reward
    // ends here.
    const auto* blueprintReward = dynamic_cast<const MissionRewardBlueprint*>(reward.get());
    if (!blueprintReward) return;
    const auto blueprint = blueprintReward->GetBlueprint();
    // Each step passes a null on to the next, so a missing blueprint, equipment or model ends in
    // the single test below, without a sound.
    const auto equipment = blueprint ? blueprint->GetEquipment() : nullptr;
    const auto model = equipment ? equipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>() : nullptr;
    if (!model) return;
    const auto& slots = model->GetAvailableSlots();
    // Either slot is enough to count as a weapon: slots holding HANDS play the weapon sound, while
    // slots with neither play the object sound.
    const bool weapon = std::find(slots.begin(), slots.end(), SLOT::WEAPON_RIGHT) != slots.end()
                        || std::find(slots.begin(), slots.end(), SLOT::HANDS) != slots.end();
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), weapon ? rollOverWeaponEvent : rollOverObjectEvent);
}

void UIStarholdRewardItem::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (hasDescription) {
        if (UIPanel* panel = DescriptionPopup()) panel->Close();
    }
}

// Reads the stored reference directly, so no search through the children starts during
// destruction. If the popup was never looked up, the reference is empty and nothing is done.
void UIStarholdRewardItem::OnDestroy()
{
    // Once under the canvas the popup is no child of the item any more: it goes with it.
    UIPanel* panel = popup.Get();
    // The popup may already be on its way out, for instance together with the canvas, and is then
    // not destroyed a second time.
    if (panel && !panel->GetGameObject()->IsDestroyPending()) GameObject::Destroy(panel->GetGameObject());
}

void UIStarholdRewardItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    icon = fields.GetString("icon", icon);
    quantity = fields.GetString("quantity", quantity);
    shipTechBG = fields.GetString("shipTechBG", shipTechBG);
    blueprintBG = fields.GetString("blueprintBG", blueprintBG);
    tierIndicator = fields.GetString("tierIndicator", tierIndicator);
    tierText = fields.GetString("tierText", tierText);
    descriptionPopup = fields.GetString("descriptionPopup", descriptionPopup);
    descriptionText = fields.GetString("descriptionText", descriptionText);
    blueprintTile = fields.GetString("blueprintTile", blueprintTile);
    rollOverObjectEvent = fields.GetString("rollOverObjectEvent", rollOverObjectEvent);
    rollOverWeaponEvent = fields.GetString("rollOverWeaponEvent", rollOverWeaponEvent);
}

// The two rollOver events name sounds and not child objects, so they have no path to check here.
void UIStarholdRewardItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "icon", icon, "Image");
    ChildPath::Check<Label>(fields, owner, "quantity", quantity, "Label");
    ChildPath::Check<Image>(fields, owner, "shipTechBG", shipTechBG, "Image");
    ChildPath::Check<Image>(fields, owner, "blueprintBG", blueprintBG, "Image");
    ChildPath::CheckObject(fields, owner, "tierIndicator", tierIndicator);
    ChildPath::Check<Label>(fields, owner, "tierText", tierText, "Label");
    ChildPath::Check<UIPanel>(fields, owner, "descriptionPopup", descriptionPopup, "UIPanel");
    ChildPath::Check<Label>(fields, owner, "descriptionText", descriptionText, "Label");
    ChildPath::Check<UIBlueprint>(fields, owner, "blueprintTile", blueprintTile, "UIBlueprint");
}

} // namespace Cindral::Hub
