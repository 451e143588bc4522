/*
 * Shows one place of the squad line-up and hands clicks on it back to whoever filled it. Either
 * Populate stores the record with its matching removal function, then ShowUnit lights the
 * portrait, life bar and remove button; Clean takes that view down again. Both paths run
 * Initialize first, so the life bar is looked up or made before it is touched. Remove, reached by
 * a right click or the button, passes the stored record to the removal function that is set. Apart
 * from the cached life bar, child views are looked up at each use, and a missing one is skipped.
 */
#include "hub/UIStarholdWindowDeployUnit.h"

#include "entities/EntityControllableDataBase.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/UILibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Selection is shown by tint alone: Select recolours the imgSelected picture and does not switch
// it on or off.
constexpr Color kNotSelected{0.0f, 0.5f, 1.0f, 1.0f};

void SetShown(GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

Image* UIStarholdWindowDeployUnit::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
Image* UIStarholdWindowDeployUnit::ImgSelected() const { return ChildPath::Find<Image>(*GetGameObject(), imgSelected); }
Image* UIStarholdWindowDeployUnit::Locker() const { return ChildPath::Find<Image>(*GetGameObject(), locker); }
GameObject* UIStarholdWindowDeployUnit::BtnRemove() const { return ChildPath::FindObject(*GetGameObject(), btnRemove); }
// This view has no path field; it is searched for below the place, and callers test for null.
Dungeon::UI::HUDTextInfo* UIStarholdWindowDeployUnit::TextInfo() const
{
    return GetGameObject()->GetComponentInChildren<Dungeon::UI::HUDTextInfo>(true);
}

void UIStarholdWindowDeployUnit::Start()
{
    Component::Start();
    // One listener only, even if Start runs again: a second would call Remove twice for one press.
    if (removeWired) return;
    if (GameObject* button = BtnRemove()) {
        if (auto* plain = button->GetComponent<Brasswick::Engine::Button>()) {
            plain->OnClick().AddListener([this] { Remove(); });
            removeWired = true;
        }
    }
}

// Cheap to repeat: once `life` is set, the search and the build are skipped. While it is null,
// each call tries again, first the scene path, then the library's template.
void UIStarholdWindowDeployUnit::Initialize()
{
    if (!life && !hudEntityLife.empty()) life = ChildPath::Find<Dungeon::UI::HUDEntityLife>(*GetGameObject(), hudEntityLife);
    if (!life) {
        const UILibrary* library = UILibrary::Instance();
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        const std::string prefab = library ? library->PrefabHudEntityLife() : std::string();
        // With no application or no template path nothing is made, and the place works without a
        // life bar.
        GameObject* made = app && !prefab.empty() ? app->Scenes().Instantiate(prefab, GetGameObject()) : nullptr;
        life = made ? made->GetComponent<Dungeon::UI::HUDEntityLife>() : nullptr;
        if (made && !life) {
            Brasswick::Engine::Log::Warning("[UIStarholdWindowDeployUnit] '" + GetGameObject()->Name() +
                                            "': the life bar template '" + prefab + "' gives no HUDEntityLife");
            // Without this, every later Initialize would leave one more useless child under the
            // place.
            GameObject::Destroy(made);
        }
        if (life) {
            // Only a bar made here is moved; one found in the scene keeps the position it was
            // given there.
            if (auto* rect = life->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
                rect->SetAnchoredPosition({0.0f, -2.0f});
            }
        }
    }
    if (Dungeon::UI::HUDTextInfo* info = TextInfo()) info->Initialize();
}

// The common end of both Populate overloads. It switches the portrait, bar and remove button back
// on because Clean, which runs before a place is reused, switched them off.
void UIStarholdWindowDeployUnit::ShowUnit(const std::string& sprite, const std::string& material, int health,
                                          int healthMax, int armorPhysical, int armorEnergetic)
{
    if (Image* image = Portrait()) {
        image->GetGameObject()->SetActive(true);
        image->SetSpriteByName(sprite);
        image->SetMaterialName(material);
    }
    if (Dungeon::UI::HUDEntityLife* bar = life.Get()) {
        bar->Show();
        bar->Reveal();
        bar->SetHealth(health, healthMax, false);
        bar->SetArmorPhysical(armorPhysical);
        bar->SetArmorEnergetic(armorEnergetic);
    }
    SetShown(BtnRemove(), true);
}

void UIStarholdWindowDeployUnit::Populate(std::shared_ptr<EntityData> record, OnSelectedCallback selected,
                                          std::function<void(const std::shared_ptr<EntityData>&)> removed)
{
    Initialize();
    entityData = std::move(record);
    if (selected) OnSelected.Add(selected);
    onRemove = std::move(removed);
    // Clearing the other overload's function keeps at most one of the two set, so Remove cannot
    // report the unit twice.
    onRemoveForgewright = nullptr;
    const auto definition = entityData ? entityData->baseData : nullptr;
    // The record is already stored here, but the view stays as it was, which is why a reused place
    // is cleaned first.
    if (!definition) return;
    const auto& stats = definition->life;
    // A troop is drawn at full health: hpMax goes in as both values, so 30 gives 30 of 30.
    ShowUnit(definition->sprAvatar, definition->matAvatar, stats.hpMax, stats.hpMax, stats.armorPhysicalMax,
             stats.armorEnergeticMax);
}

void UIStarholdWindowDeployUnit::Populate(std::shared_ptr<ForgewrightData> record, OnSelectedCallback selected,
                                          std::function<void(const std::shared_ptr<ForgewrightData>&)> removed)
{
    Initialize();
    // Kept through the base type, so both kinds share one field; Remove casts it back to a
    // commander.
    entityData = record;
    if (selected) OnSelected.Add(selected);
    onRemove = nullptr;
    onRemoveForgewright = std::move(removed);
    if (!record) return;
    const std::shared_ptr<ForgewrightInfo> info = record->GetInfo();
    const auto definition = record->baseData;
    const int hpMax = definition ? definition->life.hpMax : 0;
    // Unlike a troop, a commander shows its current life, for example 12 of 40. Missing info gives
    // empty picture names, and a missing definition gives 0 for the maxima.
    ShowUnit(info ? info->avatarEnabled : std::string(), info ? info->matAvatar : std::string(), record->GetLife(), hpMax,
             definition ? definition->life.armorPhysicalMax : 0, definition ? definition->life.armorEnergeticMax : 0);
}

// Initialize comes first so that a bar made on this very call is hidden too.
void UIStarholdWindowDeployUnit::Clean()
{
    Initialize();
    entityData = nullptr;
    if (Image* image = Portrait()) image->GetGameObject()->SetActive(false);
    if (Dungeon::UI::HUDEntityLife* bar = life.Get()) bar->Hide();
    SetShown(BtnRemove(), false);
}

void UIStarholdWindowDeployUnit::Lock()
{
    if (Image* image = Locker()) image->GetGameObject()->SetActive(true);
    // A locked place offers no removal. Unlock does not bring the button back; ShowUnit does, when
    // a unit is put in.
    SetShown(BtnRemove(), false);
}

void UIStarholdWindowDeployUnit::Unlock()
{
    if (Image* image = Locker()) image->GetGameObject()->SetActive(false);
}

void UIStarholdWindowDeployUnit::Remove()
{
    // Copies: the callbacks rebuild the line-up, this place included.
    const std::shared_ptr<EntityData> record = entityData;
    const auto removeTroop = onRemove;
    const auto removeCommander = onRemoveForgewright;
    if (removeTroop) removeTroop(record);
    if (removeCommander) removeCommander(std::dynamic_pointer_cast<ForgewrightData>(record));
}

bool UIStarholdWindowDeployUnit::Select(const std::shared_ptr<EntityData>& record, bool force)
{
    // GUIDs are compared, not pointers, so two record objects of the same unit match. A null on
    // either side is no match, and then only `force` can select.
    const bool same = record && entityData && record->GetGuid() == entityData->GetGuid();
    const bool selected = same || force;
    if (Image* image = ImgSelected()) image->SetColor(selected ? kWhite : kNotSelected);
    return selected;
}

void UIStarholdWindowDeployUnit::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    using InputButton = Brasswick::Engine::PointerEventData::InputButton;
    if (eventData.button == InputButton::Left) {
        if (OnSelected.Count() > 0) OnSelected.Invoke(entityData);
    } else if (eventData.button == InputButton::Right) {
        Remove();
    }
}

