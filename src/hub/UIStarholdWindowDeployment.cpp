/*
 * Builds the squad for one mission, keeps it within two budgets and launches the run. Populate
 * fills portraits, troop slots and canticle slots from the current campaign; adding or removing a
 * unit leads to RefreshCost, which redraws the line-up, the cost preview and the launch button.
 * Chosen commanders are held in forgewrightsSelected, while troops are held by their slots.
 * Deployment points limit who fits, and the owned currency pays for the troops. Deploy checks the
 * squad, ExecuteDeploy hides the hub views and may play an intro, and LaunchDeploy takes the
 * payment, stores the run in the campaign and starts it.
 */
#include "hub/UIStarholdWindowDeployment.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/sound/FmodConfig.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployMissionPreview.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdStoryManager.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdTroopInfo.h"
#include "hub/UIStarholdWindowDeployUnit.h"
#include "hub/UIStarholdWindowMission.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/contexts/GameContextStarholdMissionDeployment.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UILoading.h"

#include <algorithm>
#include <typeinfo>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Contexts::GameContextStarholdMissionDeployment;

// Null when there is no save state or it holds no campaign. The pointer is borrowed from the save
// state, so methods fetch it when needed and do not keep it.
Saves::SaveDataStarhold* CurrentStarhold()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

void DestroyChildren(GameObject* parent)
{
    if (!parent) return;
    // Counting down keeps the indexes still to visit valid, whether Destroy takes a child off the
    // list at once or later. Three children are visited as 2, 1, 0, and testing the unsigned index
    // before subtracting keeps it from wrapping.
    for (std::size_t index = parent->ChildCount(); index > 0; --index) {
        if (GameObject* child = parent->GetChild(index - 1)) GameObject::Destroy(child);
    }
}

// One item of the template under the parent, with its component; null, with a warning naming
// the field, when the template gives none.
template <class T>
T* MakeItem(const std::string& templatePath, GameObject* parent, const char* field, const std::string& owner)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Nothing to build from or into gives null without a warning; the warning below is for a
    // template that was tried and gave no usable item.
    if (!app || !parent || templatePath.empty()) return nullptr;
    GameObject* made = app->Scenes().Instantiate(templatePath, parent);
    T* item = made ? made->GetComponent<T>() : nullptr;
    if (!item) {
        Log::Warning("[UIStarholdWindowDeployment] '" + owner + "': '" + field + "' '" + templatePath +
                     "' gives no item");
        // An object lacking the wanted component would otherwise stay under the container as a
        // stray child.
        if (made) GameObject::Destroy(made);
    }
    return item;
}

// Resolves the references and drops those whose object is gone. The result can be shorter than the
// stored list, so an index into one need not fit the other.
template <class T>
std::vector<T*> Live(const std::vector<Brasswick::Engine::ObjectRef<T>>& refs)
{
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (T* item = ref.Get()) live.push_back(item);
    }
    return live;
}

// Counts deployment points, the capacity budget, not the currency a troop costs. A record without
// a definition counts as 0.
int DeploymentCost(const std::shared_ptr<EntityData>& record)
{
    return record && record->baseData ? record->baseData->deploymentCost : 0;
}

} // namespace

std::vector<UIStarholdDeployForgewright*> UIStarholdWindowDeployment::Portraits() const { return Live(portraits); }
std::vector<UIStarholdDeployTroopSlot*> UIStarholdWindowDeployment::TroopSlots() const { return Live(troopSlots); }
std::vector<UIStarholdDeployCanticle*> UIStarholdWindowDeployment::CanticleSlots() const { return Live(canticleSlots); }

// The places are part of the scene and are not built here. RefreshCost fills them in the order
// returned, so that order is the line-up's order. With no container there are no places, and the
// squad is simply not drawn.
std::vector<UIStarholdWindowDeployUnit*> UIStarholdWindowDeployment::Units() const
{
    GameObject* container = ChildPath::FindObject(*GetGameObject(), unitsContainer);
    return container ? container->GetComponentsInChildren<UIStarholdWindowDeployUnit>(true)
                     : std::vector<UIStarholdWindowDeployUnit*>{};
}
UIStarholdDeployMissionPreview* UIStarholdWindowDeployment::MissionPreview() const
{
    return ChildPath::Find<UIStarholdDeployMissionPreview>(*GetGameObject(), missionPreview);
}
Label* UIStarholdWindowDeployment::ErrorMessage() const { return ChildPath::Find<Label>(*GetGameObject(), errorMessage); }
// Uses the same path as ErrorMessage: one object carries both the label and the component that
// shows and hides it.
UIStarholdErrorMessage* UIStarholdWindowDeployment::ErrorLine() const
{
    return ChildPath::Find<UIStarholdErrorMessage>(*GetGameObject(), errorMessage);
}
GameObject* UIStarholdWindowDeployment::MissingForgewrightMessage() const
{
    return ChildPath::FindObject(*GetGameObject(), missingForgewrightMessage);
}
UIStarholdCostHandler* UIStarholdWindowDeployment::TotalCost() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), totalCost);
}
Dungeon::UI::UIStateButton* UIStarholdWindowDeployment::LaunchButton() const
{
    return ChildPath::Find<Dungeon::UI::UIStateButton>(*GetGameObject(), launchButton);
}

