/*
 * Refresh rebuilds the slot choices from the node, then sets the icon and the button's state; it
 * needs no open popup. A click passes a chain of refusals before the popup is moved under the
 * customization window, over a backdrop held in a static reference that all nodes use. Choosing a
 * slot closes the popup and then raises the event, while cancelling only closes it. The popupOpen
 * flag pairs the input context layer added on opening with one removal, whether through ClosePopup
 * or OnDisable.
 */
#include "hub/UIStarholdSkillTreeEquipment.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourIcon.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTree.h"
#include "hub/StarholdConfig.h"
#include "hub/UIEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UILibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "hub/ForgewrightData.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPanel.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineEquipment.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::UI::UIStateButton;
using EquipmentContext = Contexts::GameContextStarholdCohortCustomizeDisciplineEquipment;

namespace {

// Gives a pointer into the node's own table, so it must not be kept once that table may change.
// Null means either no table or no entry for the slot; an entry with no pieces comes back as an
// empty list, which FirstOf tests for.
const std::vector<std::shared_ptr<Blueprint>>* ListOf(const SkillTreeNodeEquipment& node, SLOT slot)
{
    if (!node.equipments) return nullptr;
    for (const auto& [kind, list] : *node.equipments) {
        if (kind == slot) return &list;
    }
    return nullptr;
}

std::shared_ptr<Blueprint> FirstOf(const SkillTreeNodeEquipment& node, SLOT slot)
{
    const auto* list = ListOf(node, slot);
    return list && !list->empty() ? list->front() : nullptr;
}

// Each missing link, be it blueprint, equipment or icon behaviour, ends in an empty name instead
// of a failure.
std::string IconOf(const std::shared_ptr<Blueprint>& blueprint)
{
    const auto& equipment = blueprint ? blueprint->GetEquipment() : nullptr;
    const auto icons = equipment ? equipment->Get<Dungeon::Data::EquipmentBehaviourIcon>() : nullptr;
    return icons ? icons->icon : std::string();
}

UIStarholdSkillTree* Panel()
{
    UIStarholdWindowCustomization* window = UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    return window ? window->SkillTree() : nullptr;
}

} // namespace

void UIStarholdSkillTreeEquipment::Start()
{
    UIIconButton::Start();
    // The object is kept because opening moves the popup under the window, where the child path
    // from this node no longer finds it.
    if (!popupObject) popupObject = ChildPath::FindObject(*GetGameObject(), popup);
    auto* cancel = popupObject ? ChildPath::Find<Brasswick::Engine::Button>(*popupObject, btnCancel) : nullptr;
    if (!cancel) return;
    // The listener holds a checked reference, not the bare pointer, so a press after this node is
    // gone does nothing.
    ObjectRef<UIStarholdSkillTreeEquipment> self(this);
    cancel->OnClick().AddListener([self] {
        if (self) self->OnPopupClickBtnCancel();
    });
}

void UIStarholdSkillTreeEquipment::Populate(std::shared_ptr<SkillTreeNodeEquipment> node, int remaining)
{
    nodeEquipment = std::move(node);
    Refresh(remaining);
}

