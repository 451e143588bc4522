/*
 * Builds equipment items and runs them through hover, drag, plugging and unplugging. A drag raises
 * static events that listeners answer; one that takes the item calls SetPlugged, and OnEndDrag
 * then reads the state to choose between keeping the item and destroying it. The dragging flag
 * ties the three drag handlers together, so a drag refused at its start is ignored to its end. The
 * weapon drag loop belongs to the item until FadeDragLoop hands it over.
 */
#include "hub/UIEquipment.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipmentDragLoopFade.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UILibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISpriteAtlas.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::RectTransform;

// Decides the drag sound: an item that fits WEAPON_RIGHT or HANDS gets the loop, others a
// one-shot. A null model counts as no weapon.
bool OffersWeaponSlot(const Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright* model)
{
    if (!model) return false;
    const auto& slots = model->GetAvailableSlots();
    return std::find(slots.begin(), slots.end(), SLOT::WEAPON_RIGHT) != slots.end() ||
           std::find(slots.begin(), slots.end(), SLOT::HANDS) != slots.end();
}

} // namespace

// Defined here because the header only forward-declares FmodEventInstance, and the unique_ptr
// member needs the complete type to destroy it.
UIEquipment::UIEquipment() = default;
UIEquipment::~UIEquipment() = default;

// These parts are searched by path on each call and may be null, so callers test the result.
GameObject* UIEquipment::Container() const { return ChildPath::FindObject(*GetGameObject(), container); }
Image* UIEquipment::ImgBg() const { return ChildPath::Find<Image>(*GetGameObject(), imgBg); }
Image* UIEquipment::ImgHalo() const { return ChildPath::Find<Image>(*GetGameObject(), imgHalo); }
Image* UIEquipment::ImgIcon() const { return ChildPath::Find<Image>(*GetGameObject(), imgIcon); }

UIEquipment* UIEquipment::Create(GameObject* parent, std::shared_ptr<Dungeon::Data::IEquipment> equipment,
                                 UIStarholdCustomizationSlot* slot, UIBlueprint* origin)
{
    const UILibrary* library = UILibrary::Instance();
    GameObject* made = library ? library->Instantiate(library->prEquipment, parent) : nullptr;
    UIEquipment* item = made ? made->GetComponent<UIEquipment>() : nullptr;
    if (!item) {
        // A template without a UIEquipment component is removed again, so no stray object stays
        // under the parent.
        if (made) GameObject::Destroy(made);
        return nullptr;
    }
    Brasswick::Engine::Transform& transform = made->GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    // glm takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition3D(glm::vec3(0.0f));

    item->slot = slot;
    item->iEquipment = std::move(equipment);
    // Must be set before ApplyScale below, which reads it: an item made with a slot is shown at
    // 0.9, one without at 1.0.
    item->state = slot ? STATE::PLUGGED : STATE::NONE;
    item->uiBlueprintRef = origin;
    if (const auto* shown = item->iEquipment.get()) {
        if (const auto icons = shown->Get<Dungeon::Data::EquipmentBehaviourIcon>()) {
            ShowIcon(item->ImgIcon(), icons->icon);
        }
        // Kept for the item's lifetime as the source of its slot kinds. When it is null, GetSlots
        // is empty and IsForSlot is false for every kind.
        item->custoBhv = shown->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>();
    }
    // A tooltip already set is kept; otherwise one is made under the item and stays hidden until
    // the pointer enters. The library cannot be null here, since the item was made from it.
    if (!item->equipmentInfos) {
        GameObject* tooltip = library->Instantiate(library->PrEquipmentInfos(), made);
        if (auto* infos = tooltip ? tooltip->GetComponent<UIEquipmentInfos>() : nullptr) {
            infos->Init(&made->GetTransform());
            infos->Hide();
            item->equipmentInfos = infos;
        }
    }
    item->ApplyScale();
    return item;
}

void UIEquipment::Start()
{
    if (Image* halo = ImgHalo()) halo->GetGameObject()->SetActive(false);
    // Without a picture the icon would draw a blank square: the item shows its background.
    if (Image* icon = ImgIcon(); icon && !icon->GetSprite()) icon->GetGameObject()->SetActive(false);
    // Repeated here for items that did not come through Create and have their state from the scene
    // fields.
    ApplyScale();
}