Dungeon::UI::UIPanel* UIStarholdWindowDeployment::EntityInfoPanel() const
{
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), entityInfoPanel);
}
// The entityInfo path starts at the panel, not at the window, so without the panel there is no
// view. TroopInfo is resolved the same way.
UIStarholdEntityInfo* UIStarholdWindowDeployment::EntityInfo() const
{
    GameObject* panel = ChildPath::FindObject(*GetGameObject(), entityInfoPanel);
    return panel ? ChildPath::Find<UIStarholdEntityInfo>(*panel, entityInfo) : nullptr;
}
UIStarholdTroopInfo* UIStarholdWindowDeployment::TroopInfo() const
{
    GameObject* panel = ChildPath::FindObject(*GetGameObject(), entityInfoPanel);
    return panel ? ChildPath::Find<UIStarholdTroopInfo>(*panel, troopInfo) : nullptr;
}

UIStarholdDeployCanticleSelectionWindow* UIStarholdWindowDeployment::CanticleSelectionWindow() const
{
    return ChildPath::Find<UIStarholdDeployCanticleSelectionWindow>(*GetGameObject(), canticleSelectionWindow);
}

void UIStarholdWindowDeployment::OnEntityHover(const std::shared_ptr<EntityData>& record)
{
    // Hides both views first, so going straight from a commander to a troop cannot leave the two
    // on show together.
    OnEntityOut();
    if (!record) return;
    if (Dungeon::UI::UIPanel* panel = EntityInfoPanel()) panel->Open(true);
    // The record's run-time class picks the view. A commander whose view is missing shows nothing;
    // it does not fall through to the troop view, because the else belongs to the cast.
    if (auto forgewright = std::dynamic_pointer_cast<ForgewrightData>(record)) {
        if (UIStarholdEntityInfo* view = EntityInfo()) view->Populate(std::move(forgewright));
    } else if (UIStarholdTroopInfo* view = TroopInfo()) {
        view->Populate(record);
    }
}

// Takes down the two views but leaves their panel open; Close is what closes the panel.
void UIStarholdWindowDeployment::OnEntityOut()
{
    if (UIStarholdEntityInfo* view = EntityInfo()) view->Hide();
    if (UIStarholdTroopInfo* view = TroopInfo()) view->Hide();
}

void UIStarholdWindowDeployment::Start()
{
    UIPanel::Start();
    if (UIStarholdErrorMessage* error = ErrorLine()) error->Hide();
    OnEntityOut();
    // Guards against a second handler, which would call Deploy twice for one press.
    if (launchWired) return;
    if (Dungeon::UI::UIStateButton* launch = LaunchButton()) {
        launch->OnPressed.Add([this] { Deploy(); });
        launchWired = true;
    }
}

// Starts a fresh squad for a mission. The mission is stored first because RefreshCost measures
// against its points, and RefreshCost comes last because it counts the slots built before it. A
// null mission gives 0 points: every place is locked and no commander can be added.
void UIStarholdWindowDeployment::Populate(std::shared_ptr<MissionData> data)
{
    // Opens the latch that ExecuteDeploy closes; without this the same window could launch only
    // one mission.
    isDeploying = false;
    missionData = std::move(data);
    forgewrightsSelected.clear();
    // The slot it points to is about to be destroyed by PopulateCanticles.
    canticleAsking = nullptr;
    PopulateForgewrights();
    PopulateTroops();
    PopulateCanticles();
    if (UIStarholdDeployMissionPreview* preview = MissionPreview(); preview && missionData) preview->Populate(*missionData);
    RefreshCost();
}

void UIStarholdWindowDeployment::PopulateForgewrights()
{
    // The references go before the objects they name, so the list holds only portraits from this
    // build.
    portraits.clear();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), forgewrightContainer);
    DestroyChildren(container);
    const Saves::SaveDataStarhold* starhold = CurrentStarhold();
    const auto* team = starhold ? starhold->team.get() : nullptr;
    // The row is built to a fixed length whatever the size of the team, so a team of two still
    // gets all its frames.
    for (int index = 0; index < kForgewrightPortraits; ++index) {
        auto* portrait = MakeItem<UIStarholdDeployForgewright>(prefabForgewright, container, "prefabForgewright",
                                                               GetGameObject()->Name());
        // Stops instead of going on: the next pass would use the same template and container, and
        // would only repeat the warning.
        if (!portrait) return;
        portraits.emplace_back(portrait);
        portrait->window = this;
        portrait->SetGameContext(GameContextStarholdMissionDeployment::Instance());
        // Portraits beyond the team stay blank, framed as not taken.
        if (!team || index >= static_cast<int>(team->forgewrightsData.size()) || !team->forgewrightsData[index]) {
            portrait->Unselect();
            continue;
        }
        portrait->Setup(team->forgewrightsData[index]);
        // The portrait only reports the wish. AddForgewright decides, and calls Select on the
        // portrait when the commander is accepted, so a refused one is not framed.
        portrait->onSelected = [this](UIStarholdDeployForgewright* from, const std::shared_ptr<ForgewrightData>& record) {
            AddForgewright(from, record);
        };
        portrait->onUnselected = [this](const std::shared_ptr<ForgewrightData>& record) { RemoveForgewright(record); };
        portrait->onPointerEnter = [this](const std::shared_ptr<ForgewrightData>& record) { OnEntityHover(record); };
    }
}