void UIStarholdSkillTreeEquipment::Refresh(int remaining)
{
    // Looked up here as well as in Start, so Populate works whichever of the two runs first.
    if (!popupObject) popupObject = ChildPath::FindObject(*GetGameObject(), popup);
    GameObject* holder = PopupContainer();
    if (holder) {
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once: with three children it takes 2, 1, 0. The unsigned index stops at 0
        // without wrapping.
        for (std::size_t index = holder->ChildCount(); index > 0; --index) GameObject::Destroy(holder->GetChild(index - 1));
    }
    // Without a node the old choices are gone, but the icon and button state stay as they were.
    if (!nodeEquipment) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    ObjectRef<UIStarholdSkillTreeEquipment> self(this);
    for (SLOT slot : nodeEquipment->GetAvailableSlots()) {
        GameObject* made = holder && app && !buttonPrefab.empty() ? app->Scenes().Instantiate(buttonPrefab, holder) : nullptr;
        auto* choice = made ? made->GetComponent<Dungeon::UI::UIIconButton>() : nullptr;
        // A missing holder, application or template only means no choices; the icon and state
        // below are still brought up to date.
        if (!choice) continue;
        const std::shared_ptr<Blueprint> first = FirstOf(*nodeEquipment, slot);
        if (Brasswick::Engine::Image* image = choice->icon.AtPathIfAny(*choice)) UIEquipment::ShowIcon(image, IconOf(first));
        choice->OnPressed.Add([self, slot] {
            if (self) self->Choose(slot);
        });
        ObjectRef<GameObject> at(made);
        // The lambda's copy of `first` keeps the blueprint alive as long as the choice can be
        // hovered. The choice itself is held by reference, since the tip is created under it and
        // it may have been destroyed by a later Refresh.
        choice->OnEnter.Add([self, at, first](UIStateButton::STATE) {
            const UILibrary* library = UILibrary::Instance();
            if (!self || !at || !library || !first) return;
            // Removing the previous tip first leaves at most one per node, even if an enter
            // arrives without the exit before it.
            if (self->equipmentInfos) GameObject::Destroy(self->equipmentInfos->GetGameObject());
            GameObject* tip = library->Instantiate(library->PrEquipmentInfos(), at.Get());
            auto* infos = tip ? tip->GetComponent<UIEquipmentInfos>() : nullptr;
            if (!infos) return;
            infos->Init(&at->GetTransform());
            infos->Show(first->GetEquipment(), true);
            self->equipmentInfos = infos;
        });
        choice->OnExit.Add([self] {
            if (self && self->equipmentInfos) GameObject::Destroy(self->equipmentInfos->GetGameObject());
        });
        selectable = made;
    }
    if (Brasswick::Engine::Image* image = icon.AtPathIfAny(*this)) {
        if (nodeEquipment->IsSlotChosen()) {
            UIEquipment::ShowIcon(image, IconOf(nodeEquipment->GetCurrentEquipment()));
            image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        } else {
            // Until a slot is chosen the default sprite is tinted black; the white in the other
            // branch is what undoes that tint after a choice.
            image->SetSpriteByName(defaultIcon);
            image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        }
    }
    // A highlight forced by an earlier Refresh is dropped first, so the cases below decide the
    // look afresh.
    ReleaseHighlight();
    // Under discipline 2 the node is disabled whatever `remaining` says, and a full node still
    // gets its highlight.
    if (UIStarholdSkillTree::Discipline() == 2) {
        Disable();
        if (nodeEquipment->IsFull()) ForceHighlight();
        return;
    }
    // Full wins over everything else. Otherwise an unlocked node with remaining 1 is enabled,
    // while remaining 0 or a locked node leaves it disabled.
    if (nodeEquipment->IsFull()) {
        ForceHighlight();
    } else if (remaining > 0 && nodeEquipment->unlocked) {
        SetState(STATE::NORMAL);
        Enable();
    } else {
        Disable();
    }
}

void UIStarholdSkillTreeEquipment::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    // These refusals are silent, whereas those further down tell the player through the panel.
    // Their order picks the message: a node that cannot be unlocked is reported before a level
    // that cannot be paid for or reached.
    if (!nodeEquipment || GetState() == STATE::DISABLE || !nodeEquipment->unlocked || nodeEquipment->IsSlotChosen()) return;
    UIStarholdSkillTree* panel = Panel();
    if (!panel || !panel->Tree() || !panel->Commander()) return;
    if (UIStarholdSkillTree::Discipline() == 2) return panel->LevelUpForbiddenRandom();
    if (!panel->Tree()->GetData()->CanBeUnlocked(*nodeEquipment)) return panel->LevelUpForbiddenCantUnlock();
    if (!StarholdConfig::CanLevelUp(*panel->Commander())) return panel->LevelUpForbiddenNoctrine();
    UIStarholdWindowCustomization* window = UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    if (!window || !popupObject) return;
    ShowBackdrop(*window->GetGameObject());
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), UIStarholdSkillTree::kSoundOpen);
    // The backdrop was attached to the window just before, so the popup joins after it; the
    // anchored position is then zeroed because its old offset was relative to this node.
    popupObject->SetParent(window->GetGameObject(), false);
    if (auto* rect = popupObject->GetComponent<Brasswick::Engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* shown = popupObject->GetComponent<Dungeon::UI::UIPanel>()) shown->Open();
    popupOpen = true;
    if (GameContextSystem::Instance()) GameContextSystem::AddLayer(EquipmentContext::Instance(), GameContextSystem::INDEX::MAIN);
    ObjectRef<UIStarholdSkillTreeEquipment> self(this);
    // Focus is set after a delay of 1, by which time the node or the choice may be gone, hence
    // both checks.
    Brasswick::Utils::TimeManager::Delay(1, [self] {
        if (self && self->selectable) Dungeon::UI::ControllerManager::SetSelectedObject(self->selectable.Get());
    });
}

