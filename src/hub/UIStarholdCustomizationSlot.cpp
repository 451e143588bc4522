#include "hub/UIStarholdCustomizationSlot.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/Equipment.h"
#include "data/IEquipment.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UIEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/input/ControllerManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Tweens;
using Cindral::Scene::FmodExtensions;

namespace {

constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void Show(Image* image, bool shown)
{
    if (image) image->GetGameObject()->SetActive(shown);
}

void DestroyChildren(GameObject& parent, bool onlyItems)
{
    for (std::size_t index = parent.ChildCount(); index > 0; --index) {
        GameObject* child = parent.GetChild(index - 1);
        if (!child || child->IsDestroyPending()) continue;
        if (onlyItems && !child->GetComponent<UIEquipment>()) continue;
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}

int PlugCost(const UIEquipment& item) { return item.custoBhv ? item.custoBhv->GetPlugCost() : 0; }

} // namespace

Image* UIStarholdCustomizationSlot::Part(const std::string& path) const { return ChildPath::Find<Image>(*GetGameObject(), path); }

GameObject* UIStarholdCustomizationSlot::ItemContainer() const
{
    return itemContainer.empty() ? GetGameObject() : ChildPath::FindObject(*GetGameObject(), itemContainer);
}

GameObject* UIStarholdCustomizationSlot::ContainerAugments() const
{
    return ChildPath::FindObject(*GetGameObject(), containerAugments);
}

GameObject* UIStarholdCustomizationSlot::FxPlug() const { return ChildPath::FindObject(*GetGameObject(), fxPlug); }

int UIStarholdCustomizationSlot::AugmentCount() const
{
    const GameObject* row = ContainerAugments();
    if (!row || !row->ActiveSelf()) return 0;
    int count = 0;
    for (std::size_t index = 0; index < row->ChildCount(); ++index) {
        const GameObject* child = row->GetChild(index);
        if (child && !child->IsDestroyPending()) ++count;
    }
    return count;
}

void UIStarholdCustomizationSlot::Start()
{
    SetStateDefault(false);
    if (GameObject* fx = FxPlug()) fx->SetActive(false);
    Show(Part(imgRollover), false);
    if (Image* part = Part(imgPart); part && !sprPartRef.empty()) part->SetSpriteByName(sprPartRef);
    if (Image* hold = Part(imgHold)) hold->SetFillAmount(0.0f);
}

void UIStarholdCustomizationSlot::Listen(bool add)
{
    if (add == listening) return;
    listening = add;
    using Delegate = Brasswick::Delegates::Delegate<UIEquipment*>;
    UIEquipment::OnBeganDrag.Wire(add, Delegate(this, &UIStarholdCustomizationSlot::OnBeganDrag));
    UIEquipment::OnBeingDrag.Wire(add, Delegate(this, &UIStarholdCustomizationSlot::OnUIEquipmentDrag));
    UIEquipment::OnStoppedDrag.Wire(add, Delegate(this, &UIStarholdCustomizationSlot::OnUIEquipmentEndDrag));
}

void UIStarholdCustomizationSlot::OnEnable() { Listen(true); }

void UIStarholdCustomizationSlot::OnDisable()
{
    Listen(false);
    if (UIEquipment* item = UiEquipment()) {
        if (UIEquipmentInfos* tooltip = item->GetEquipmentInfo()) GameObject::Destroy(tooltip->GetGameObject());
    }
}

void UIStarholdCustomizationSlot::Init(const std::shared_ptr<Dungeon::Data::IEquipment>& equipment)
{
    uiEquipment = nullptr;
    HideAugments();
    if (GameObject* container = ItemContainer()) DestroyChildren(*container, itemContainer.empty());
    if (equipment && !equipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>()) {
        const auto asset = equipment->GetRefEquipment();
        Brasswick::Engine::Log::Warning("[UIStarholdCustomizationSlot] '" + GetGameObject()->Name() + "': the equipment '" +
                                        (asset ? asset->name : std::string("?")) +
                                        "' has no commander-model behaviour; the slot shows empty");
        UnEquip();
        return;
    }
    UIEquipment* item = equipment ? UIEquipment::Create(GetGameObject(), equipment, this, nullptr) : nullptr;
    if (item) Equip(*item, false, true);
    else UnEquip();
}

void UIStarholdCustomizationSlot::UnEquip()
{
    uiEquipment = nullptr;
    HideAugments();
    if (GameObject* fx = FxPlug()) fx->SetActive(false);
    if (Image* line = Part(imgLine)) line->SetAlpha(kLineEmptyAlpha);
    SetStateDefault(true);
}

void UIStarholdCustomizationSlot::Equip(UIEquipment& item, bool shake, bool initialFill)
{
    if (!initialFill) {
        FmodExtensions::SafePlayOneShot(GetGameObject(), equipEvent);
        item.StopDragLoop();
        if (item.custoBhv) {
            const bool weapon = item.IsForSlot(SLOT::WEAPON_RIGHT) || item.IsForSlot(SLOT::HANDS);
            FmodExtensions::SafePlayOneShot(GetGameObject(), weapon ? equipWeaponEvent : equipObjectEvent);
        }
    }
    uiEquipment = &item;
    item.SetPlugged(this);

    GameObject* container = ItemContainer();
    Brasswick::Engine::Transform& transform = item.GetGameObject()->GetTransform();
    if (auto* rect = item.GetGameObject()->GetComponent<RectTransform>()) {
        rect->SetParent(container ? container->GetComponent<RectTransform>() : nullptr, false);
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        item.GetGameObject()->SetParent(container, false);
    }
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    if (GameObject* inner = item.Container()) {
        Brasswick::Engine::Transform& scaled = inner->GetTransform();
        Tweens::KillByTarget(&scaled);
        scaled.SetLocalScale(glm::vec3(1.0f));
        scaled.SetLocalPosition(glm::vec3(0.0f));
        Tweens::Scale(scaled, item.DefaultScale(), tweenSpeed)->SetEase(Brasswick::Engine::Ease::InQuad);
    }

    using Controllers = Dungeon::UI::ControllerManager;
    GameObject* infoHolder = ChildPath::FindObject(*GetGameObject(), equipmentInfoContainer);
    UIEquipmentInfos* tooltip = item.GetEquipmentInfo();
    if (Controllers::GetControllerType() != Controllers::CONTROLLER_TYPE::MOUSE && infoHolder && tooltip) {
        tooltip->GetGameObject()->SetParent(infoHolder, false);
        item.SetEquipmentInfoAutoPositioning(false);
    }
    if (shake) UIStarholdCamera::Shake(UIStarhold::GetWindow<UIStarholdWindowCustomization>());
    StartRoutine(EquipSequence());
    ShowAugments(item, false);
}

Brasswick::Engine::Routine UIStarholdCustomizationSlot::EquipSequence()
{
    if (Image* line = Part(imgLine)) line->SetAlpha(1.0f);
    if (GameObject* fx = FxPlug()) fx->SetActive(false);
    GameObject* container = ItemContainer();
    GameObject* holder = container && container != GetGameObject() && container->Parent() ? container->Parent() : GetGameObject();
    if (!itemContainerCanvas) {
        Brasswick::Engine::Canvas* canvas = holder->AddComponent<Brasswick::Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI");
        canvas->SetSortingOrder(kSortingOrder);
        itemContainerCanvas = canvas;
        itemContainerRaycaster = holder->AddComponent<Brasswick::Engine::GraphicRaycaster>();
    }
    SetStateAvailable(true, true);
    co_yield nullptr;
    if (GameObject* fx = FxPlug()) fx->SetActive(true);
    co_yield Brasswick::Engine::WaitForSeconds(kFxDelay);
    SetStateLocked(true);
    co_yield Brasswick::Engine::WaitForSeconds(kCanvasKeep);
    if (auto* raycaster = itemContainerRaycaster.Get()) GameObject::Destroy(raycaster);
    if (auto* canvas = itemContainerCanvas.Get()) GameObject::Destroy(canvas);
    itemContainerRaycaster = nullptr;
    itemContainerCanvas = nullptr;
}

void UIStarholdCustomizationSlot::MoveLockers(float distance, bool animate, float duration)
{
    const std::pair<const std::string*, glm::vec2> lockers[] = {
        {&imgTop, {0.0f, -distance}}, {&imgRight, {-distance, 0.0f}}, {&imgBottom, {0.0f, distance}}, {&imgLeft, {distance, 0.0f}}};
    for (const auto& [path, target] : lockers) {
        Image* image = Part(*path);
        auto* rect = image ? image->GetGameObject()->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        Tweens::KillByTarget(rect);
        if (!animate) {
            rect->SetAnchoredPosition(target);
            continue;
        }
        ObjectRef<RectTransform> held(rect);
        Tweens::To<glm::vec2>([held] { return held ? held->AnchoredPosition() : glm::vec2(0.0f); },
                              [held](const glm::vec2& value) {
                                  if (RectTransform* alive = held.Get()) alive->SetAnchoredPosition(value);
                              },
                              target, duration)
            ->SetTarget(rect)
            .SetEase(Brasswick::Engine::Ease::InQuad);
    }
}

void UIStarholdCustomizationSlot::SetStateDefault(bool animate)
{
    if (UiEquipment()) return;
    MoveLockers(0.0f, animate, kLockerDuration);
    for (const std::string* path : {&imgTop, &imgRight, &imgBottom, &imgLeft}) {
        if (Image* image = Part(*path)) image->SetColor(kWhite);
    }
    Show(Part(imgBg), true);
    Show(Part(imgBgLocked), false);
}

void UIStarholdCustomizationSlot::SetStateLocked(bool animate)
{
    if (!UiEquipment()) return;
    MoveLockers(0.0f, animate, tweenSpeed);
    for (const std::string* path : {&imgTop, &imgRight, &imgBottom, &imgLeft}) {
        Image* image = Part(*path);
        auto* rect = image ? image->GetGameObject()->GetComponent<RectTransform>() : nullptr;
        if (!image || !rect) continue;
        ObjectRef<Image> held(image);
        Tweens::To<Color>([held] { return held ? held->GetColor() : kGrey; },
                          [held](const Color& value) {
                              if (Image* alive = held.Get()) alive->SetColor(value);
                          },
                          kGrey, tweenSpeed)
            ->SetTarget(rect)
            .SetEase(Brasswick::Engine::Ease::InQuad);
    }
    Show(Part(imgBg), false);
    Show(Part(imgBgLocked), true);
}

void UIStarholdCustomizationSlot::SetStateAvailable(bool animate, bool force)
{
    if (!force) {
        FmodExtensions::SafePlayOneShot(GetGameObject(), openEvent);
        if (UiEquipment()) return;
    }
    MoveLockers(kOpenDistance, animate, kLockerDuration);
}

void UIStarholdCustomizationSlot::ShowAugments(const UIEquipment& item, bool evaluate)
{
    const int cost = PlugCost(item);
    if (cost == 0) return;
    GameObject* row = ContainerAugments();
    if (!row) return;
    row->SetActive(true);
    DestroyChildren(*row, false);
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || prAugment.empty()) return;
    for (int point = 0; point < cost; ++point) {
        GameObject* made = app->Scenes().Instantiate(prAugment, row);
        Image* image = made ? UIStarholdForgewrightCustomizationGauge::PointImage(*made) : nullptr;
        if (image) image->SetColor(evaluate && !canPlug ? kRed : kCyan);
    }
}