void UIStarholdWindowDeployment::PopulateTroops()
{
    troopSlots.clear();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), troopContainer);
    DestroyChildren(container);
    const Saves::SaveDataStarhold* starhold = CurrentStarhold();
    if (!starhold || !starhold->team) return;
    // This pass only logs; it skips nothing and builds nothing. The slots come from the separate
    // list of available troops below.
    for (const auto& blueprint : starhold->team->unlockedTroops) {
        if (blueprint && !blueprint->troop) {
            Log::Warning("[UIStarholdWindowDeployment] '" + GetGameObject()->Name() + "': the unlocked troop kind '" +
                         blueprint->name + "' has no unit definition; it gets no slot");
        }
    }
    for (const auto& record : starhold->team->GetBestAvailableTroops()) {
        auto* slot = MakeItem<UIStarholdDeployTroopSlot>(prefabTroopSlot, container, "prefabTroopSlot",
                                                         GetGameObject()->Name());
        if (!slot) return;
        troopSlots.emplace_back(slot);
        slot->window = this;
        slot->SetGameContext(GameContextStarholdMissionDeployment::Instance());
        // The unit's cost is fixed when the slot is built, while the used capacity and the
        // mission's points are read each time the function is asked.
        const int unitCost = DeploymentCost(record);
        slot->Setup(
            record,
            [this, unitCost] {
                // Tells whether one more unit of this kind fits. With 10 points and 7 used, a cost
                // of 3 fits exactly and a cost of 4 does not. Without a mission nothing fits.
                return missionData && GetDeploymentCapacityUsed() + unitCost <= missionData->GetDeploymentPoints();
            },
            [this] { RefreshCost(); }, nullptr, nullptr);
        slot->onPointerEnter = [this](const std::shared_ptr<EntityData>& shown) { OnEntityHover(shown); };
    }
}

void UIStarholdWindowDeployment::PopulateCanticles()
{
    canticleSlots.clear();
    GameObject* container = ChildPath::FindObject(*GetGameObject(), canticleContainer);
    DestroyChildren(container);
    Saves::SaveDataStarhold* starhold = CurrentStarhold();
    if (!starhold) return;
    const int count = starhold->Settings().Canticle();
    Saves::SaveDataStarholdCanticles* saved = starhold->canticles.get();
    // An empty choice takes the first owned canticles, one at least when any is owned.
    if (saved && saved->preSelected.empty()) {
        // Writes into the campaign's own list, so these defaults become the stored choice and are
        // not just a display. With 2 slots and 3 owned canticles, the first two are taken and the
        // loop stops.
        for (const auto& owned : saved->owneds) {
            if (!owned) continue;
            saved->preSelected.push_back(owned);
            if (static_cast<int>(saved->preSelected.size()) >= count) break;
        }
    }
    for (int index = 0; index < count; ++index) {
        auto* slot = MakeItem<UIStarholdDeployCanticle>(prefabCanticle, container, "prefabCanticle",
                                                        GetGameObject()->Name());
        if (!slot) return;
        canticleSlots.emplace_back(slot);
        // A stored choice shorter than the row leaves the later slots empty. A longer one is cut
        // to the row here, and the surplus is lost at the next save, which is gathered from the
        // slots.
        slot->canticle = saved && index < static_cast<int>(saved->preSelected.size()) ? saved->preSelected[index] : nullptr;
        slot->Refresh();
        // Handlers are attached after the slot has its stored canticle, so filling the row does
        // not write the choice back.
        slot->onClick = [this](UIStarholdDeployCanticle* asking) {
            canticleAsking = asking;
            UIStarholdDeployCanticleSelectionWindow* picker = CanticleSelectionWindow();
            if (!picker) return;
            // The choice arrives later, when a rebuild may have destroyed the slot. The reference
            // then resolves to null and the choice is dropped, where a raw pointer would dangle.
            Brasswick::Engine::ObjectRef<UIStarholdDeployCanticle> slotRef(asking);
            picker->Show(GetSelectedCanticle(), [slotRef](const std::shared_ptr<Canticle>& chosen) {
                if (UIStarholdDeployCanticle* live = slotRef.Get()) live->Select(chosen);
            });
        };
        slot->onRollover = [this](UIStarholdDeployCanticle* over) {
            if (UIStarholdDeployCanticleSelectionWindow* picker = CanticleSelectionWindow()) picker->Preview(over);
        };
        slot->onRollout = [this](UIStarholdDeployCanticle*) {
            if (UIStarholdDeployCanticleSelectionWindow* picker = CanticleSelectionWindow()) picker->UnPreview();
        };
        // One changed slot saves the whole row, since the stored list is replaced and not edited
        // in place.
        slot->onChange = [this] { SaveCanticleSelection(); };
    }
}

