/*
 * Shows one unit as a portrait with name, life bars and cost points; a left click goes out through
 * OnSelected, a right click through onRemove. Populate is the entry point: it creates the life
 * bars if needed, then fills every part for the unit. Afterwards SetSpawned, Select and Disable
 * alter the look, and RefreshRemove decides whether the cost shows. Child parts are resolved by
 * path at each use, while the life bars and the image being tinted are held through ObjectRef, as
 * they can be destroyed while still referred to.
 */
#include "ui/mission/UIBattleDeployNodeButton.h"

#include "entities/INodeControllableExtension.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UILibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

namespace {

// PART indexes both this table and paths, so a row added or moved here needs the same change in
// the enum.
constexpr ChildPath::Field kFields[UIBattleDeployNodeButton::PART_COUNT] = {
    ChildPath::Holding<Image>("portrait", "image"),
    ChildPath::Holding<Label>("txtName", "label"),
    ChildPath::Holding<Image>("imgSelected", "image"),
    ChildPath::Holding<Image>("imgDeployed", "image"),
    ChildPath::Field{"costContainerGameObject"},
    ChildPath::Field{"removeContainerGameObject"},
    ChildPath::Field{"containerHudLife"},
};

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPlacedTint{0.5f, 0.5f, 0.5f, 1.0f};

void SetSprite(Image* image, Brasswick::Engine::Sprite* sprite, Brasswick::Engine::Material* material)
{
    if (!image) return;
    // Null is a valid input for both: the image is then left without a sprite, or with an empty
    // material name. A given sprite is copied, since the image takes shared ownership.
    image->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
    image->SetMaterialName(material ? material->name : std::string());
}

GameObject* MainCameraObject()
{
    Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    return camera ? camera->GetGameObject() : nullptr;
}

} // namespace

UIBattleDeployNodeButton::UIBattleDeployNodeButton() = default;
UIBattleDeployNodeButton::~UIBattleDeployNodeButton() = default;

void UIBattleDeployNodeButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths.data());
    prefabCognitionCost = fields.GetString("prefabCognitionCost", prefabCognitionCost);
}

void UIBattleDeployNodeButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

GameObject* UIBattleDeployNodeButton::PartObject(PART part) const
{
    return ChildPath::FindObject(*GetGameObject(), paths[part]);
}

Image* UIBattleDeployNodeButton::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), paths[PORTRAIT]); }
Label* UIBattleDeployNodeButton::NameText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }

HUDTextInfo* UIBattleDeployNodeButton::NameLabel() const
{
    // Found by component type, not by a content path. The result can be null, which each caller
    // tests.
    return GetGameObject()->GetComponentInChildren<HUDTextInfo>(true);
}

void UIBattleDeployNodeButton::SetShown(PART part, bool shown) const
{
    if (GameObject* object = PartObject(part)) object->SetActive(shown);
}

bool UIBattleDeployNodeButton::IsSelected() const
{
    // The frame's own flag is the only record of the selection. ActiveSelf keeps it readable while
    // the whole bar is hidden; without a frame the answer is false.
    const GameObject* frame = PartObject(SELECTED);
    return frame && frame->ActiveSelf();
}

int UIBattleDeployNodeButton::CostPoints() const
{
    const GameObject* holder = PartObject(COST);
    int points = 0;
    for (std::size_t i = 0; holder && i < holder->ChildCount(); ++i) {
        // Destroyed children can linger in the holder for a while. After a redraw from 3 points to
        // 2 it may hold five children, of which only the 2 new ones count.
        if (!holder->GetChild(i)->IsDestroyPending()) ++points;
    }
    return points;
}

