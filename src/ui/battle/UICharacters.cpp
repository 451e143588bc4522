/*
 * Builds a row of portraits for a squad and passes unit state on to them. SetCharacters destroys
 * and remakes the row; the other calls loop over the portraits still alive and let each one deal
 * with the unit it is given. The portraits are held as ObjectRefs, so one destroyed elsewhere
 * simply drops out.
 */
#include "ui/battle/UICharacters.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/battle/UIBtnCharacter.h"
#include "ui/mission/UIRowTemplate.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UICharacters::UICharacters() = default;
UICharacters::~UICharacters() = default;

void UICharacters::LoadFields(const FieldReader& fields)
{
    prBtnCharacter = fields.GetString("prBtnCharacter", prBtnCharacter);
    prefabContainer = fields.GetString("prefabContainer", prefabContainer);
    slotWidth = fields.GetFloat("slotWidth", slotWidth);
    slotSpacing = fields.GetFloat("slotSpacing", slotSpacing);
}

void UICharacters::CheckFieldPaths(const FieldReader& fields) const
{
    // Only the container is a child path; prBtnCharacter names a template and is first tried when
    // the row is made.
    ChildPath::CheckObject(fields, *GetGameObject(), "prefabContainer", prefabContainer);
}

void UICharacters::Initialize() { Hide(); }

void UICharacters::Show() { GetGameObject()->SetActive(true); }

void UICharacters::Hide() { GetGameObject()->SetActive(false); }

bool UICharacters::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

std::vector<UIBtnCharacter*> UICharacters::Portraits() const
{
    std::vector<UIBtnCharacter*> live;
    for (const auto& portrait : portraits) {
        if (UIBtnCharacter* found = portrait.Get()) live.push_back(found);
    }
    return live;
}

void UICharacters::SetCharacters(const Units* units)
{
    // A null list keeps the present row, whereas an empty list clears it.
    if (!units) return;
    for (UIBtnCharacter* portrait : Portraits()) GameObject::Destroy(portrait->GetGameObject());
    portraits.clear();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), prefabContainer);
    float x = 0.0f;
    for (Entities::INodePlayable* unit : *units) {
        // Skipped before a place is used, so a null unit leaves no gap in the row.
        if (!unit) continue;
        GameObject* made = MakeRow(*GetGameObject(), prBtnCharacter, container);
        // Every unit uses the same template, so a failure ends the loop instead of repeating
        // itself. Portraits already made stay in the row.
        if (!made) return;
        auto* portrait = made->GetComponent<UIBtnCharacter>();
        if (!portrait) {
            Log::Warning("[UICharacters] '" + GetGameObject()->Name() + "': the prBtnCharacter \"" + prBtnCharacter +
                         "\" gives no UIBtnCharacter");
            GameObject::Destroy(made);
            return;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        // With the default 72 and 8 the portraits stand at x 0, 80, 160 and so on.
        x += slotWidth + slotSpacing;
        portrait->Populate(unit);
        portraits.emplace_back(portrait);
    }
}

void UICharacters::Enable(const Units* units)
{
    Show();
    for (UIBtnCharacter* portrait : Portraits()) {
        // Without a list, each portrait is given its own unit and so matches itself. With one,
        // every portrait is offered every unit, so 3 portraits and 2 units make 6 calls; the
        // matching is left to the portrait.
        if (!units) {
            portrait->Enable(portrait->nodePlayable);
            continue;
        }
        for (Entities::INodePlayable* unit : *units) portrait->Enable(unit);
    }
}

void UICharacters::Disable(const Units* units)
{
    // Unlike Enable, this leaves the row's visibility alone.
    for (UIBtnCharacter* portrait : Portraits()) {
        if (!units) {
            portrait->Disable(portrait->nodePlayable);
            continue;
        }
        for (Entities::INodePlayable* unit : *units) portrait->Disable(unit);
    }
}

void UICharacters::Refresh(Entities::INodePlayable* unit)
{
    if (!unit) return;
    for (UIBtnCharacter* portrait : Portraits()) portrait->Refresh(unit);
}

void UICharacters::Select(Entities::INodePlayable* unit)
{
    // A null unit is passed on to the portraits here, where Refresh stops it.
    for (UIBtnCharacter* portrait : Portraits()) portrait->Select(unit);
}

void UICharacters::UnSelect(Entities::INodePlayable* unit)
{
    for (UIBtnCharacter* portrait : Portraits()) portrait->UnSelect(unit);
}

} // namespace Cindral::Dungeon::UI