std::vector<std::shared_ptr<Canticle>> UIStarholdWindowDeployment::GetSelectedCanticle() const
{
    std::vector<std::shared_ptr<Canticle>> chosen;
    for (const UIStarholdDeployCanticle* slot : CanticleSlots()) {
        // Leaves out empty slots, so positions are not kept: slots holding A, nothing, B give A,
        // B, and the next build shows B in the second slot.
        if (slot->canticle) chosen.push_back(slot->canticle);
    }
    return chosen;
}

// Changes the campaign in memory only; no file is written here. An empty row is stored as an empty
// list, which PopulateCanticles takes as no choice and fills again with the first owned canticles.
void UIStarholdWindowDeployment::SaveCanticleSelection() const
{
    Saves::SaveDataStarhold* starhold = CurrentStarhold();
    if (!starhold || !starhold->canticles) return;
    starhold->canticles->preSelected = GetSelectedCanticle();
}

// Compares pointers, so it finds the same record object and not a copy with equal data. A null is
// never in the squad.
bool UIStarholdWindowDeployment::HasForgewright(const std::shared_ptr<ForgewrightData>& forgewright) const
{
    return forgewright &&
           std::find(forgewrightsSelected.begin(), forgewrightsSelected.end(), forgewright) != forgewrightsSelected.end();
}

// Accepts a commander once, and only if it fits the mission's points. With 8 of 10 used, a cost of
// 2 is taken because the sum may equal the limit, while a cost of 3 is refused. The list is
// updated before RefreshCost, which draws from it.
void UIStarholdWindowDeployment::AddForgewright(UIStarholdDeployForgewright* portrait,
                                                const std::shared_ptr<ForgewrightData>& forgewright)
{
    // Adding a commander twice would count its points twice and give it two places in the line-up.
    if (!forgewright || HasForgewright(forgewright) || !missionData) return;
    // A commander that does not fit is refused without a message.
    if (GetDeploymentCapacityUsed() + DeploymentCost(forgewright) > missionData->GetDeploymentPoints()) return;
    forgewrightsSelected.push_back(forgewright);
    if (portrait) portrait->Select();
    RefreshCost();
}

// The portrait and the list are handled apart, so a commander whose portrait no longer exists
// still leaves the squad. If the record is not in the list, the erase does nothing and the views
// are just redrawn.
void UIStarholdWindowDeployment::RemoveForgewright(const std::shared_ptr<ForgewrightData>& forgewright)
{
    for (UIStarholdDeployForgewright* portrait : Portraits()) {
        if (portrait->data == forgewright) {
            portrait->Unselect();
            break;
        }
    }
    std::erase(forgewrightsSelected, forgewright);
    RefreshCost();
}

// Tests the currency only; the capacity rule is the function given to the slot in PopulateTroops.
// Owning 50 with troops costing 40, a unit of 10 passes and one of 15 does not. A refusal is shown
// to the player, so this is not a silent query.
bool UIStarholdWindowDeployment::CanAddTroop(const UIStarholdDeployTroopSlot& slot)
{
    const auto& definition = slot.entityData ? slot.entityData->baseData : nullptr;
    const int unitCost = definition ? definition->GetMissionDeploymentCost() : 0;
    if (StarholdConfig::ResourceDataOwned() >= GetMissionCost() + unitCost) return true;
    DeployForbidden(kTermCostTooHigh);
    return false;
}

// Takes a localization term, not finished text; it is translated here, at the moment it is shown.
// The glitch plays even when the window has no error line.
void UIStarholdWindowDeployment::DeployForbidden(const std::string& term)
{
    if (UIStarholdErrorMessage* error = ErrorLine()) {
        error->Show(Boot::I2LocalizationManager::TranslateAndFormat(term), kErrorSeconds);
    }
    UIStarhold::Glitch(nullptr);
}

void UIStarholdWindowDeployment::RemoveTroop(const std::shared_ptr<EntityData>& troop)
{
    if (!troop) return;
    const EntityData& removed = *troop;
    for (UIStarholdDeployTroopSlot* slot : TroopSlots()) {
        // Slots are matched by the record's run-time class, not by pointer or GUID. The first
        // match in slot order gives up the unit, and the break keeps it to one slot.
        if (slot->entityData && typeid(*slot->entityData) == typeid(removed)) {
            slot->Remove();
            break;
        }
    }
    // Runs even when no slot matched, so the line-up and the totals are redrawn from what the
    // slots now hold.
    RefreshCost();
}