void UIStarholdCustomizationSlot::HideAugments()
{
    if (GameObject* row = ContainerAugments()) row->SetActive(false);
}

void UIStarholdCustomizationSlot::OnBeganDrag(UIEquipment* item)
{
    if (UIStarhold::IsLocked() || !item || !item->IsForSlot(slot)) return;
    isListeningToItem = true;
    Image* rollover = Part(imgRollover);
    Show(rollover, true);
    auto* window = GetGameObject()->GetComponentInParent<UIStarholdWindowCustomization>(true);
    canPlug = window && window->CanPlug(item, this, true);
    if (rollover) {
        Color color = canPlug ? kCyan : kRed;
        color.a = rollover->GetColor().a;
        rollover->SetColor(color);
    }
}

void UIStarholdCustomizationSlot::OnUIEquipmentDrag(UIEquipment* item)
{
    if (UIStarhold::IsLocked() || !isListeningToItem || !item) return;
    Image* rollover = Part(imgRollover);
    if (!rollover) return;
    const glm::vec3 here = GetGameObject()->GetTransform().Position();
    const glm::vec3 there = item->GetGameObject()->GetTransform().Position();
    const float distance = glm::distance(glm::vec2(here), glm::vec2(there));
    const float t = std::clamp(distance / kFarDistance, 0.0f, 1.0f);
    rollover->SetAlpha(kNearAlpha + (kFarAlpha - kNearAlpha) * t);
}

