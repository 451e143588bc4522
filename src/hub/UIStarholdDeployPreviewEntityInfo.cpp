/*
 * Shows one unit's name, life and armour, with portrait, level and experience for a commander.
 * Awake builds the life bar from its template and keeps it in lifeInstance; Populate then writes
 * to that bar, and leaves out life and armour if there is none. Child paths sit in one array
 * indexed by the PATH enum and are loaded and checked through a single field table. Populate can
 * run again with another unit, as each branch sets what the other one changed.
 */
#include "hub/UIStarholdDeployPreviewEntityInfo.h"

#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/UIStarholdDeployWidgets.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDEntityLife.h"

#include <string>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

namespace {

// The order must match the PATH enum, because table and paths array are paired by position: the
// fourth entry, "lifeContainer", fills paths[3], which is LIFE_CONTAINER. Entries in bare braces
// name plain objects with no widget type to check.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<Image>("portrait", "Image"),
    ChildPath::Holding<Label>("entityName", "Label"),
    {"portraitContainer"},
    {"lifeContainer"},
    ChildPath::Holding<Label>("levelText", "Label"),
    ChildPath::Holding<Label>("experienceText", "Label"),
    ChildPath::Holding<Image>("experienceBar", "Image"),
};

} // namespace

// Looked up from the stored path at each call; a null result means that the widget is skipped in
// Populate.
Image* UIStarholdDeployPreviewEntityInfo::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), paths[PORTRAIT]); }
Label* UIStarholdDeployPreviewEntityInfo::EntityName() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }
GameObject* UIStarholdDeployPreviewEntityInfo::PortraitContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), paths[PORTRAIT_CONTAINER]);
}
Label* UIStarholdDeployPreviewEntityInfo::LevelText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[LEVEL]); }
Label* UIStarholdDeployPreviewEntityInfo::ExperienceText() const
{
    return ChildPath::Find<Label>(*GetGameObject(), paths[EXPERIENCE]);
}
Image* UIStarholdDeployPreviewEntityInfo::ExperienceBar() const
{
    return ChildPath::Find<Image>(*GetGameObject(), paths[EXPERIENCE_BAR]);
}

void UIStarholdDeployPreviewEntityInfo::Awake()
{
    GameObject* container = ChildPath::FindObject(*GetGameObject(), paths[LIFE_CONTAINER]);
    // Without a life container the bar is placed directly under this object.
    GameObject* made = UIStarholdDeployWidgets::Make(prefabEntityLife, container ? container : GetGameObject(),
                                                     "UIStarholdDeployPreviewEntityInfo", "prefabEntityLife");
    auto* life = made ? made->GetComponent<Dungeon::UI::HUDEntityLife>() : nullptr;
    // A failed template, or one without the life component, leaves lifeInstance unset, and
    // Populate then works without a bar.
    if (!life) return;
    lifeInstance = life;
    life->Reveal();
}

// A null record changes nothing, so the block goes on showing the previous unit.
void UIStarholdDeployPreviewEntityInfo::Populate(std::shared_ptr<EntityData> data)
{
    if (!data) return;
    namespace D = Dungeon::Data;
    // The maxima are read before the branch because commanders and troops both need them, as whole
    // numbers.
    const int hpMax = D::Attribute::ToInt(data->attributes.GetValue<D::AttributeHPMax>());
    const int energy = D::Attribute::ToInt(data->attributes.GetValue<D::AttributeArmorEnergeticMax>());
    const int physical = D::Attribute::ToInt(data->attributes.GetValue<D::AttributeArmorPhysicalMax>());
    Dungeon::UI::HUDEntityLife* life = lifeInstance.Get();

    // The record's runtime type decides the layout: a ForgewrightData is a commander, and
    // everything else is shown as a troop.
    if (auto commander = std::dynamic_pointer_cast<ForgewrightData>(data)) {
        if (Image* portrait = Portrait()) {
            if (std::shared_ptr<ForgewrightInfo> info = commander->GetInfo()) {
                portrait->SetSpriteByName(info->avatarEnabled);
                portrait->SetMaterialName(info->matAvatar);
                // Full alpha has to be restored here, since an earlier commander without info may
                // have left the image transparent.
                portrait->SetColor(Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            } else {
                // No identity to show: no blank square either.
                portrait->SetSprite(nullptr);
                // Alpha 0 makes the image invisible while its object stays active.
                portrait->SetColor(Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
            }
        }
        if (GameObject* container = PortraitContainer()) container->SetActive(true);
        // A commander shows its own current life against the maximum, so 30 of 50 appears as a
        // wounded unit. A troop, in the other branch, is shown at full life, 50 of 50.
        if (life) life->SetHealth(commander->GetLife(), hpMax, false);
        if (Label* level = LevelText()) level->SetText(std::to_string(commander->level));
        if (Label* experience = ExperienceText()) experience->SetText(std::to_string(commander->xp));
        if (Image* bar = ExperienceBar()) bar->SetFillAmount(kCommanderExperienceFill);
    } else {
        // Hides the whole portrait block, so the sprite of an earlier commander need not be
        // cleared.
        if (GameObject* container = PortraitContainer()) container->SetActive(false);
        if (life) life->SetHealth(hpMax, hpMax, false);
        if (Label* level = LevelText()) level->SetText("0");
        if (Label* experience = ExperienceText()) experience->SetText("0");
        if (Image* bar = ExperienceBar()) bar->SetFillAmount(1.0f);
    }
    // Armour is handled alike for both kinds, so it is set once after the branch.
    if (life) {
        life->SetArmorEnergetic(energy);
        life->SetArmorPhysical(physical);
    }
    if (Label* name = EntityName()) name->SetText(data->GetName());
}

void UIStarholdDeployPreviewEntityInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths);
    // Read apart from the table because it names a template and not a child path, which also keeps
    // it out of CheckFieldPaths.
    prefabEntityLife = fields.GetString("prefabEntityLife", prefabEntityLife);
}

void UIStarholdDeployPreviewEntityInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