// Both kinds of unit draw on the same points: commanders by their own cost, troops by the sum each
// slot reports. Two commanders of 3 and a slot using 4 make 10.
int UIStarholdWindowDeployment::GetDeploymentCapacityUsed() const
{
    int used = 0;
    for (const auto& forgewright : forgewrightsSelected) used += DeploymentCost(forgewright);
    for (const UIStarholdDeployTroopSlot* slot : TroopSlots()) used += slot->GetDeploymentCapacityUsed();
    return used;
}

// Commanders add nothing here: only troops are paid for in currency.
int UIStarholdWindowDeployment::GetMissionCost() const
{
    int cost = 0;
    for (const UIStarholdDeployTroopSlot* slot : TroopSlots()) cost += slot->GetMissionCost();
    return cost;
}

// Redraws everything that depends on the squad from the selection itself, so it can be called
// after any change without knowing what changed. It spends nothing; the payment is taken in
// LaunchDeploy.
void UIStarholdWindowDeployment::RefreshCost()
{
    const std::vector<UIStarholdDeployTroopSlot*> slots = TroopSlots();
    // The slots share one capacity, so a unit added or removed elsewhere can change what each of
    // them may still take.
    for (UIStarholdDeployTroopSlot* slot : slots) slot->UpdateState();

    const int points = missionData ? missionData->GetDeploymentPoints() : 0;
    const std::vector<UIStarholdWindowDeployUnit*> places = Units();
    // Every unit takes a place: a capacity beyond the places fills them all and no more.
    if (points > static_cast<int>(places.size()) && !warnedPlaces) {
        // RefreshCost runs on each change of the squad, so the flag keeps this to one warning for
        // each window object.
        warnedPlaces = true;
        Log::Warning("[UIStarholdWindowDeployment] '" + GetGameObject()->Name() + "': the capacity " +
                     std::to_string(points) + " is above the line-up's " + std::to_string(places.size()) +
                     " places; the squad stops at the last place");
    }
    // A place may still be locked or filled from the last refresh, so it is reset before the new
    // state is set. With 6 points and 8 places, the places at index 6 and 7 end up locked.
    for (std::size_t index = 0; index < places.size(); ++index) {
        places[index]->Unlock();
        places[index]->Clean();
        if (static_cast<int>(index) >= points) places[index]->Lock();
    }
    // Shared by both loops, so troops follow the commanders without a gap. A unit takes one place
    // whatever its cost in points.
    std::size_t next = 0;
    for (const auto& forgewright : forgewrightsSelected) {
        if (next >= places.size()) break;
        // The empty delegate matters: places are reused at each refresh, and Populate adds only a
        // set delegate to OnSelected, so no handlers pile up there.
        places[next++]->Populate(forgewright, {}, [this](const std::shared_ptr<ForgewrightData>& record) {
            RemoveForgewright(record);
        });
    }
    for (UIStarholdDeployTroopSlot* slot : slots) {
        for (const auto& unit : slot->GetEntities()) {
            if (next >= places.size()) break;
            places[next++]->Populate(unit, {}, [this](const std::shared_ptr<EntityData>& record) { RemoveTroop(record); });
        }
    }

    const int cost = GetMissionCost();
    const int owned = StarholdConfig::ResourceDataOwned();
    // Previews what would be left and leaves the owned amount alone: 50 owned and a cost of 30
    // preview 20. The figure goes below zero when the squad costs more than is owned.
    StarholdConfig::PreviewResourceDataOwned(owned - cost);
    if (UIStarholdCostHandler* total = TotalCost()) total->Initialize(cost, true, true, false, false, {});
    if (Dungeon::UI::UIStateButton* launch = LaunchButton()) {
        // Owning exactly the cost is enough. A commander for whom IsNaked is true does not switch
        // the button off; that is refused on the press, with a message.
        if (!forgewrightsSelected.empty() && owned >= cost) launch->Enable();
        else launch->Disable();
    }
    if (GameObject* missing = MissingForgewrightMessage()) missing->SetActive(forgewrightsSelected.empty());
}

// Stops at the first reason found, so the player gets a single message. An empty squad is tested
// before the commanders are looked at one by one.
bool UIStarholdWindowDeployment::IsDeploymentForbidden()
{
    if (forgewrightsSelected.empty()) {
        DeployForbidden(kTermNoForgewright);
        return true;
    }
    for (const auto& forgewright : forgewrightsSelected) {
        if (forgewright && forgewright->IsNaked()) {
            DeployForbidden(kTermNaked);
            return true;
        }
    }
    return false;
}

// The refusals that explain themselves come first; nothing has been hidden or paid for until all
// the tests have passed.
void UIStarholdWindowDeployment::Deploy()
{
    if (IsDeploymentForbidden()) return;
    // The button is off while the squad costs more than is owned; a press reaching here anyway
    // would get its troops free, so it is refused the same silent way.
    if (StarholdConfig::ResourceDataOwned() < GetMissionCost()) return;
    ExecuteDeploy();
}

