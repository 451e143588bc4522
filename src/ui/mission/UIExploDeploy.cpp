/*
 * Builds the party bar from a list of units and keeps their life bars up to date. Show destroys
 * the old entries and makes new ones in the order UIBattleDeploy::Order gives, and RefreshLifes
 * later redraws them in place. The lists `entries` and `unitObjects` run in parallel, so they must
 * be filled and cleared together.
 */
#include "ui/mission/UIExploDeploy.h"

#include "entities/INodePlayable.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIRowTemplate.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

constexpr Color kGreyed{0.4f, 0.4f, 0.4f, 1.0f};

} // namespace

UIExploDeploy::UIExploDeploy() = default;
UIExploDeploy::~UIExploDeploy() = default;

void UIExploDeploy::LoadFields(const FieldReader& fields)
{
    nodeButtonPrefab = fields.GetString("nodeButtonPrefab", nodeButtonPrefab);
    nodeContainer = fields.GetString("nodeContainer", nodeContainer);
    entryWidth = fields.GetFloat("entryWidth", entryWidth);
    entrySpacing = fields.GetFloat("entrySpacing", entrySpacing);
}

void UIExploDeploy::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "nodeContainer", nodeContainer);
}

void UIExploDeploy::Initialize() { ClearEntries(); }

void UIExploDeploy::Hide() { GetGameObject()->SetActive(false); }

// The grouping buttons are not offered, so a portrait click has nothing to fold.
void UIExploDeploy::OnUnitSelected(Entities::INodePlayable* /*unit*/) {}

bool UIExploDeploy::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

// Entries whose object is gone are left out, so the result can be shorter than `entries` and its
// positions need not match `unitObjects`. RefreshLifes walks the stored lists for that reason.
std::vector<UIBattleDeployNodeButton*> UIExploDeploy::GetEntries() const
{
    std::vector<UIBattleDeployNodeButton*> live;
    for (const auto& entry : entries) {
        if (UIBattleDeployNodeButton* found = entry.Get()) live.push_back(found);
    }
    return live;
}

void UIExploDeploy::ClearEntries()
{
    for (UIBattleDeployNodeButton* entry : GetEntries()) GameObject::Destroy(entry->GetGameObject());
    entries.clear();
    unitObjects.clear();
}

void UIExploDeploy::Show(const Units* units)
{
    if (!units) return;
    ClearEntries();
    GetGameObject()->SetActive(true);
    GameObject* container = ChildPath::FindObject(*GetGameObject(), nodeContainer);
    float x = 0.0f;
    for (Entities::INodePlayable* unit : UIBattleDeploy::Order(*units)) {
        GameObject* made = MakeRow(*GetGameObject(), nodeButtonPrefab, container);
        // A row that cannot be made ends the loop: the same template would serve the units still
        // to come. Entries already made stay in the bar.
        if (!made) return;
        auto* entry = made->GetComponent<UIBattleDeployNodeButton>();
        if (!entry) {
            Log::Warning("[UIExploDeploy] '" + GetGameObject()->Name() + "': the nodeButtonPrefab \"" + nodeButtonPrefab +
                         "\" gives no UIBattleDeployNodeButton");
            GameObject::Destroy(made);
            return;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        // With the default width of 96 and spacing of 8, the entries stand at x = 0, 104, 208 and
        // so on.
        x += entryWidth + entrySpacing;
        entry->Populate(unit, nullptr, nullptr, false);
        entry->OnSelected.Add({this, &UIExploDeploy::OnUnitSelected});
        // The grey tint is set but never taken back here, which works because each Show starts
        // from newly made entries.
        if (Config::SearchAllConstraints::Dead(unit)) {
            entry->Disable();
            if (Image* portrait = entry->Portrait()) portrait->SetColor(kGreyed);
        }
        // Both lists grow only here, after the last early return, so index i names the same unit
        // in each.
        entries.emplace_back(entry);
        // The reference needs a Component, which the unit's interface type does not give directly.
        // A unit that is not a Component yields an empty reference, and RefreshLifes then skips
        // its entry.
        unitObjects.emplace_back(dynamic_cast<Component*>(unit));
    }
}

void UIExploDeploy::RefreshLifes()
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        UIBattleDeployNodeButton* entry = entries[i].Get();
        if (!entry) continue;
        // A unit whose object is gone is not read: its bars keep their last look.
        if (unitObjects[i].Get()) entry->RefreshLife();
    }
}

} // namespace Cindral::Dungeon::UI
