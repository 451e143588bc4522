/*
 * Builds a squad out of slots and lets the player change what each one holds. Initialize creates
 * the commander and troop slots from the current team record and fills them. A click on a slot
 * gathers the records on offer and opens the selector; the pick returns through OnSelected into
 * currentSlot, the slot that was clicked. onAddTroop fires as slots are built and after picks and
 * removals, so listeners can react to the squad. The filled slots, read back by GetEntityToDeploy,
 * are the squad itself.
 */
#include "hub/UIStarholdDeployTroopSelect.h"

#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarholdDeployEntitySelector.h"
#include "hub/UIStarholdDeployEntitySlot.h"
#include "hub/UIStarholdDeployWidgets.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarholdTeam.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

// The callback list takes this component when it is built, which is why the constructor is written
// out.
UIStarholdDeployTroopSelect::UIStarholdDeployTroopSelect() : onAddTroop(this) {}

UIStarholdDeployEntitySelector* UIStarholdDeployTroopSelect::Selector() const
{
    return ChildPath::Find<UIStarholdDeployEntitySelector>(*GetGameObject(), selectorPath);
}

// Returns null when the template cannot be made or carries no slot component. The slot goes under
// the named container, or under this object if that is not found.
UIStarholdDeployEntitySlot* UIStarholdDeployTroopSelect::MakeSlot(const std::string& templatePath, const char* field,
                                                                  const std::string& containerPath, bool commander)
{
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerPath);
    GameObject* made = UIStarholdDeployWidgets::Make(templatePath, container ? container : GetGameObject(),
                                                     "UIStarholdDeployTroopSelect", field);
    auto* slot = made ? made->GetComponent<UIStarholdDeployEntitySlot>() : nullptr;
    if (!slot) return nullptr;
    // The commander flag is captured by value, so each slot remembers its kind and routes its
    // clicks to the right handler. The callbacks hold a plain pointer to this component, which
    // must therefore outlive the slots' use of them.
    slot->onClicked = [this, commander](const std::shared_ptr<EntityData>& data, UIStarholdDeployEntitySlot* clicked) {
        if (commander) OnClickForgewright(data, clicked);
        else OnClickTroop(data, clicked);
    };
    slot->onRemoved = [this] { OnRemoved(); };
    return slot;
}

// Rebuilds everything from the team record, so picks made in the slots since the last call are
// dropped.
void UIStarholdDeployTroopSelect::Initialize()
{
    if (UIStarholdDeployEntitySelector* selector = Selector()) selector->GetGameObject()->SetActive(false);
    UIStarholdDeployWidgets::DestroyChildren(ChildPath::FindObject(*GetGameObject(), forgewrightsContainerPath));
    UIStarholdDeployWidgets::DestroyChildren(ChildPath::FindObject(*GetGameObject(), supportsContainerPath));
    // The lists hold raw pointers to slots whose objects were just destroyed, so they and
    // currentSlot must be cleared along with them.
    forgewrightSlots.clear();
    supportSlots.clear();
    currentSlot = nullptr;

    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    // With no team the composer stays empty: the old slots are gone and no new ones are made.
    if (!team) return;
    for (int i = 0; i < team->nbForgewrightSlots; ++i) {
        UIStarholdDeployEntitySlot* slot = MakeSlot(forgewrightSlotPrefab, "forgewrightSlotPrefab", forgewrightsContainerPath, true);
        // The next round would use the same template and container, so one failure ends the loop.
        if (!slot) break;
        // There may be more slots than commanders: with 3 slots and 2 commanders the third stays
        // empty. A null entry also leaves its own slot empty, and later commanders do not move up.
        if (i < static_cast<int>(team->forgewrightsData.size()) && team->forgewrightsData[i]) {
            slot->Populate(team->forgewrightsData[i]);
        }
        onAddTroop.Invoke();
        forgewrightSlots.push_back(slot);
    }
    // Fetched once before the loop, so slot i gets entry i of a single list.
    const std::vector<std::shared_ptr<EntityData>> troops = team->GetBestAvailableTroops();
    for (int i = 0; i < team->nbTroopSlots; ++i) {
        UIStarholdDeployEntitySlot* slot = MakeSlot(entitySlotPrefab, "entitySlotPrefab", supportsContainerPath, false);
        if (!slot) break;
        if (i < static_cast<int>(troops.size()) && troops[i]) slot->Populate(troops[i]);
        onAddTroop.Invoke();
        supportSlots.push_back(slot);
    }
}

