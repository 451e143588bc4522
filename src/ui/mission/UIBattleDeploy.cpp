/*
 * Turns a list of units into a row of buttons and routes their clicks to whoever filled the bar.
 * Refresh orders the units, stores the caller's handlers and instantiates one entry per unit; the
 * entries get lambdas that look the handlers up at click time, so these can be replaced or dropped
 * without touching the row. Entries are held through ObjectRef, and walks over them skip those
 * already gone. Initialize has to run before the start and delete buttons react. Selection and
 * placement come back through OnUnitSelected, Spawn and Remove, which only change how the row
 * looks and which unit the delete button acts on.
 */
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
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIBattleDeployNodeButton.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBattleDeploy::UIBattleDeploy() = default;
UIBattleDeploy::~UIBattleDeploy() = default;

void UIBattleDeploy::LoadFields(const FieldReader& fields)
{
    // Each member's present value is also the fallback, so a field absent from the content keeps
    // its default, such as 96 for entryWidth.
    prefabEntry = fields.GetString("prefabEntry", prefabEntry);
    containerPath = fields.GetString("container", containerPath);
    btnStartPath = fields.GetString("btnStart", btnStartPath);
    btnDeletePath = fields.GetString("btnDelete", btnDeletePath);
    labelButtonDeploy = fields.GetString("labelButtonDeploy", labelButtonDeploy);
    entryWidth = fields.GetFloat("entryWidth", entryWidth);
    entrySpacing = fields.GetFloat("entrySpacing", entrySpacing);
}

void UIBattleDeploy::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "container", containerPath);
    ChildPath::Check<Button>(fields, owner, "btnStart", btnStartPath, "button");
    ChildPath::Check<Button>(fields, owner, "btnDelete", btnDeletePath, "button");
    ChildPath::Check<Label>(fields, owner, "labelButtonDeploy", labelButtonDeploy, "label");
}

Button* UIBattleDeploy::StartButton() const { return ChildPath::Find<Button>(*GetGameObject(), btnStartPath); }
Button* UIBattleDeploy::DeleteButton() const { return ChildPath::Find<Button>(*GetGameObject(), btnDeletePath); }

void UIBattleDeploy::Initialize()
{
    // The row's handlers belong to the task of the last filling: they go with the row.
    ClearEntries();
    units.clear();
    onSelect = nullptr;
    onRemove = nullptr;
    onStart = nullptr;
    selected = nullptr;
    // Initialize can run again to empty the bar, but a second pair of listeners would make each
    // click count twice.
    if (hooked) return;
    hooked = true;
    if (Button* start = StartButton()) start->OnClick().AddListener([this] { PressStart(); });
    if (Button* remove = DeleteButton()) remove->OnClick().AddListener([this] { PressDelete(); });
}

void UIBattleDeploy::Hide()
{
    GetGameObject()->SetActive(false);
    // Clears the button's own active flag as well, so the next Show does not bring it back along
    // with the bar.
    HideDeleteButton();
}

void UIBattleDeploy::Show(bool preview)
{
    // The preview shows the reserve a reinforcement could bring: nothing to click through.
    if (preview) {
        // With null handlers the entries still draw, but their clicks end in the lambdas' tests.
        // The unit costs stay visible because freeDeployment is false.
        Refresh(Exploration::DungeonManager::GetTroopsNotInBattleNotDead().ToVector(), nullptr, nullptr, nullptr, true,
                false);
    }
    forPreview = preview;
    GetGameObject()->SetActive(true);
    // Refresh has already set this button by whether a start handler exists; Show has the last
    // word and goes by the preview flag alone.
    if (Button* start = StartButton()) start->GetGameObject()->SetActive(!preview);
    if (preview) HideDeleteButton();
}

std::vector<Entities::INodePlayable*> UIBattleDeploy::Order(const std::vector<Entities::INodePlayable*>& offered)
{
    // The vector starts with the commanders and receives the groups at the end, so it doubles as
    // the result. For offered units a1, b1, commander c, a2 (types A and B) it ends as c, a1, a2,
    // b1.
    std::vector<Entities::INodePlayable*> commanders;
    // kinds and groups run in parallel: the index of a type in one is the index of its units in
    // the other. A linear search keeps the order of first appearance, which a sorted map would
    // lose.
    std::vector<Entities::EntityDataBase::TYPE> kinds;
    std::vector<std::vector<Entities::INodePlayable*>> groups;
    for (Entities::INodePlayable* unit : offered) {
        if (!unit) continue;
        if (Entities::INodeExtensions::IsForgewright(unit)) {
            commanders.push_back(unit);
            continue;
        }
        const Entities::IEntity* entity = unit->GetEntity();
        // A unit without an entity is not dropped; it is grouped under NONE.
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
        // An entry's object may have been destroyed elsewhere already; its reference then yields
        // null and is just dropped.
        if (UIBattleDeployNodeButton* live = entry.Get()) GameObject::Destroy(live->GetGameObject());
    }
    entries.clear();
}

void UIBattleDeploy::SetCaption(bool forReinforcement) const
{
    Label* label = labelButtonDeploy.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), labelButtonDeploy);
    if (!label) return;
    const char* term = forReinforcement ? kTermDone : kTermStartBattle;
    // The term is kept for a change of language; the text is written now, shown or not.
    if (auto* localized = label->GetGameObject()->GetComponent<LocalizedText>()) localized->SetTerm(term);
    label->SetText(LocalizationManager::Translate(term));
}