void UIStarholdWindowDeployment::ExecuteDeploy()
{
    // The latch stays closed until the next Populate, so a second press, for example while the
    // intro plays, cannot launch or charge again.
    if (isDeploying) return;
    isDeploying = true;

    // Without the mission screen there is nothing to hide this window through, so it closes
    // itself.
    if (auto* screen = UIStarhold::GetWindow<UIStarholdWindowMission>()) screen->Hide();
    else Close(false);
    if (StarholdSectorMission* sector = StarholdManager::GetSector<StarholdSectorMission>()) {
        sector->HideMissionDeployment(true);
        sector->HideMissionList();
    }
    if (UIStarhold* root = UIStarhold::instance.Get()) {
        root->HideNavControl();
        root->HideResources();
    }
    Brasswick::Sound::FmodConfig::StopMusic(kMusicFadeOut);
    // Stored before the intro starts, so the choice is kept even if the window is gone by the time
    // the story ends.
    SaveCanticleSelection();
    GetGameObject()->SetActive(false);

    UIStarholdStoryManager* story = UIStarhold::storyManager.Get();
    const bool hasIntro = missionData && missionData->mission && !missionData->mission->introDialog.empty();
    // Without an introduction or a story manager the launch happens within this call; otherwise it
    // waits for the story's callback.
    if (!story || !hasIntro) {
        LaunchDeploy();
        return;
    }
    // The window can be destroyed while the story runs. The callback then finds null and does
    // nothing, where capturing `this` would reach a dead object.
    Brasswick::Engine::ObjectRef<UIStarholdWindowDeployment> self(this);
    story->StartStory(UIStarholdStoryManager::Messages(missionData->mission->introDialog, missionData->mission->missionGiver),
                      [self] {
                          if (UIStarholdWindowDeployment* window = self.Get()) window->LaunchDeploy();
                      },
                      false, false);
}

// Gives the squad in the line-up's order, commanders first and then the troops slot by slot.
// Commanders are stored through the base type, so a reader that needs one has to cast it back.
std::vector<std::shared_ptr<EntityData>> UIStarholdWindowDeployment::SquadUnits() const
{
    std::vector<std::shared_ptr<EntityData>> units(forgewrightsSelected.begin(), forgewrightsSelected.end());
    for (const UIStarholdDeployTroopSlot* slot : TroopSlots()) {
        for (auto& unit : slot->GetEntities()) units.push_back(std::move(unit));
    }
    return units;
}

// Turns the selection into a stored run and starts it. The canticles, the units and the cost are
// all read from the live slots, so the slots must still hold the squad at this point.
void UIStarholdWindowDeployment::LaunchDeploy()
{
    if (UIStarholdForgewrightMission* marker = UIStarhold::uiForgewrightMission.Get()) marker->Hide();
    std::vector<std::shared_ptr<Canticle>> canticles = GetSelectedCanticle();
    // The deployment is counted when the run starts, whatever its result.
    for (const auto& forgewright : forgewrightsSelected) {
        if (forgewright && forgewright->statistics) forgewright->statistics->AddDeployment();
    }
    std::vector<std::shared_ptr<EntityData>> units = SquadUnits();
    // The real payment, after the previews of RefreshCost: 100 owned and a cost of 30 leave 70. It
    // must happen once per run, which the latch in ExecuteDeploy ensures.
    StarholdConfig::ResourceDataOwned(StarholdConfig::ResourceDataOwned() - GetMissionCost());

    auto deployment = std::make_shared<Deployment>(std::move(units), std::move(canticles),
                                                   missionData ? missionData->mission : nullptr);
    // The gauge is shared with the mission's data, not copied, so a change made through the run is
    // seen there too.
    if (missionData) deployment->awakeGauge = missionData->awakeGauge;
    // Launch is called without the run, so the campaign must hold it before the sector is started.
    // With no campaign the launch still goes on, after a warning.
    if (Saves::SaveDataStarhold* starhold = CurrentStarhold()) starhold->currentDeployment = deployment;
    else Log::Warning("[UIStarholdWindowDeployment] '" + GetGameObject()->Name() + "': no campaign keeps the run");
    // Reported after the payment, so the currency sent is what is left once the squad is paid for.
    ReportLevelStart(deployment.get());

    // The report test needs both the window's own switch and a developer run. It returns before
    // the sector's Launch, so no mission is played, though the squad has been paid for and the run
    // stored.
    if (debug) {
        if (Boot::GameConfig::DEVELOPER_RUN) {
            // The developer's report test: made-up results, straight back to the hub.
            FakeResults(*deployment);
            GameContextSystem::ResetContexts(true);
            Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
            return;
        }
        Log::Warning("[UIStarholdWindowDeployment] '" + GetGameObject()->Name() +
                     "': 'debug' asks for the report test, which only a developer run may use; the mission launches");
    }
    GameContextSystem::ResetContexts(true);
    if (StarholdSectorMission* sector = StarholdManager::GetSector<StarholdSectorMission>()) {
        sector->Launch();
    } else {
        Log::Warning("[UIStarholdWindowDeployment] '" + GetGameObject()->Name() +
                     "': no mission sector to launch from; the run waits in the campaign");
    }
}

