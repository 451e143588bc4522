/*
 * Draws one unit into the parts of a template and passes clicks on through onClick. The parts are
 * named by child paths, held in an array indexed by PART and resolved again at each use, so no
 * pointer to a child is stored. Set redraws everything and ends by clearing both marks, so
 * SetSelected and SetPlaced must come after it.
 */
#include "ui/mission/UIBattleDeployEntry.h"

#include "entities/INodePlayable.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

namespace {

// The rows must follow the order of PART, which also indexes paths: the third row is the label
// COST_TEXT, the fourth the object COST that is switched on and off.
constexpr ChildPath::Field kFields[UIBattleDeployEntry::PART_COUNT] = {
    ChildPath::Holding<Image>("imgPortrait", "image"), ChildPath::Holding<Label>("txtName", "label"),
    ChildPath::Holding<Label>("txtCost", "label"),     ChildPath::Field{"cost"},
    ChildPath::Holding<Image>("imgSelected", "image"), ChildPath::Holding<Image>("imgPlaced", "image"),
};

} // namespace

void UIBattleDeployEntry::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths.data());
}

void UIBattleDeployEntry::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

GameObject* UIBattleDeployEntry::PartObject(PART part) const
{
    return ChildPath::FindObject(*GetGameObject(), paths[part]);
}

Image* UIBattleDeployEntry::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), paths[PORTRAIT]); }
Label* UIBattleDeployEntry::NameText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }
Label* UIBattleDeployEntry::CostText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[COST_TEXT]); }

void UIBattleDeployEntry::SetShown(PART part, bool shown) const
{
    // A part that cannot be found is skipped, so callers need no test of their own.
    if (GameObject* object = PartObject(part)) object->SetActive(shown);
}

void UIBattleDeployEntry::Set(Entities::INodePlayable* shown, int price)
{
    unit = shown;
    // A price of -2 is stored as 0, so Cost never returns a negative number.
    cost = price > 0 ? price : 0;
    Brasswick::Engine::Sprite* sprite = unit ? unit->GetAvatarNormal() : nullptr;
    if (Image* portrait = Portrait()) {
        // The unit hands out a plain pointer while the image wants shared ownership, so the image
        // gets its own copy.
        portrait->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
        Brasswick::Engine::Material* material = unit ? unit->GetAvatarMaterial() : nullptr;
        portrait->SetMaterialName(material ? material->name : std::string());
    }
    SetShown(PORTRAIT, sprite != nullptr);
    // Without a portrait the unit is told by its name.
    if (Label* name = NameText()) name->SetText(unit ? unit->GetName() : std::string());
    SetShown(NAME, unit && !sprite);
    if (Label* text = CostText()) text->SetText(std::to_string(cost));
    SetShown(COST, cost > 0);
    SetSelected(false);
    SetPlaced(false);
}

void UIBattleDeployEntry::SetSelected(bool value)
{
    // The state is kept apart from the mark's object, so IsSelected stays right in a template
    // without that part.
    selected = value;
    SetShown(SELECTED, value);
}

void UIBattleDeployEntry::SetPlaced(bool value)
{
    placed = value;
    SetShown(PLACED, value);
}

void UIBattleDeployEntry::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (onClick) onClick(this);
}

} // namespace Cindral::Dungeon::UI