void UIStarholdSkillTreeEquipment::ShowBackdrop(GameObject& window)
{
    // A backdrop left hidden by any node is reused and moved to the given window. It is built anew
    // only when the reference is empty, as after OnDisable has destroyed it.
    if (GameObject* made = bgPopup.Get()) {
        made->SetParent(&window, false);
        made->SetActive(true);
        return;
    }
    GameObject* made = window.CreateChild("BG");
    made->SetLayer(Brasswick::Engine::Physics::NameToLayer("UI"));
    auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>();
    if (!rect) rect = made->AddComponent<Brasswick::Engine::RectTransform>();
    made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Anchors at opposite corners with a zero size delta stretch the rectangle to its parent: in a
    // window of 1920 by 1080 it measures exactly that, and it follows later resizes.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    auto* image = made->AddComponent<Brasswick::Engine::Image>();
    image->SetColor({0.0f, 0.0f, 0.0f, kBackdropAlpha});
    auto* canvas = made->AddComponent<Brasswick::Engine::Canvas>();
    // With sorting overridden, the backdrop is placed by its layer and order 30, not by its
    // position in the hierarchy.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI Foreground");
    canvas->SetSortingOrder(kBackdropOrder);
    bgPopup = made;
}

void UIStarholdSkillTreeEquipment::Choose(SLOT slot)
{
    // Closing first means the popup is back under its node and its context layer removed before
    // listeners open anything of their own.
    ClosePopup();
    OnChooseSlot.Invoke(nodeEquipment, slot);
}

// Can be called with nothing open, since only the layer removal depends on popupOpen. The backdrop
// is just hidden, so that the next open can reuse it.
void UIStarholdSkillTreeEquipment::ClosePopup()
{
    if (GameObject* backdrop = bgPopup.Get()) backdrop->SetActive(false);
    if (popupObject) {
        popupObject->SetParent(GetGameObject(), false);
        if (auto* shown = popupObject->GetComponent<Dungeon::UI::UIPanel>()) shown->Close();
    }
    if (popupOpen && GameContextSystem::Instance()) GameContextSystem::RemoveLayer(EquipmentContext::Instance(), true);
    popupOpen = false;
}

// Leaving while open destroys the backdrop instead of hiding it, and the popup keeps its present
// parent, which OnDestroy allows for. Clearing the flag stops a later ClosePopup from removing the
// context layer a second time.
void UIStarholdSkillTreeEquipment::OnDisable()
{
    if (popupOpen) {
        if (GameObject* backdrop = bgPopup.Get()) GameObject::Destroy(backdrop);
        bgPopup = nullptr;
        if (popupObject) {
            if (auto* shown = popupObject->GetComponent<Dungeon::UI::UIPanel>()) shown->Close(true);
        }
        if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(EquipmentContext::Instance(), true);
        popupOpen = false;
    }
    UIIconButton::OnDisable();
}

void UIStarholdSkillTreeEquipment::OnDestroy()
{
    // A popup lent to the window goes with its node.
    if (popupObject && popupObject->Parent() != GetGameObject()) GameObject::Destroy(popupObject);
    popupObject = nullptr;
    UIIconButton::OnDestroy();
}

// Once the popup has been lent to the window only the stored pointer reaches it; the path lookup
// serves calls made before Start or Refresh.
Dungeon::UI::UIPanel* UIStarholdSkillTreeEquipment::Popup() const
{
    return popupObject ? popupObject->GetComponent<Dungeon::UI::UIPanel>()
                       : ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), popup);
}

GameObject* UIStarholdSkillTreeEquipment::PopupContainer() const
{
    GameObject* root = popupObject ? popupObject : ChildPath::FindObject(*GetGameObject(), popup);
    if (!root) return nullptr;
    return popupContainer.empty() ? root : ChildPath::FindObject(*root, popupContainer);
}

void UIStarholdSkillTreeEquipment::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIIconButton::LoadFields(fields);
    buttonPrefab = fields.GetString("buttonPrefab", buttonPrefab);
    popup = fields.GetString("popup", popup);
    popupContainer = fields.GetString("popupContainer", popupContainer);
    btnCancel = fields.GetString("btnCancel", btnCancel);
    defaultIcon = fields.GetString("defaultIcon", defaultIcon);
    // The template is demanded only when one is named; with an empty name Refresh makes no
    // choices.
    if (!buttonPrefab.empty()) fields.RequireTemplate("buttonPrefab", buttonPrefab);
}

void UIStarholdSkillTreeEquipment::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIIconButton::CheckFieldPaths(fields);
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, *GetGameObject(), "popup", popup, "UIPanel");
}

} // namespace Cindral::Hub