// Fills the run with random results so that the hub's report can be seen without playing. Result
// lists are emptied first, so they match this squad unit for unit.
void UIStarholdWindowDeployment::FakeResults(Deployment& deployment)
{
    using Brasswick::Engine::Random;
    using AwakeGauge = Dungeon::Exploration::DungeonAwakeGauge;
    deployment.dataEarned = Random::Range(0, 200);
    deployment.missionState = Random::Range(0, 2) == 0 ? Deployment::MISSION_STATE::SUCCESS : Deployment::MISSION_STATE::FAILED;
    deployment.forgewrightResult.clear();
    deployment.troopResult.clear();
    for (const auto& unit : deployment.troops) {
        if (!unit) continue;
        const int lifeMax = unit->baseData ? unit->baseData->life.hpMax : 0;
        const int life = Random::Range(0, lifeMax + 1);
        // The unit list mixes commanders and troops; the cast sends each to its own result list. A
        // commander's entry also carries a flag that is true exactly when the drawn life is 0.
        if (auto commander = std::dynamic_pointer_cast<ForgewrightData>(unit)) {
            deployment.forgewrightResult.push_back({commander, {life, life == 0}});
        } else {
            deployment.troopResult.push_back({unit, {{life}}});
        }
    }
    // The stats object has to exist before the kills are added, since they go into its list.
    deployment.stats = StatsContainer::GetRandom();
    const int kills = Random::Range(1, 12);
    for (int i = 0; i < kills; ++i) {
        // Draws an enumerator as a number between two bounds, which relies on the values between
        // them being valid types. Inserting others there would let them turn up in the report.
        deployment.stats->vexilsKilled->push_back(static_cast<Dungeon::Entities::EntityDataBase::TYPE>(
            Random::Range(static_cast<int>(Dungeon::Entities::EntityDataBase::TYPE::VEXIL_SPINDREL_CRAWLITH),
                          static_cast<int>(Dungeon::Entities::EntityDataBase::TYPE::VEXIL_ORRIVAX))));
    }
    // A new gauge is made only when the mission gave none; otherwise the drawn value goes into the
    // shared one and shows in the mission's data as well.
    if (!deployment.awakeGauge) deployment.awakeGauge = std::make_shared<AwakeGauge>();
    deployment.awakeGauge->SetAwakeValue(Random::Range(0, AwakeGauge::GetMaxAwakeValue() + 1));
}

// Sends the analytics event for a started mission. The event is named after the mission, so a run
// without one sends nothing, and so does a game without a platform.
void UIStarholdWindowDeployment::ReportLevelStart(const Deployment* deployment) const
{
    if (!deployment || !deployment->mission) return;
    auto platform = Brasswick::Platform::Platform::Get();
    if (!platform) return;
    const Saves::SaveDataStarhold* starhold = CurrentStarhold();
    // A campaign without a story part reports a countdown of 0, as does having no campaign.
    const int countdown = starhold && starhold->story ? starhold->story->OverallVexilCountdown() : 0;
    using Value = std::int64_t;
    const Brasswick::Engine::AnalyticsEventData data{
        {"awakening", Value{countdown}},
        {"forgewrights_total", static_cast<Value>(forgewrightsSelected.size())},
        {"troops_total", static_cast<Value>(TroopSlots().size())},
        {"noctrine_remaining", Value{StarholdConfig::ResourceDataOwned()}},
    };
    platform->AnalyticsLevelStart(deployment->mission->name, data);
}

// The layer is removed before it is added, so opening a window that is already open does not stack
// a second one. The focus is set by a routine, after the panels have been opened.
void UIStarholdWindowDeployment::Open(bool instant)
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(GameContextStarholdMissionDeployment::Instance(), true);
        GameContextSystem::AddLayer(GameContextStarholdMissionDeployment::Instance(), GameContextSystem::INDEX::MAIN);
    }
    UIPanel::Open(instant);
    if (UIStarholdDeployMissionPreview* preview = MissionPreview()) preview->Open(instant);
    StartRoutine(SelectObject());
}

Brasswick::Engine::Routine UIStarholdWindowDeployment::SelectObject()
{
    // Puts the selection off until the routine is resumed. The portraits are read after the wait,
    // not before, so a rebuild in between cannot leave a destroyed one as the target.
    co_yield nullptr;
    const std::vector<UIStarholdDeployForgewright*> shown = Portraits();
    if (shown.empty()) co_return;
    // A portrait without a gamepad target of its own is its own target.
    GameObject* target = shown.front()->BtnGamepad();
    Dungeon::UI::ControllerManager::SetSelectedObject(target ? target : shown.front()->GetGameObject());
}