void UIBattleDeploy::Refresh(std::vector<Entities::INodePlayable*> offered, UnitHandler select, UnitHandler remove,
                             StartHandler start, bool forReinforcement, bool freeDeployment)
{
    units = Order(offered);
    onSelect = std::move(select);
    onRemove = std::move(remove);
    onStart = std::move(start);
    // The old selection may name a unit the new row does not hold, so it must not survive into
    // PressDelete.
    selected = nullptr;
    // Arms the start button again for this filling.
    started = false;
    HideDeleteButton();
    ClearEntries();
    if (Button* button = StartButton()) button->GetGameObject()->SetActive(static_cast<bool>(onStart));
    SetCaption(forReinforcement);

    const std::string name = GetGameObject()->Name();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerPath);
    Application* app = Application::Current();
    // An empty list is a valid filling, so it leaves before the setup check and logs no warning.
    if (units.empty()) return;
    if (!container || prefabEntry.empty() || !app) {
        Log::Warning("[UIBattleDeploy] '" + name + "': no container or no prefabEntry; the bar shows no unit");
        return;
    }
    // Left edge of the next entry: with the default width 96 and spacing 8 the entries sit at 0,
    // 104, 208 and so on.
    float x = 0.0f;
    bool firstFound = false;
    for (Entities::INodePlayable* unit : units) {
        std::string error;
        GameObject* made = app->Scenes().Instantiate(prefabEntry, container, &error);
        UIBattleDeployNodeButton* entry = made ? made->GetComponent<UIBattleDeployNodeButton>() : nullptr;
        if (!entry) {
            Log::Warning("[UIBattleDeploy] '" + name + "': the prefabEntry \"" + prefabEntry +
                         "\" gives no UIBattleDeployNodeButton" + (error.empty() ? "" : " (" + error + ")"));
            // The object may exist without the needed component, so it is removed here. The loop
            // then stops, as every entry comes from the same template; those already made stay.
            if (made) GameObject::Destroy(made);
            return;
        }
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        x += entryWidth + entrySpacing;
        // The handlers are read at the click, so a later filling or Initialize releases them.
        entry->Populate(
            unit, [this](Entities::INodePlayable* clicked) { if (onSelect) onSelect(clicked); },
            [this](Entities::INodePlayable* clicked) { if (onRemove) onRemove(clicked); }, freeDeployment);
        // Lets the bar move the frame on a click, in addition to the caller's select handler
        // passed to Populate.
        entry->OnSelected.Add({this, &UIBattleDeploy::OnUnitSelected});
        entries.emplace_back(entry);
        // Dead units keep their place in the row. For dead a, living b, living c, only b is framed
        // and becomes firstSelected. The frame is display only: selected stays null until
        // OnUnitSelected runs.
        if (Config::SearchAllConstraints::Dead(unit)) {
            entry->Disable();
        } else if (!firstFound) {
            firstFound = true;
            firstSelected = unit;
            entry->Select(unit, false);
        }
    }
}

std::vector<UIBattleDeployNodeButton*> UIBattleDeploy::GetEntries() const
{
    std::vector<UIBattleDeployNodeButton*> live;
    for (const auto& entry : entries) {
        if (UIBattleDeployNodeButton* found = entry.Get()) live.push_back(found);
    }
    return live;
}

UIBattleDeployNodeButton* UIBattleDeploy::EntryOf(const Entities::INodePlayable* unit) const
{
    // Null matches no entry, so OnUnitSelected with null clears the selection and every frame.
    if (!unit) return nullptr;
    for (UIBattleDeployNodeButton* entry : GetEntries()) {
        if (entry->Unit() == unit) return entry;
    }
    return nullptr;
}

void UIBattleDeploy::ReleaseHandlers()
{
    // The entries' lambdas capture only the bar and test these members on each click, so emptying
    // them here is enough.
    onSelect = nullptr;
    onRemove = nullptr;
    onStart = nullptr;
}

void UIBattleDeploy::SelectFirst()
{
    // Goes straight to the handler, not through the entry's OnSelected.
    if (firstSelected && onSelect) onSelect(firstSelected);
}

void UIBattleDeploy::OnUnitSelected(Entities::INodePlayable* unit)
{
    // A unit the bar does not hold counts as no selection; the loop below then unframes every
    // entry.
    selected = EntryOf(unit) ? unit : nullptr;
    for (UIBattleDeployNodeButton* entry : GetEntries()) entry->Select(unit, false);
}

void UIBattleDeploy::SetSpawned(Entities::INodePlayable* unit, bool spawned, const char* what)
{
    // The parameter named what serves the warning only; a missing entry is reported and leaves the
    // rest of the row as it was.
    UIBattleDeployNodeButton* entry = EntryOf(unit);
    if (!entry) {
        Log::Warning(std::string("[UIBattleDeploy] ") + what + " of " + Config::NodeName::Of(unit) +
                     ": the bar holds no button for it; nothing changes");
        return;
    }
    entry->SetSpawned(spawned);
}

void UIBattleDeploy::Spawn(Entities::INodePlayable* unit) { SetSpawned(unit, true, "Spawn"); }

void UIBattleDeploy::Remove(Entities::INodePlayable* unit) { SetSpawned(unit, false, "Remove"); }

void UIBattleDeploy::ShowDeleteButton()
{
    // Goes by the last Show: a preview has no placed troop to remove.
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
    // Set before the handler runs: if the handler refills the bar, Refresh resets the flag, and
    // setting it afterwards would block the new filling's start button.
    started = true;
    if (onStart) onStart();
    InputEvents::OnBtnValidateSpawn.Dispatch();
}

void UIBattleDeploy::PressDelete()
{
    // The handler needs a selected unit, but the event goes out either way. The selection is kept,
    // and the entry's look changes only when Remove is called.
    if (selected && onRemove) onRemove(selected);
    InputEvents::OnBtnDeleteDeployTroop.Dispatch();
}

} // namespace Cindral::Dungeon::UI
