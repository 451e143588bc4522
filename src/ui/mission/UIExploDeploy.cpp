#include "ui/mission/UIExploDeploy.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIRowTemplate.h"

#include <algorithm>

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
    txtLife = fields.GetString("txtLife", txtLife);
    lifeGauge = fields.GetString("lifeGauge", lifeGauge);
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
        if (!made) return;
        auto* entry = made->GetComponent<UIBattleDeployNodeButton>();
        if (!entry) {
            Log::Warning("[UIExploDeploy] '" + GetGameObject()->Name() + "': the nodeButtonPrefab \"" + nodeButtonPrefab +
                         "\" gives no UIBattleDeployNodeButton");
            GameObject::Destroy(made);
            return;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        x += entryWidth + entrySpacing;
        entry->Populate(unit, nullptr, nullptr, false);
        entry->OnSelected.Add({this, &UIExploDeploy::OnUnitSelected});
        if (Config::SearchAllConstraints::Dead(unit)) {
            entry->Disable();
            if (Image* portrait = entry->Portrait()) portrait->SetColor(kGreyed);
        }
        entries.emplace_back(entry);
        unitObjects.emplace_back(dynamic_cast<Component*>(unit));
        RefreshLife(*entry, true);
    }
}

void UIExploDeploy::RefreshLifes()
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        UIBattleDeployNodeButton* entry = entries[i].Get();
        if (!entry) continue;
        const bool alive = unitObjects[i].Get() != nullptr;
        if (alive) entry->RefreshLife();
        RefreshLife(*entry, alive);
    }
}

void UIExploDeploy::RefreshLife(UIBattleDeployNodeButton& entry, bool alive) const
{
    // A unit whose object is gone is not read: its entry shows no life.
    auto* destroyable = alive ? dynamic_cast<Entities::INodeDestroyable*>(entry.Unit()) : nullptr;
    const Entities::EntityLife* life = destroyable ? destroyable->GetLife() : nullptr;
    using TYPE = Entities::EntityLife::TYPE;
    const int value = life ? life->Get(TYPE::HEALTH) : 0;
    const int max = life ? life->GetMax(TYPE::HEALTH) : 0;
    GameObject& row = *entry.GetGameObject();
    if (Label* label = txtLife.empty() ? nullptr : ChildPath::Find<Label>(row, txtLife)) {
        label->SetText(life ? std::to_string(value) + " / " + std::to_string(max) : std::string());
    }
    if (GameObject* gauge = lifeGauge.empty() ? nullptr : ChildPath::FindObject(row, lifeGauge)) {
        const float fill = max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) : 1.0f;
        gauge->GetTransform().SetLocalScale({fill, 1.0f, 1.0f});
    }
}

std::string UIExploDeploy::LifeText(const UIBattleDeployNodeButton& entry) const
{
    const Label* label = txtLife.empty() ? nullptr : ChildPath::Find<Label>(*entry.GetGameObject(), txtLife);
    return label ? std::string(label->Text()) : std::string();
}

float UIExploDeploy::LifeFill(const UIBattleDeployNodeButton& entry) const
{
    const GameObject* gauge = lifeGauge.empty() ? nullptr : ChildPath::FindObject(*entry.GetGameObject(), lifeGauge);
    return gauge ? gauge->GetTransform().LocalScale().x : 1.0f;
}

} // namespace Cindral::Dungeon::UI