void UIStarholdCustomizationSlot::OnUIEquipmentEndDrag(UIEquipment*)
{
    isListeningToItem = false;
    Show(Part(imgRollover), false);
    SetStateDefault(true);
}

void UIStarholdCustomizationSlot::OnPointerEnter(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    FmodExtensions::SafePlayOneShot(GetGameObject(), kRolloverEvent);
    GameObject* dragged = eventData.dragging ? eventData.pointerDrag.Get() : nullptr;
    if (!dragged) {
        if (Image* rollover = Part(imgRollover)) {
            rollover->GetGameObject()->SetActive(true);
            rollover->SetColor(Color{kCyan.r, kCyan.g, kCyan.b, kRolloverIdleAlpha});
        }
        return;
    }
    if (UiEquipment() || !isListeningToItem) return;
    if (UIEquipment* item = dragged->GetComponent<UIEquipment>()) {
        ShowAugments(*item, true);
        if (canPlug) SetStateAvailable(true, false);
    }
}

void UIStarholdCustomizationSlot::OnPointerExit(Brasswick::Engine::PointerEventData& eventData)
{
    Disarm();
    if (UIStarhold::IsLocked()) return;
    if (!(eventData.dragging && eventData.pointerDrag.Get())) Show(Part(imgRollover), false);
    if (!UiEquipment()) HideAugments();
    SetStateDefault(false);
}

