/*
 * Binds one unit to a button that shows its portrait, name, selection frame and a life bar made
 * from a library template. Populate does the binding and resets the button; Enable, Disable,
 * Refresh, Select and UnSelect then act only when given the bound unit, so a caller may pass the
 * same unit to several buttons. A click is dispatched through InputEvents unless the button is
 * disabled or its unit is missing.
 */
#include "ui/battle/UIBtnCharacter.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "hub/UILibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/input/InputEvents.h"

#include <memory>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

namespace {

// Parallel to paths, which is indexed by the part constants PORTRAIT, SELECTED and NAME, so the
// entries must keep that order.
constexpr ChildPath::Field kFields[UIBtnCharacter::PART_COUNT] = {
    ChildPath::Holding<Image>("portrait", "image"),
    ChildPath::Holding<Image>("imgSelected", "image"),
    ChildPath::Holding<Label>("txtName", "label"),
};

constexpr Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};
// The frame is recoloured rather than hidden when the selection goes.
constexpr Color kNotSelected{0.0f, 0.5f, 1.0f, 1.0f};
constexpr Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGreyed{0.4f, 0.4f, 0.4f, 1.0f};
constexpr Color kBlank{0.1f, 0.1f, 0.13f, 1.0f};

} // namespace

void UIBtnCharacter::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths.data());
}

void UIBtnCharacter::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

Image* UIBtnCharacter::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), paths[PORTRAIT]); }
Image* UIBtnCharacter::ImgSelected() const { return ChildPath::Find<Image>(*GetGameObject(), paths[SELECTED]); }
Label* UIBtnCharacter::NameText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }

void UIBtnCharacter::ShowPortrait(bool greyed) const
{
    Image* portrait = Portrait();
    Entities::INodePlayable* unit = Unit();
    if (!portrait || !unit) return;
    Brasswick::Engine::Sprite* normal = unit->GetAvatarNormal();
    Brasswick::Engine::Sprite* disabled = unit->GetAvatarDisable();
    // A unit without a disabled avatar keeps its normal one, darkened by kGreyed below.
    Brasswick::Engine::Sprite* sprite = greyed && disabled ? disabled : normal;
    // The image gets its own copy, so it does not share the unit's sprite object.
    portrait->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
    // A greyed portrait keeps the material name it already had; in the normal look a unit without
    // a material clears it.
    if (!greyed) {
        Brasswick::Engine::Material* material = unit->GetAvatarMaterial();
        portrait->SetMaterialName(material ? material->name : std::string());
    }
    // Without a picture the portrait stays dark behind the unit's name.
    portrait->SetColor(!sprite ? kBlank : greyed ? kGreyed : kNormal);
}

void UIBtnCharacter::Initialize()
{
    // Populate calls this each time, so the bar is made once and then reused. After a failure
    // nothing is stored and the next Populate tries again.
    if (hudEntityLife) return;
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Warning("[UIBtnCharacter] '" + GetGameObject()->Name() +
                                        "': no UILibrary for 'prefabHudEntityLife': the portrait has no life bar");
        return;
    }
    Brasswick::Engine::GameObject* made = library->Instantiate(library->PrefabHudEntityLife(), GetGameObject());
    auto* life = made ? made->GetComponent<HUDEntityLife>() : nullptr;
    if (!life) {
        Brasswick::Engine::Log::Warning("[UIBtnCharacter] '" + GetGameObject()->Name() +
                                        "': the UILibrary's 'prefabHudEntityLife' gives no HUDEntityLife");
        // Otherwise each failed try would leave another useless child behind.
        if (made) Brasswick::Engine::GameObject::Destroy(made);
        return;
    }
    if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) {
        // Hung from the portrait's bottom edge.
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        // The pivot is the bar's top middle, so it extends downwards from the anchor.
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({LIFE_X, LIFE_Y});
    }
    life->disableTween = true;
    hudEntityLife = Brasswick::Engine::ObjectRef<HUDEntityLife>(life);
}

void UIBtnCharacter::RefreshLife()
{
    HUDEntityLife* life = hudEntityLife.Get();
    if (!life) return;
    life->Reveal();
    // A null unit and one that is not an INodeDestroyable both give null here, and the bar then
    // receives no numbers.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(Unit());
    const Entities::EntityLife* record = destroyable ? destroyable->GetLife() : nullptr;
    if (!record) return;
    using TYPE = Entities::EntityLife::TYPE;
    life->SetHealth(record->Get(TYPE::HEALTH), record->GetMax(TYPE::HEALTH), false);
    life->SetArmorEnergetic(record->Get(TYPE::ARMOR_ENERGETIC));
    life->SetArmorPhysical(record->Get(TYPE::ARMOR_PHYSICAL));
}

void UIBtnCharacter::Populate(Entities::INodePlayable* unit)
{
    // Bound first: ShowPortrait and RefreshLife read the unit, and UnSelect ignores one that is
    // not bound.
    nodePlayable = unit;
    unitObject = dynamic_cast<Brasswick::Engine::Component*>(unit);
    // Before RefreshLife, which does nothing without the bar.
    Initialize();
    if (Label* name = NameText()) name->SetText(unit ? unit->GetName() : std::string());
    // A disable left by the previous unit must not block clicks on the new one.
    disable = false;
    ShowPortrait(false);
    UnSelect(unit);
    RefreshLife();
}

void UIBtnCharacter::Enable(Entities::INodePlayable* unit)
{
    // The null test matters: on a button bound to nothing, a null unit would equal nodePlayable
    // and pass.
    if (!unit || unit != nodePlayable) return;
    disable = false;
    ShowPortrait(false);
}

void UIBtnCharacter::Disable(Entities::INodePlayable* unit)
{
    if (!unit || unit != nodePlayable) return;
    disable = true;
    ShowPortrait(true);
}

void UIBtnCharacter::Refresh(Entities::INodePlayable* unit)
{
    if (!unit || unit != nodePlayable) return;
    RefreshLife();
}

void UIBtnCharacter::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (disable || !Unit()) return;
    InputEvents::OnBtnNodePlayableClicked.Dispatch(nodePlayable);
}

void UIBtnCharacter::Select(Entities::INodePlayable* unit)
{
    // The disable flag plays no part in selection: a disabled button can still be marked.
    if (!unit || unit != nodePlayable) return;
    selected = true;
    if (Image* frame = ImgSelected()) frame->SetColor(kSelected);
}

void UIBtnCharacter::UnSelect(Entities::INodePlayable* unit)
{
    if (!unit || unit != nodePlayable) return;
    selected = false;
    if (Image* frame = ImgSelected()) frame->SetColor(kNotSelected);
}

} // namespace Cindral::Dungeon::UI