void UIBattleDeployNodeButton::Initialize()
{
    // Populate calls this every time. The reference is set only at the very end, so a failed
    // attempt is tried again at the next call, and a destroyed life bar is made anew.
    if (hudEntityLife) return;
    GameObject* holder = PartObject(HUD_LIFE);
    // A template without a place for life bars is allowed, hence no warning.
    if (!holder) return;
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Warning("[UIBattleDeployNodeButton] '" + GetGameObject()->Name() +
                                        "': no UILibrary; the portrait has no life bars");
        return;
    }
    GameObject* made = library->Instantiate(library->PrefabHudEntityLife(), holder);
    auto* life = made ? made->GetComponent<HUDEntityLife>() : nullptr;
    if (!life) {
        if (made) {
            Brasswick::Engine::Log::Warning("[UIBattleDeployNodeButton] '" + GetGameObject()->Name() +
                                            "': the life bar template has no HUDEntityLife");
            GameObject::Destroy(made);
        }
        return;
    }
    life->Initialize();
    life->disableTween = true;
    if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) rect->SetAnchoredPosition({kLifeX, kLifeY});
    hudEntityLife = ObjectRef<HUDEntityLife>(life);
}

void UIBattleDeployNodeButton::Populate(Entities::INodePlayable* unit, UnitHandler onSelect, UnitHandler remove,
                                        bool free)
{
    // Must come first: RefreshLife below draws into the life bars made here.
    Initialize();
    freeCognition = free;
    nodePlayable = unit;
    Brasswick::Engine::Sprite* sprite = unit ? unit->GetAvatarNormal() : nullptr;
    Brasswick::Engine::Material* material = unit ? unit->GetAvatarMaterial() : nullptr;
    SetSprite(Portrait(), sprite, material);
    // The deployed image carries the same picture as the portrait and stays hidden until
    // SetSpawned shows it.
    SetSprite(ChildPath::Find<Image>(*GetGameObject(), paths[DEPLOYED]), sprite, material);
    SetShown(PORTRAIT, sprite != nullptr);
    // Without a portrait the unit is told by its name.
    if (Label* name = NameText()) name->SetText(unit ? unit->GetName() : std::string());
    SetShown(NAME, unit && !sprite);
    // The select handler joins a list that the bar also subscribes to, while onRemove is a single
    // slot that each call replaces.
    if (onSelect) OnSelected.Add(Brasswick::Delegates::Delegate<Entities::INodePlayable*>(std::move(onSelect)));
    onRemove = std::move(remove);
    SetShown(SELECTED, false);
    SetShown(DEPLOYED, false);
    RefreshLife();
    RefreshCognition();
    // Runs after RefreshCognition, which may have switched the cost holder on; this call then
    // hides it for a commander.
    RefreshRemove();
    SetShown(REMOVE, false);
}

void UIBattleDeployNodeButton::RefreshLife()
{
    HUDEntityLife* life = hudEntityLife.Get();
    // The cast gives null for a null unit as well as for one that is not destroyable, so one test
    // covers both.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(nodePlayable);
    if (!life || !destroyable) return;
    life->Show();
    life->Reveal();
    life->Refresh(destroyable, false);
}

void UIBattleDeployNodeButton::RefreshCognition()
{
    GameObject* holder = PartObject(COST);
    if (!holder) return;
    // Counts down so that the remaining indices stay valid even if a child leaves the list at
    // once; using i - 1 keeps the unsigned counter from wrapping below zero.
    for (std::size_t i = holder->ChildCount(); i > 0; --i) GameObject::Destroy(holder->GetChild(i - 1));
    // The cost is asked for only when there is a unit and deployment is not free.
    const int points = freeCognition || !nodePlayable
                           ? 0
                           : Entities::INodeControllableExtension::GetDeploymentCognitionCost(nodePlayable);
    if (points < 1) {
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || prefabCognitionCost.empty()) return;
    // One object is made per point, so a cost of 3 gives three children. The first failure ends
    // the loop, since the others use the same template.
    for (int i = 0; i < points; ++i) {
        std::string error;
        if (!app->Scenes().Instantiate(prefabCognitionCost, holder, &error)) {
            Brasswick::Engine::Log::Warning("[UIBattleDeployNodeButton] '" + GetGameObject()->Name() +
                                            "': the prefabCognitionCost \"" + prefabCognitionCost + "\" gives nothing (" +
                                            error + ")");
            return;
        }
    }
}