void UIEquipment::ApplyScale()
{
    // Scales the container alone, leaving the root's own scale as it is.
    if (GameObject* scaled = Container()) scaled->GetTransform().SetLocalScale(glm::vec3(DefaultScale()));
}

bool UIEquipment::ShowIcon(Image* image, const std::string& name)
{
    if (!image || name.empty()) return false;
    // A name ending in ".png" is passed on without an atlas lookup: "sword.png" goes straight to
    // the image, while "sword" must be in the atlas.
    if (!name.ends_with(".png") && !Brasswick::Engine::UISpriteAtlas::Contains(name)) return false;
    image->SetSpriteByName(name);
    return true;
}

std::vector<SLOT> UIEquipment::GetSlots() const { return custoBhv ? custoBhv->GetAvailableSlots() : std::vector<SLOT>{}; }

bool UIEquipment::IsForSlot(SLOT kind) const
{
    const std::vector<SLOT> slots = GetSlots();
    return std::find(slots.begin(), slots.end(), kind) != slots.end();
}

// A listener that accepts a dragged item has to call this while OnStoppedDrag is being raised,
// because OnEndDrag tests the state right after that event and destroys an item that is not
// PLUGGED.
void UIEquipment::SetPlugged(UIStarholdCustomizationSlot* holder)
{
    slot = holder;
    state = STATE::PLUGGED;
    ApplyScale();
}

bool UIEquipment::IsDragLoopPlaying() const
{
    // A loop that is still starting counts as playing. Once the loop is handed over to fade, the
    // pointer is null and the answer is false.
    return instanceBeginDragWeaponEvent && (instanceBeginDragWeaponEvent->IsPlaying() || instanceBeginDragWeaponEvent->IsStarting());
}

void UIEquipment::OnBeginDrag(Brasswick::Engine::PointerEventData&)
{
    // Returning before dragging is set makes OnDrag and OnEndDrag ignore the rest of the gesture.
    if (!draggable || UIStarhold::IsLocked() || state == STATE::PLUGGED || !iEquipment) return;
    dragging = true;
    if (UIEquipmentInfos* tooltip = GetEquipmentInfo()) tooltip->Hide();
    DispatchItemBeganDrag();
    // The item follows the pointer, so its background must stop catching raycasts for the slot
    // underneath to be found. OnEndDrag turns it on again.
    if (Image* background = ImgBg()) background->SetRaycastTarget(false);
    if (OffersWeaponSlot(custoBhv.get())) {
        // Hands over a loop left from an earlier drag before the assignment below would destroy
        // it.
        FadeDragLoop();
        instanceBeginDragWeaponEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(beginDragWeaponEvent);
        instanceBeginDragWeaponEvent->Start(0.0f);
    } else {
        Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), beginDragObjectEvent);
    }
}

void UIEquipment::OnDrag(Brasswick::Engine::PointerEventData& eventData)
{
    if (state == STATE::PLUGGED || !dragging) return;
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (rect) {
        const auto* canvas = GetGameObject()->GetComponentInParent<Brasswick::Engine::Canvas>();
        glm::vec3 world(0.0f);
        // When the point cannot be projected, the item stays where it was, but the drag event is
        // still raised.
        if (rect->ScreenPointToWorldPoint(eventData.position, canvas ? canvas->EventCamera() : nullptr, world)) {
            GetGameObject()->GetTransform().SetPosition(world);
        }
    }
    DispatchItemBeingDrag();
}

void UIEquipment::OnEndDrag(Brasswick::Engine::PointerEventData&)
{
    if (!dragging) return;
    dragging = false;
    // If the hub was locked during the drag, the item goes without OnStoppedDrag or the fail
    // sound. OnDestroy still fades the loop.
    if (UIStarhold::IsLocked()) {
        Destroy();
        return;
    }
    // Has to come before the state test: listeners plug the item during this call.
    DispatchItemStoppedDrag();
    if (Image* halo = ImgHalo()) halo->GetGameObject()->SetActive(false);
    if (Image* background = ImgBg()) background->SetRaycastTarget(true);
    if (state == STATE::PLUGGED) {
        // The slot under the pointer took it: from now on the slot gets the clicks.
        for (auto* graphic : GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Graphic>(true)) {
            graphic->SetRaycastTarget(false);
        }
        return;
    }
    // Still not PLUGGED after the event, so no slot took the item and the drop failed.
    Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), dropFailEvent);
    Destroy();
}