void UIStarholdWindowDeployUnit::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    Dungeon::UI::HUDTextInfo* info = TextInfo();
    // An empty place has no name to show; the line shown here is taken away by OnPointerExit.
    if (!entityData || !info) return;
    info->SetLine1(entityData->GetName(), kWhite);
    info->ShowLine1(-1.0f);
}

void UIStarholdWindowDeployUnit::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (Dungeon::UI::HUDTextInfo* info = TextInfo()) info->ForceHide();
}

void UIStarholdWindowDeployUnit::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    portrait = fields.GetString("portrait", portrait);
    imgSelected = fields.GetString("imgSelected", imgSelected);
    locker = fields.GetString("locker", locker);
    btnRemove = fields.GetString("btnRemove", btnRemove);
    hudEntityLife = fields.GetString("hudEntityLife", hudEntityLife);
}

void UIStarholdWindowDeployUnit::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<Image>(fields, owner, "imgSelected", imgSelected, "Image");
    ChildPath::Check<Image>(fields, owner, "locker", locker, "Image");
    // Only the object is checked here; Start wires nothing when it carries no Button.
    ChildPath::CheckObject(fields, owner, "btnRemove", btnRemove);
    ChildPath::Check<Dungeon::UI::HUDEntityLife>(fields, owner, "hudEntityLife", hudEntityLife, "HUDEntityLife");
}

} // namespace Cindral::Hub