void UIBattleDeployNodeButton::RefreshRemove()
{
    const bool commander = Entities::INodeExtensions::IsForgewright(nodePlayable);
    // The cost matters only while the unit can still be placed: it goes when the unit is spawned
    // and returns when SetSpawned(false) takes it back. A commander never shows one.
    SetShown(COST, !commander && !spawned);
    SetShown(REMOVE, false);
}

void UIBattleDeployNodeButton::SetSpawned(bool value)
{
    spawned = value;
    SetShown(DEPLOYED, value);
    if (Image* portrait = Portrait()) {
        // Placing and removing in quick succession would otherwise leave two tweens pulling the
        // colour towards different targets. SetTarget below is what lets this call find the
        // earlier one.
        Tweens::KillByTarget(portrait);
        // The tween may outlive the image; through the reference the getter then falls back to
        // white and the setter does nothing.
        ObjectRef<Image> ref(portrait);
        Tweens::To<Color>([ref] { return ref ? ref->GetColor() : kWhite; },
                          [ref](const Color& color) {
                              if (Image* alive = ref.Get()) alive->SetColor(color);
                          },
                          value ? kPlacedTint : kWhite, kSpawnTintSeconds)
            ->SetTarget(portrait);
    }
    RefreshRemove();
}

void UIBattleDeployNodeButton::Disable()
{
    Entities::INodePlayable* unit = nodePlayable;
    SetSprite(Portrait(), unit ? unit->GetAvatarDisable() : nullptr, unit ? unit->GetAvatarMaterial() : nullptr);
    // Blocks clicks only; hovering still shows the name. Nothing here clears the flag again, which
    // suits a bar that makes new buttons for each filling.
    disable = true;
}

void UIBattleDeployNodeButton::Remove()
{
    // Only reports the wish: the button's look changes when SetSpawned(false) is called on it.
    if (onRemove) onRemove(nodePlayable);
}

void UIBattleDeployNodeButton::ShowName(Entities::INodePlayable* unit) const
{
    HUDTextInfo* label = NameLabel();
    if (!label || !unit) return;
    label->SetLine1(unit->GetName(), kWhite);
    label->ShowLine1(-1.0f);
}

bool UIBattleDeployNodeButton::Select(Entities::INodePlayable* unit, bool force)
{
    // The bar calls this on every entry with the same unit: for unit b in a row a, b, c, a and c
    // drop their frame and return false, while b is framed and returns true. With force the frame
    // appears whatever unit the button holds.
    if (unit != nodePlayable && !force) {
        if (HUDTextInfo* label = NameLabel()) label->ForceHide();
        SetShown(SELECTED, false);
        return false;
    }
    // White, at the frame's own strength.
    if (Image* frame = ChildPath::Find<Image>(*GetGameObject(), paths[SELECTED])) {
        frame->SetColor({kWhite.r, kWhite.g, kWhite.b, frame->GetColor().a});
    }
    SetShown(SELECTED, true);
    // Uses the unit passed in, which under force can differ from the button's own.
    ShowName(unit);
    return true;
}

void UIBattleDeployNodeButton::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    if (disable) return;
    using Button = Brasswick::Engine::PointerEventData::InputButton;
    if (eventData.button == Button::Left) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(MainCameraObject(), kSoundSelect);
        // The button does not frame itself; the bar, listening here, calls Select on the whole row
        // so that the old frame goes too.
        OnSelected.Invoke(nodePlayable);
    } else if (eventData.button == Button::Right) {
        Remove();
    }
}

void UIBattleDeployNodeButton::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    ShowName(nodePlayable);
}

void UIBattleDeployNodeButton::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // Hides the name whether or not this button is the selected one.
    if (HUDTextInfo* label = NameLabel()) label->ForceHide();
}

void UIBattleDeployNodeButton::OnDisable()
{
    // Hides the name without waiting for a pointer exit, so it does not still stand there when the
    // button is next activated.
    if (HUDTextInfo* label = NameLabel()) label->ForceHide();
}

} // namespace Cindral::Dungeon::UI
