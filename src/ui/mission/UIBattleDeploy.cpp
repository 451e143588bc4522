#include "ui/mission/UIBattleDeploy.h"

#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/NodeUtils.h"
#include "entities/INodeControllableExtension.h"
#include "entities/INodePlayable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIBattleDeployEntry.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBattleDeploy::UIBattleDeploy() = default;
UIBattleDeploy::~UIBattleDeploy() = default;

void UIBattleDeploy::LoadFields(const FieldReader& fields)
{
    prefabEntry = fields.GetString("prefabEntry", prefabEntry);
    containerPath = fields.GetString("container", containerPath);
    btnStartPath = fields.GetString("btnStart", btnStartPath);
    btnDeletePath = fields.GetString("btnDelete", btnDeletePath);
    entryWidth = fields.GetFloat("entryWidth", entryWidth);
    entrySpacing = fields.GetFloat("entrySpacing", entrySpacing);
}

void UIBattleDeploy::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "container", containerPath);
    ChildPath::Check<Button>(fields, owner, "btnStart", btnStartPath, "button");
    ChildPath::Check<Button>(fields, owner, "btnDelete", btnDeletePath, "button");
}

Button* UIBattleDeploy::StartButton() const { return ChildPath::Find<Button>(*GetGameObject(), btnStartPath); }
Button* UIBattleDeploy::DeleteButton() const { return ChildPath::Find<Button>(*GetGameObject(), btnDeletePath); }

void UIBattleDeploy::Initialize()
{
    if (hooked) return;
    hooked = true;
    if (Button* start = StartButton()) start->OnClick().AddListener([this] { PressStart(); });
    if (Button* remove = DeleteButton()) remove->OnClick().AddListener([this] { PressDelete(); });
}

void UIBattleDeploy::Hide()
{
    GetGameObject()->SetActive(false);
    HideDeleteButton();
}

void UIBattleDeploy::Show(bool preview)
{
    forPreview = preview;
    GetGameObject()->SetActive(true);
    if (Button* start = StartButton()) start->GetGameObject()->SetActive(!preview);
    if (preview) HideDeleteButton();
}

std::vector<Entities::INodePlayable*> UIBattleDeploy::Order(const std::vector<Entities::INodePlayable*>& offered)
{
    std::vector<Entities::INodePlayable*> commanders;
    std::vector<Entities::EntityDataBase::TYPE> kinds;
    std::vector<std::vector<Entities::INodePlayable*>> groups;
    for (Entities::INodePlayable* unit : offered) {
        if (!unit) continue;
        if (Entities::INodeExtensions::IsForgewright(unit)) {
            commanders.push_back(unit);
            continue;
        }
        const Entities::IEntity* entity = unit->GetEntity();
        const auto kind = entity ? entity->GetEntityType() : Entities::EntityDataBase::TYPE::NONE;
        const auto at = std::find(kinds.begin(), kinds.end(), kind);
        if (at == kinds.end()) {
            kinds.push_back(kind);
            groups.push_back({unit});
        } else {
            groups[static_cast<std::size_t>(at - kinds.begin())].push_back(unit);
        }
    }
    for (const auto& group : groups) commanders.insert(commanders.end(), group.begin(), group.end());
    return commanders;
}

void UIBattleDeploy::ClearEntries()
{
    for (const auto& entry : entries) {
        if (UIBattleDeployEntry* live = entry.Get()) GameObject::Destroy(live->GetGameObject());
    }
    entries.clear();
}

void UIBattleDeploy::Refresh(std::vector<Entities::INodePlayable*> offered, UnitHandler select, UnitHandler remove,
                             StartHandler start, bool /*forReinforcement*/, bool freeDeployment)
{
    units = Order(offered);
    onSelect = std::move(select);
    onRemove = std::move(remove);
    onStart = std::move(start);
    selected = nullptr;
    started = false;
    firstSelected = units.empty() ? nullptr : units.front();
    HideDeleteButton();
    ClearEntries();

    const std::string name = GetGameObject()->Name();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerPath);
    Application* app = Application::Current();
    if (units.empty()) return;
    if (!container || prefabEntry.empty() || !app) {
        Log::Warning("[UIBattleDeploy] '" + name + "': no container or no prefabEntry; the bar shows no unit");
        return;
    }
    float x = 0.0f;
    for (Entities::INodePlayable* unit : units) {
        std::string error;
        GameObject* made = app->Scenes().Instantiate(prefabEntry, container, &error);
        UIBattleDeployEntry* entry = made ? made->GetComponent<UIBattleDeployEntry>() : nullptr;
        if (!entry) {
            Log::Warning("[UIBattleDeploy] '" + name + "': the prefabEntry \"" + prefabEntry +
                         "\" gives no UIBattleDeployEntry" + (error.empty() ? "" : " (" + error + ")"));
            if (made) GameObject::Destroy(made);
            return;
        }
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        x += entryWidth + entrySpacing;
        entry->Set(unit, freeDeployment ? 0 : Entities::INodeControllableExtension::GetDeploymentCognitionCost(unit));
        entry->onClick = [this](UIBattleDeployEntry* clicked) { Clicked(clicked); };
        entries.emplace_back(entry);
    }
}

std::vector<UIBattleDeployEntry*> UIBattleDeploy::GetEntries() const
{
    std::vector<UIBattleDeployEntry*> live;
    for (const auto& entry : entries) {
        if (UIBattleDeployEntry* found = entry.Get()) live.push_back(found);
    }
    return live;
}

UIBattleDeployEntry* UIBattleDeploy::EntryOf(const Entities::INodePlayable* unit) const
{
    if (!unit) return nullptr;
    for (UIBattleDeployEntry* entry : GetEntries()) {
        if (entry->Unit() == unit) return entry;
    }
    return nullptr;
}

void UIBattleDeploy::Clicked(UIBattleDeployEntry* entry)
{
    if (entry && entry->Unit() && onSelect) onSelect(entry->Unit());
}

void UIBattleDeploy::SelectFirst()
{
    if (firstSelected && onSelect) onSelect(firstSelected);
}

void UIBattleDeploy::OnUnitSelected(Entities::INodePlayable* unit)
{
    selected = EntryOf(unit) ? unit : nullptr;
    for (UIBattleDeployEntry* entry : GetEntries()) entry->SetSelected(entry->Unit() == selected);
}

void UIBattleDeploy::Spawn(Entities::INodePlayable* unit)
{
    if (UIBattleDeployEntry* entry = EntryOf(unit)) entry->SetPlaced(true);
}

void UIBattleDeploy::Remove(Entities::INodePlayable* unit)
{
    if (UIBattleDeployEntry* entry = EntryOf(unit)) entry->SetPlaced(false);
}

void UIBattleDeploy::ShowDeleteButton()
{
    if (forPreview) return;
    if (Button* remove = DeleteButton()) remove->GetGameObject()->SetActive(true);
}

void UIBattleDeploy::HideDeleteButton()
{
    if (Button* remove = DeleteButton()) remove->GetGameObject()->SetActive(false);
}

void UIBattleDeploy::PressStart()
{
    // A second press (a double click) must not start the battle twice.
    if (started) return;
    started = true;
    if (onStart) onStart();
    InputEvents::OnBtnValidateSpawn.Dispatch();
}

void UIBattleDeploy::PressDelete()
{
    if (selected && onRemove) onRemove(selected);
    InputEvents::OnBtnDeleteDeployTroop.Dispatch();
}

} // namespace Cindral::Dungeon::UI