void UIStarholdCustomizationSlot::OnDrop(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked() || !isListeningToItem) return;
    GameObject* dragged = eventData.pointerDrag.Get();
    UIEquipment* item = dragged ? dragged->GetComponent<UIEquipment>() : nullptr;
    if (!item) return;
    if (auto* window = GetGameObject()->GetComponentInParent<UIStarholdWindowCustomization>(true)) {
        window->PlugItemToForgewright(item, this);
    }
}

void UIStarholdCustomizationSlot::OnPointerDown(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    UIEquipment* item = UiEquipment();
    if (!item || PlugCost(*item) == 0 || eventData.dragging) return;
    canUnplug = true;
    if (Image* hold = Part(imgHold)) hold->SetFillAmount(0.0f);
}

void UIStarholdCustomizationSlot::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    Disarm();
    if (eventData.button == Brasswick::Engine::PointerEventData::InputButton::Right) UnplugEquipement();
}

void UIStarholdCustomizationSlot::UnplugEquipement()
{
    if (UIEquipment* item = GetGameObject()->GetComponentInChildren<UIEquipment>(true)) item->Unplug();
}

void UIStarholdCustomizationSlot::Disarm()
{
    canUnplug = false;
    currentHold = 0.0f;
    if (Image* hold = Part(imgHold)) hold->SetFillAmount(0.0f);
}

void UIStarholdCustomizationSlot::Update()
{
    Image* hold = Part(imgHold);
    if (!hold) return;
    if (!UiEquipment() || !canUnplug) {
        currentHold = 0.0f;
        return;
    }
    currentHold += Brasswick::Engine::Time::DeltaTime();
    hold->SetFillAmount(timeToHold > 0.0f ? std::min(currentHold / timeToHold, 1.0f) : 1.0f);
    if (currentHold < timeToHold) return;
    UnplugEquipement();
    Disarm();
}

void UIStarholdCustomizationSlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const int kind = fields.GetInt("slot", static_cast<int>(slot));
    if (kind < static_cast<int>(SLOT::NONE) || kind > static_cast<int>(SLOT::BACKPACK_KYRATHI)) {
        fields.Fail("slot", "no slot kind " + std::to_string(kind) + " (0 to 13)");
    }
    slot = static_cast<SLOT>(kind);
    for (auto [name, value] : {std::pair<const char*, std::string*>{"imgBg", &imgBg},
                               {"imgBgLocked", &imgBgLocked},
                               {"imgPart", &imgPart},
                               {"sprPartRef", &sprPartRef},
                               {"itemContainer", &itemContainer},
                               {"imgRollover", &imgRollover},
                               {"imgTop", &imgTop},
                               {"imgRight", &imgRight},
                               {"imgBottom", &imgBottom},
                               {"imgLeft", &imgLeft},
                               {"imgLine", &imgLine},
                               {"fxPlug", &fxPlug},
                               {"imgHold", &imgHold},
                               {"equipmentInfoContainer", &equipmentInfoContainer},
                               {"equipEvent", &equipEvent},
                               {"equipWeaponEvent", &equipWeaponEvent},
                               {"equipObjectEvent", &equipObjectEvent},
                               {"openEvent", &openEvent},
                               {"prAugment", &prAugment},
                               {"containerAugments", &containerAugments}}) {
        *value = fields.GetString(name, *value);
    }
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    timeToHold = fields.GetFloat("timeToHold", timeToHold);
    if (!prAugment.empty()) fields.RequireTemplate("prAugment", prAugment);
}

void UIStarholdCustomizationSlot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    for (auto [name, path] : {std::pair<const char*, const std::string*>{"imgBg", &imgBg},
                              {"imgBgLocked", &imgBgLocked},
                              {"imgPart", &imgPart},
                              {"imgRollover", &imgRollover},
                              {"imgTop", &imgTop},
                              {"imgRight", &imgRight},
                              {"imgBottom", &imgBottom},
                              {"imgLeft", &imgLeft},
                              {"imgLine", &imgLine},
                              {"imgHold", &imgHold}}) {
        ChildPath::Check<Image>(fields, owner, name, *path, "Image");
    }
    for (auto [name, path] : {std::pair<const char*, const std::string*>{"itemContainer", &itemContainer},
                              {"fxPlug", &fxPlug},
                              {"equipmentInfoContainer", &equipmentInfoContainer},
                              {"containerAugments", &containerAugments}}) {
        ChildPath::CheckObject(fields, owner, name, *path);
    }
}

} // namespace Cindral::Hub