void UIStarholdWindowDeployment::Close(bool instant)
{
    // Only an open window previews the squad's cost; closing a closed one (every screen start
    // does) leaves the currency alone.
    const bool previewing = GetState() == STATE::OPEN;
    // Ends a SelectObject still waiting, which would otherwise move the focus to a portrait of a
    // closed window.
    StopAllRoutines();
    if (UIStarholdErrorMessage* error = ErrorLine()) error->Hide();
    // The picker's layer sits above the window's: it goes first.
    if (UIStarholdDeployCanticleSelectionWindow* picker = CanticleSelectionWindow()) picker->Close(instant);
    // The window closes itself when its screen starts, before any context system may be up.
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(GameContextStarholdMissionDeployment::Instance(), true);
    }
    // The open state was read at the top because it has to be known as it was before the base
    // class closes the panel.
    UIPanel::Close(instant);
    if (UIStarholdDeployMissionPreview* preview = MissionPreview()) preview->Close(instant);
    // OnEntityHover opened this panel and OnEntityOut leaves it open, so it is closed along with
    // the window.
    if (Dungeon::UI::UIPanel* panel = EntityInfoPanel()) panel->Close(instant);
    // The owned amount raised again ends the preview of the squad's cost.
    if (previewing) StarholdConfig::ResourceDataOwned(StarholdConfig::ResourceDataOwned());
}

void UIStarholdWindowDeployment::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    // The present value is handed over as the fallback, so a field the scene leaves out keeps its
    // default. Only paths are stored; the objects are looked up when used.
    for (auto [name, value] : {std::pair<const char*, std::string*>{"forgewrightContainer", &forgewrightContainer},
                               {"troopContainer", &troopContainer},
                               {"canticleContainer", &canticleContainer},
                               {"unitsContainer", &unitsContainer},
                               {"missionPreview", &missionPreview},
                               {"errorMessage", &errorMessage},
                               {"missingForgewrightMessage", &missingForgewrightMessage},
                               {"totalCost", &totalCost},
                               {"launchButton", &launchButton}}) {
        *value = fields.GetString(name, *value);
    }
    for (auto [name, value] : {std::pair<const char*, std::string*>{"prefabForgewright", &prefabForgewright},
                               {"prefabTroopSlot", &prefabTroopSlot},
                               {"prefabCanticle", &prefabCanticle}}) {
        *value = fields.GetString(name, *value);
        // An empty template is allowed, and MakeItem then builds nothing. One that is set is
        // announced to the reader as required.
        if (!value->empty()) fields.RequireTemplate(name, *value);
    }
    entityInfoPanel = fields.GetString("entityInfoPanel", entityInfoPanel);
    entityInfo = fields.GetString("entityInfo", entityInfo);
    troopInfo = fields.GetString("troopInfo", troopInfo);
    canticleSelectionWindow = fields.GetString("canticleSelectionWindow", canticleSelectionWindow);
    debug = fields.GetBool("debug", debug);
}

void UIStarholdWindowDeployment::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    // These are used as plain objects, as parents or to switch on and off, so no component is
    // asked for.
    for (auto [name, path] : {std::pair<const char*, const std::string*>{"forgewrightContainer", &forgewrightContainer},
                              {"troopContainer", &troopContainer},
                              {"canticleContainer", &canticleContainer},
                              {"unitsContainer", &unitsContainer},
                              {"missingForgewrightMessage", &missingForgewrightMessage}}) {
        ChildPath::CheckObject(fields, owner, name, *path);
    }
    ChildPath::Check<UIStarholdDeployMissionPreview>(fields, owner, "missionPreview", missionPreview,
                                                     "UIStarholdDeployMissionPreview");
    // The path is checked twice because ErrorMessage and ErrorLine read two different components
    // from the same object.
    ChildPath::Check<Label>(fields, owner, "errorMessage", errorMessage, "Label");
    ChildPath::Check<UIStarholdErrorMessage>(fields, owner, "errorMessage", errorMessage, "UIStarholdErrorMessage");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "totalCost", totalCost, "UIStarholdCostHandler");
    ChildPath::Check<Dungeon::UI::UIStateButton>(fields, owner, "launchButton", launchButton, "UIStateButton");
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, owner, "entityInfoPanel", entityInfoPanel, "UIPanel");
    ChildPath::Check<UIStarholdDeployCanticleSelectionWindow>(fields, owner, "canticleSelectionWindow",
                                                              canticleSelectionWindow,
                                                              "UIStarholdDeployCanticleSelectionWindow");
    // Both paths start at the panel, as in EntityInfo and TroopInfo, so they can be checked only
    // when the panel itself is found.
    if (const GameObject* panel = ChildPath::FindObject(owner, entityInfoPanel)) {
        ChildPath::Check<UIStarholdEntityInfo>(fields, *panel, "entityInfo", entityInfo, "UIStarholdEntityInfo");
        ChildPath::Check<UIStarholdTroopInfo>(fields, *panel, "troopInfo", troopInfo, "UIStarholdTroopInfo");
    }
}

} // namespace Cindral::Hub