// Empty slots are left out and slot order is kept: a commander, an empty slot and another
// commander give two records. A position in the result is therefore not a slot index.
std::vector<std::shared_ptr<EntityData>> UIStarholdDeployTroopSelect::GetForgewrights() const
{
    std::vector<std::shared_ptr<EntityData>> found;
    for (const UIStarholdDeployEntitySlot* slot : forgewrightSlots) {
        if (slot->GetData()) found.push_back(slot->GetData());
    }
    return found;
}

std::vector<std::shared_ptr<EntityData>> UIStarholdDeployTroopSelect::GetEntityToDeploy() const
{
    // Commanders come first, followed by the troops in slot order.
    std::vector<std::shared_ptr<EntityData>> found = GetForgewrights();
    for (const UIStarholdDeployEntitySlot* slot : supportSlots) {
        if (slot->GetData()) found.push_back(slot->GetData());
    }
    return found;
}

// Offers the team's commanders that no slot holds. With A, B and C in the team and A and C
// slotted, only B is offered, even when the click was on A's slot.
void UIStarholdDeployTroopSelect::OnClickForgewright(const std::shared_ptr<EntityData>&, UIStarholdDeployEntitySlot* slot)
{
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    if (!team) return;
    const std::vector<std::shared_ptr<EntityData>> slotted = GetForgewrights();
    std::vector<std::shared_ptr<EntityData>> offered;
    for (const std::shared_ptr<ForgewrightData>& commander : team->forgewrightsData) {
        if (!commander) continue;
        // Compares the objects themselves, so two commanders with equal contents still count as
        // different.
        const bool inSlot = std::any_of(slotted.begin(), slotted.end(),
                                        [&](const std::shared_ptr<EntityData>& held) { return held.get() == commander.get(); });
        if (!inSlot) offered.push_back(commander);
    }
    OpenSelector(offered, slot);
}

void UIStarholdDeployTroopSelect::OnClickTroop(const std::shared_ptr<EntityData>&, UIStarholdDeployEntitySlot* slot)
{
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    if (!team) return;
    // Troops are offered just as the team returns them, without comparing them to what the slots
    // hold.
    OpenSelector(team->GetBestAvailableTroops(), slot);
}

void UIStarholdDeployTroopSelect::OpenSelector(const std::vector<std::shared_ptr<EntityData>>& offered,
                                               UIStarholdDeployEntitySlot* slot)
{
    // Nothing to offer means that no selector opens. Both checks come before currentSlot changes,
    // so a refused click leaves the earlier target in place.
    if (offered.empty()) return;
    UIStarholdDeployEntitySelector* selector = Selector();
    if (!selector) return;
    // Has to be set before the selector opens, because OnSelected finds its target only through
    // this member.
    currentSlot = slot;
    selector->Pop(offered, [this](const std::shared_ptr<EntityData>& picked) { OnSelected(picked); });
}

// Puts the pick into the slot remembered by OpenSelector, then notifies; the notice goes out even
// if no slot is remembered.
void UIStarholdDeployTroopSelect::OnSelected(const std::shared_ptr<EntityData>& data)
{
    if (currentSlot) currentSlot->Populate(data);
    onAddTroop.Invoke();
}

void UIStarholdDeployTroopSelect::OnRemoved() { onAddTroop.Invoke(); }

void UIStarholdDeployTroopSelect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Some field names differ from their members: "selector" fills selectorPath and
    // "supportsSlotContainer" fills supportsContainerPath. CheckFieldPaths has to use these same
    // names.
    selectorPath = fields.GetString("selector", selectorPath);
    entitySlotPrefab = fields.GetString("entitySlotPrefab", entitySlotPrefab);
    forgewrightSlotPrefab = fields.GetString("forgewrightSlotPrefab", forgewrightSlotPrefab);
    forgewrightsContainerPath = fields.GetString("forgewrightsSlotContainer", forgewrightsContainerPath);
    supportsContainerPath = fields.GetString("supportsSlotContainer", supportsContainerPath);
    onAddTroop.Persistent().Load(fields, "onAddTroop");
}

void UIStarholdDeployTroopSelect::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<UIStarholdDeployEntitySelector>(fields, owner, "selector", selectorPath,
                                                     "UIStarholdDeployEntitySelector");
    ChildPath::CheckObject(fields, owner, "forgewrightsSlotContainer", forgewrightsContainerPath);
    ChildPath::CheckObject(fields, owner, "supportsSlotContainer", supportsContainerPath);
    // The authored calls are checked as well as the paths, under the field name they were loaded
    // with.
    onAddTroop.Persistent().CheckTargets(fields, "onAddTroop", owner);
}

} // namespace Cindral::Hub