void UIEquipment::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked() || dragging || !iEquipment) return;
    if (UIEquipmentInfos* tooltip = GetEquipmentInfo()) tooltip->Show(iEquipment->GetRefEquipment(), equipmentInfoAutoPositioning);
}

void UIEquipment::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked()) return;
    if (UIEquipmentInfos* tooltip = GetEquipmentInfo()) tooltip->Hide();
}

void UIEquipment::Unplug()
{
    UIStarholdCustomizationSlot* holder = slot.Get();
    if (state != STATE::PLUGGED || !holder || holder->slot == SLOT::BACKPACK_1) return;
    if (UIEquipmentInfos* tooltip = GetEquipmentInfo()) tooltip->Hide();
    // Goes through the customisation window when there is one: first the one UIStarhold gives,
    // then one above the item in the scene. Only without either is the slot emptied directly.
    if (auto* window = UIStarhold::GetWindow<UIStarholdWindowCustomization>()) {
        window->UnPlugItemToForgewright(holder);
    } else if (auto* above = GetGameObject()->GetComponentInParent<UIStarholdWindowCustomization>(true)) {
        above->UnPlugItemToForgewright(holder);
    } else {
        holder->UnEquip();
    }
    // Played before Destroy because the sound call is given the item's game object.
    Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), unEquipEvent);
    Destroy();
}

void UIEquipment::Destroy() { GameObject::Destroy(GetGameObject()); }

void UIEquipment::FadeDragLoop()
{
    // The move leaves the pointer null, so further calls do nothing. StopDragLoop followed by
    // OnDestroy therefore starts only one fade.
    if (instanceBeginDragWeaponEvent) UIEquipmentDragLoopFade::Keep(std::move(instanceBeginDragWeaponEvent), kDragLoopFade);
}

// Last chance to hand the loop over; otherwise the unique_ptr would destroy it along with the
// item.
void UIEquipment::OnDestroy() { FadeDragLoop(); }

void UIEquipment::DispatchItemBeganDrag()
{
    if (OnBeganDrag.Count() > 0) OnBeganDrag.Invoke(this);
}
void UIEquipment::DispatchItemBeingDrag()
{
    if (OnBeingDrag.Count() > 0) OnBeingDrag.Invoke(this);
}
void UIEquipment::DispatchItemStoppedDrag()
{
    if (OnStoppedDrag.Count() > 0) OnStoppedDrag.Invoke(this);
}

void UIEquipment::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Pairs each field name with the member it fills, with the current value as fallback. A new
    // text field needs just one more entry here.
    for (auto [name, value] : {std::pair<const char*, std::string*>{"container", &container},
                               {"imgBg", &imgBg},
                               {"imgHalo", &imgHalo},
                               {"imgIcon", &imgIcon},
                               {"rollOverObjectEvent", &rollOverObjectEvent},
                               {"rollOverWeaponEvent", &rollOverWeaponEvent},
                               {"beginDragObjectEvent", &beginDragObjectEvent},
                               {"beginDragWeaponEvent", &beginDragWeaponEvent},
                               {"dropFailEvent", &dropFailEvent},
                               {"unEquipEvent", &unEquipEvent}}) {
        *value = fields.GetString(name, *value);
    }
    // Stored as a number: 1 loads as PLUGGED, which gives scale 0.9 in Start and refuses drags.
    // Create sets the state again from its slot argument.
    state = static_cast<STATE>(fields.GetInt("state", static_cast<int>(state)));
}

// Covers the four child paths only; the sound event names are not checked here.
void UIEquipment::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "container", container);
    ChildPath::Check<Image>(fields, owner, "imgBg", imgBg, "Image");
    ChildPath::Check<Image>(fields, owner, "imgHalo", imgHalo, "Image");
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "Image");
}

} // namespace Cindral::Hub
