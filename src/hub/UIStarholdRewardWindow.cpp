/*
 * Plays the report shown after a mission and pays the run out when the window closes. Build
 * creates the panels once; BeforeOpen empties and hides them, and AfterOpen starts Fill, a routine
 * that reveals the groups in turn with waits that can be skipped. Validate either skips those
 * waits or closes the window. BeforeClose stops Fill and calls Pay, which works from the run and
 * the save rather than from the lines on screen, so closing early costs the player nothing. The
 * run has to be given through SetDeployment before opening, and AfterClose then drops it from the
 * save.
 */
#include "hub/UIStarholdRewardWindow.h"

#include "config/IntExtensions.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/VexilsConfig.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/StarholdConfig.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "hub/UIStarholdEndMissionAwakeningGauge.h"
#include "hub/UIStarholdEndMissionForgewrightItem.h"
#include "hub/UIStarholdEndMissionStatsDispatcher.h"
#include "hub/UIStarholdEndMissionTroopItem.h"
#include "hub/UIStarholdEndMissionVexilItem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UIWindowManager.h"
#include "ui/battle/UIObjective.h"
#include "ui/contexts/GameContextStarholdMissionReward.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIReward.h"

#include <algorithm>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Routine;
using Brasswick::Engine::TextAnchor;
using Brasswick::Engine::LocalizationManager;
using MISSION_STATE = Deployment::MISSION_STATE;

namespace {

constexpr Color kText{0.93f, 0.89f, 0.84f, 1.0f};
constexpr Color kHeader{0.75f, 0.7f, 0.62f, 1.0f};
constexpr Color kSuccess{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Color kFailure{0.95f, 0.35f, 0.3f, 1.0f};
// The grid cells of the commander and troop items, and of the enemy items.
constexpr glm::vec2 kUnitCell{96.0f, 160.0f};
constexpr glm::vec2 kVexilCell{80.0f, 96.0f};

// The panel groups, by name, and the term of each one's heading.
constexpr const char* kForgewrights = "Forgewrights";
constexpr const char* kTroops = "Troops";
constexpr const char* kVexils = "Vexils";
constexpr const char* kObjectives = "Objectives";
constexpr const char* kRewards = "Rewards";
constexpr const char* kAwakening = "Awakening";
constexpr const char* kStatistics = "Statistics";
// BeforeOpen hides the groups listed here and the setup routines show them again by name. A group
// added to Build but not to this list would be visible from the start.
constexpr const char* kGroups[] = {kForgewrights, kTroops, kVexils, kObjectives, kRewards, kAwakening, kStatistics};

// Gives null when there is no save state or it has no hub data, so callers test the result before
// use.
Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// A box under `parent` along its top edge, `top` below it, `height` tall, full width less the
// margins.
GameObject* Box(GameObject* parent, const char* name, float top, float height, float left = 0.0f, float right = 0.0f)
{
    GameObject* object = parent->CreateChild(name);
    auto* rect = object->AddComponent<RectTransform>();
    // Both anchors lie on the parent's top edge and the pivot is the box's own top left corner, so
    // the position below is that corner's offset. Upwards is positive, hence the minus before
    // `top`.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({left, -top});
    // With the anchors spread across the parent, the width here is added to the parent's width:
    // margins of 10 and 20 give -30, and no margins give the full width.
    rect->SetSizeDelta({-left - right, height});
    return object;
}

Label* Text(GameObject* object, int size, Color color, TextAnchor alignment = TextAnchor::MiddleLeft)
{
    auto* label = object->AddComponent<Label>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

GameObject* Heading(GameObject* group, const char* term)
{
    GameObject* heading = Box(group, "Heading", 0.0f, 24.0f);
    Text(heading, 17, kHeader)->SetUpperCase(true);
    // Follows the language as the player changes it.
    heading->AddComponent<Brasswick::Engine::LocalizedText>()->SetTerm(term);
    return heading;
}

// The grid and the prefab container sit on one object, so whatever MakeItem instantiates under the
// container is laid out by the grid.
Dungeon::UI::UIPrefabContainer* Items(GameObject* group, float top, float height, glm::vec2 cell)
{
    GameObject* items = Box(group, "Items", top, height);
    auto* grid = items->AddComponent<Brasswick::Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({6.0f, 2.0f});
    return items->AddComponent<Dungeon::UI::UIPrefabContainer>();
}

// A new item of the container from its template; none (with a warning) when the template gives
// no T.
template <class T>
T* MakeItem(Dungeon::UI::UIPrefabContainer* container, const std::string& prefab, const char* field)
{
    // No application, an empty path, a failed instantiation and a missing component all end in the
    // same warning and a null result.
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* object = app && !prefab.empty() ? app->Scenes().Instantiate(prefab, container->GetGameObject()) : nullptr;
    T* item = object ? object->GetComponent<T>() : nullptr;
    if (!item) {
        Log::Warning(std::string("[UIStarholdRewardWindow] '") + field + "' '" + prefab + "' gives no item; it is not shown");
        // The object is already a child of the grid and would take up a cell if it stayed.
        if (object) GameObject::Destroy(object);
    }
    return item;
}

// A report part from its template under `parent`, placed at the top left of it.
template <class T>
T* MakePart(GameObject* parent, const std::string& prefab, const char* field, glm::vec2 position)
{
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* object = app && !prefab.empty() ? app->Scenes().Instantiate(prefab, parent) : nullptr;
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) {
        Log::Warning(std::string("[UIStarholdRewardWindow] '") + field + "' '" + prefab + "' gives no part; it is not shown");
        if (object) GameObject::Destroy(object);
        return nullptr;
    }
    if (auto* rect = object->GetComponent<RectTransform>()) {
        // A part stretched across its parent stays so.
        const bool stretched = rect->AnchorMin().x != rect->AnchorMax().x;
        // `stretched` had to be read before this line, which overwrites the anchors it compares.
        // Anchors at x 0 and 1 keep spanning the parent, while equal ones, such as 0.5 and 0.5,
        // are pinned to the left edge.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({stretched ? 1.0f : 0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition(position);
    }
    return part;
}

// The container's items of type T that are not being destroyed, in order.
template <class T>
std::vector<T*> Live(Dungeon::UI::UIPrefabContainer* container)
{
    // A missing container gives an empty list, so callers can loop over the result without a test
    // of their own.
    std::vector<T*> items;
    if (!container) return items;
    GameObject& owner = *container->GetGameObject();
    for (std::size_t index = 0; index < owner.ChildCount(); ++index) {
        GameObject* child = owner.GetChild(index);
        // An object marked for destruction can still be listed among the children. Without this
        // test a reopened window could show items of the report before.
        if (!child || child->IsDestroyPending()) continue;
        if (T* item = child->GetComponent<T>()) items.push_back(item);
    }
    return items;
}

// Accepts null, which lets the callers below switch optional parts without testing them first.
void SetActive(GameObject* object, bool value)
{
    if (object) object->SetActive(value);
}

// Takes component pointers. A GameObject* goes to the plain function above, since a non-template
// function wins when both match equally well.
template <class C>
void SetActive(C* component, bool value)
{
    if (component) component->GetGameObject()->SetActive(value);
}

// SetupRewardsSuccess and Pay both filter the objective's rewards with this test. They have to
// agree, or a reward could be shown and not paid, or paid from both sources.
bool IsPromisedKind(const MissionReward* reward)
{
    return dynamic_cast<const MissionRewardBlueprint*>(reward) || dynamic_cast<const MissionRewardShipSkill*>(reward)
           || dynamic_cast<const MissionRewardTroop*>(reward);
}

// The result points into the mission's own list, so it is valid while the run keeps that mission.
// It is null when the run has no mission or the mission has no primary objective.
const std::vector<std::shared_ptr<MissionReward>>* ObjectiveRewards(const Deployment& run)
{
    if (!run.mission || !run.mission->primaryObjective) return nullptr;
    return &run.mission->primaryObjective->rewards;
}

} // namespace

void UIStarholdRewardWindow::Setup(Dungeon::UI::UIWindowManager* windowManager)
{
    // Kept as a plain pointer that may be null; AfterOpen and Validate test it before closing the
    // window through it.
    manager = windowManager;
    if (!validatePath.empty()) Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { Validate(); });
}

void UIStarholdRewardWindow::SetDeployment(std::shared_ptr<Deployment> value) { deployment = std::move(value); }

// The flag is shared by whatever plays sound through FmodExtensions, not just this window. A call
// here has to be followed by EnableSFX, which both the end of Fill and BeforeClose see to.
void UIStarholdRewardWindow::DisableSFX() { Scene::FmodExtensions::disable = true; }

void UIStarholdRewardWindow::EnableSFX() { Scene::FmodExtensions::disable = false; }

void UIStarholdRewardWindow::Initialize()
{
    UIWindow::Initialize();
    Build();
}

GameObject* UIStarholdRewardWindow::Group(const std::string& name) const
{
    // Looks through both halves of the window. Before Build has run both are null and so is the
    // result.
    for (GameObject* half : {windowArmy, windowReward}) {
        if (GameObject* found = half ? half->FindChild(name) : nullptr) return found;
    }
    return nullptr;
}

void UIStarholdRewardWindow::Build()
{
    // Initialize and BeforeOpen both call this, and a set `windowArmy` marks the panels as built.
    // They are kept from one opening to the next, which is why BeforeOpen has to empty them.
    if (windowArmy) return;
    GameObject* root = GetGameObject();
    windowArmy = root->CreateChild("Army");
    if (auto* rect = windowArmy->AddComponent<RectTransform>()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        // The anchors give this panel the left half of the window; the negative size takes 36 off
        // its width and its height.
        rect->SetSizeDelta({-36.0f, -36.0f});
    }
    windowReward = root->CreateChild("Report");
    if (auto* rect = windowReward->AddComponent<RectTransform>()) {
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({-36.0f, -36.0f});
    }

    // Tops are worked out by hand, with 6 left between groups: this one ends at 186, the next
    // starts at 192 and ends at 378, and the third starts at 384. Changing a height means moving
    // the groups below it.
    GameObject* group = Box(windowArmy, kForgewrights, 0.0f, 186.0f);
    Heading(group, "HUB/EndMission_Forgewrights");
    forgewrightContainer = Items(group, 26.0f, 160.0f, kUnitCell);
    group = Box(windowArmy, kTroops, 192.0f, 186.0f);
    Heading(group, "HUB/EndMission_Troops");
    troopContainer = Items(group, 26.0f, 160.0f, kUnitCell);
    group = Box(windowArmy, kVexils, 384.0f, 140.0f);
    Heading(group, "HUB/EndMission_Vexils");
    vexilContainer = Items(group, 26.0f, 110.0f, kVexilCell);

    // The right half follows the same spacing: the groups end at 74, 260 and 362, and the next
    // ones start at 80, 266 and 368.
    group = Box(windowReward, kObjectives, 0.0f, 74.0f);
    GameObject* row = Box(group, "Objective", 0.0f, 26.0f);
    Text(row, 16, kText);
    objective = row->AddComponent<Dungeon::UI::UIObjective>();
    GameObject* status = Box(group, "Status", 30.0f, 40.0f);
    Text(status, 28, kSuccess);
    // Shares its object with the label made just above, and SetupObjectives relies on that to find
    // the label and recolour it.
    labelMissionStatus = status->AddComponent<Dungeon::UI::UIStarholdProgressiveTextMeshPro>();

    group = Box(windowReward, kRewards, 80.0f, 180.0f);
    Heading(group, "HUB/EndMission_Rewards");
    rewardContainer = Box(group, "Items", 28.0f, 150.0f);
    if (auto* grid = rewardContainer->AddComponent<Brasswick::Engine::GridLayoutGroup>()) {
        grid->SetCellSize({250.0f, 48.0f});
        grid->SetSpacing({6.0f, 4.0f});
    }
    // The counter goes under the group and not under the items box, because BeforeOpen destroys
    // that box's children and its grid would give the counter a cell.
    if (auto* app = Brasswick::Engine::Application::Current(); app && !prefabCounter.empty()) {
        if (GameObject* counter = app->Scenes().Instantiate(prefabCounter, group)) {
            counter->SetName("Collected");
            if (auto* rect = counter->GetComponent<RectTransform>()) {
                rect->SetAnchorMin({1.0f, 1.0f});
                rect->SetAnchorMax({1.0f, 1.0f});
                rect->SetPivot({1.0f, 1.0f});
                rect->SetAnchoredPosition({0.0f, 4.0f});
            }
            costHandlerMission = counter->GetComponent<UIStarholdCostHandler>();
        }
    }
    if (!costHandlerMission) {
        Log::Warning("[UIStarholdRewardWindow] '" + root->Name() + "': 'prefabCounter' '" + prefabCounter
                     + "' gives no UIStarholdCostHandler; the currency collected is not shown");
    }

    group = Box(windowReward, kAwakening, 266.0f, 96.0f);
    Heading(group, "HUB/EndMission_Awakening");
    // This is the same object that Group finds under the name "Awakening", not a box inside it.
    awakeningContainer = group;
    awakeGauge = MakePart<UIStarholdEndMissionAwakeningGauge>(group, prefabAwakeningGauge, "prefabAwakeningGauge",
                                                              {0.0f, -28.0f});
    activityGauge = MakePart<UIStarholdEndMissionActivityGauge>(group, prefabActivityGauge, "prefabActivityGauge",
                                                                {254.0f, -28.0f});
    GameObject* closer = Box(group, "Closer", 66.0f, 30.0f);
    Text(closer, 15, kHeader)->SetWrapping(true);
    labelAwakeningCloser = closer->AddComponent<Dungeon::UI::UIStarholdProgressiveTextMeshPro>();

    group = Box(windowReward, kStatistics, 368.0f, 112.0f);
    Heading(group, "HUB/EndMission_Statistics");
    statsDispatcher = MakePart<UIStarholdEndMissionStatsDispatcher>(group, prefabStatistics, "prefabStatistics",
                                                                    {0.0f, -26.0f});
}

bool UIStarholdRewardWindow::AwakeningOn() const
{
    // Without a save the awakening part counts as off, and Fill leaves out the step together with
    // the wait after it.
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub && hub->Settings().Awakening();
}

void UIStarholdRewardWindow::BeforeOpen()
{
    Build();
    // The window is reused, so these marks still hold the last report's values. A leftover `skip`
    // would end the waits at once, and a leftover `paid` would make Pay return without paying.
    skip = false;
    paid = false;
    filled = false;
    rewardLines.clear();
    PushContextLayer(Contexts::GameContextStarholdMissionReward::Instance());
    const bool awakening = AwakeningOn();
    SetActive(awakeningContainer, awakening);
    SetActive(activityGauge, awakening);
    if (rewardContainer) {
        // Runs from the last child down, so a child leaving the list cannot shift those still to
        // be visited. Using index - 1 lets the unsigned index stop at 0, also for an empty box.
        for (std::size_t index = rewardContainer->ChildCount(); index > 0; --index) {
            if (GameObject* child = rewardContainer->GetChild(index - 1)) GameObject::Destroy(child);
        }
    }
    for (auto* container : {forgewrightContainer, troopContainer, vexilContainer}) {
        if (container) container->Clear();
    }
    for (const char* name : kGroups) SetActive(Group(name), false);
    // The two halves stay on while the groups inside them are hidden; a group shown in an inactive
    // half would not be visible.
    SetActive(windowArmy, true);
    SetActive(windowReward, true);
}

void UIStarholdRewardWindow::AfterOpen()
{
    if (!deployment) {
        Log::Warning("[UIStarholdRewardWindow] opened without a run: it closes at once and pays nothing");
        if (manager) {
            // The manager is passed as a parameter and not captured: parameters are copied into
            // the coroutine, while captures live in the lambda object, which is gone before the
            // routine resumes.
            StartRoutine([](Dungeon::UI::UIWindowManager* windowManager) -> Routine {
                // Puts the close off until the routine is resumed, so the window is not closed
                // from within its own AfterOpen.
                co_yield nullptr;
                windowManager->Close();
            }(manager));
        }
        return;
    }
    // The handle is kept so that BeforeClose can stop a report that is still playing.
    filling = StartRoutine(Fill());
}

Routine UIStarholdRewardWindow::Wait(float seconds)
{
    float elapsed = 0.0f;
    // Time is counted in whole frames: 0.5 s at 0.2 s a frame ends after the third, at 0.6. Once
    // `skip` is set, a running wait ends at its next check and later ones return without yielding.
    while (!skip && elapsed < seconds) {
        co_yield nullptr;
        elapsed += Brasswick::Engine::Time::DeltaTime();
    }
}

Routine UIStarholdRewardWindow::Fill()
{
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundPanel);
    GetGameObject()->SetActive(true);
    // Comes before the first wait, so the gauges have their starting values and the parts revealed
    // later are hidden by the time a group appears.
    Prepare();
    co_yield Wait(wait);
    co_yield SetupForgewrights();
    co_yield Wait(wait);
    co_yield SetupTroops();
    co_yield Wait(wait);
    co_yield SetupVexils();
    co_yield Wait(wait);
    co_yield SetupObjectives();
    co_yield Wait(wait);
    co_yield SetupRewards();
    co_yield Wait(wait);
    if (AwakeningOn()) {
        co_yield SetupAwakening();
        co_yield Wait(wait);
    }
    // With another kind of controller the statistics group stays hidden, as BeforeOpen left it.
    if (Dungeon::UI::ControllerManager::GetControllerType() == Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE) {
        co_yield SetupStatistics();
    }
    // Validate mutes the sounds when it skips the waits, and this brings them back once the
    // skipped steps have run through.
    EnableSFX();
    filled = true;
}

void UIStarholdRewardWindow::Prepare()
{
    // These parts lie inside the groups. Hidden here, they do not appear along with their group
    // but when their own step switches them on.
    SetActive(objective, false);
    SetActive(labelMissionStatus, false);
    SetActive(costHandlerMission, false);
    Saves::SaveDataStarhold* hub = CurrentHub();
    // The gauge starts from the countdown held by the story, or from 0 without one; SetupAwakening
    // later fills it by the run's alarm level.
    if (awakeGauge) awakeGauge->Populate(hub && hub->story ? hub->story->OverallVexilCountdown() : 0);
    if (activityGauge) activityGauge->Populate(deployment->awakeGauge.get());
    SetActive(labelAwakeningCloser, false);
    SetActive(statsDispatcher, false);
}

Routine UIStarholdRewardWindow::SetupForgewrights()
{
    // Shown before the items are made: their life bars wake with them.
    SetActive(Group(kForgewrights), true);
    if (forgewrightContainer) {
        for (const auto& [forgewright, result] : deployment->forgewrightResult) {
            auto* item = MakeItem<UIStarholdEndMissionForgewrightItem>(forgewrightContainer, prefabForgewright,
                                                                       "prefabForgewright");
            if (item) item->Populate(forgewright.get(), result);
        }
    }
    // The items were made and filled in the loop above and are now revealed one by one. An item
    // that is not valid is passed over and costs no waiting time.
    for (auto* item : Live<UIStarholdEndMissionForgewrightItem>(forgewrightContainer)) {
        if (!item->Valid()) continue;
        item->Show();
        co_yield Wait(waitShort);
    }
    co_yield Wait(kItemsEnd);
}

Routine UIStarholdRewardWindow::SetupTroops()
{
    SetActive(Group(kTroops), true);
    if (troopContainer) {
        for (const auto& [troop, result] : deployment->troopResult) {
            // One item is made for each life value and not for each troop: a troop whose result
            // holds three values gets three items.
            for (const int life : result.lifeCurrents) {
                auto* item = MakeItem<UIStarholdEndMissionTroopItem>(troopContainer, prefabTroop, "prefabTroop");
                if (item) item->Populate(troop.get(), life);
            }
        }
    }
    for (auto* item : Live<UIStarholdEndMissionTroopItem>(troopContainer)) {
        if (!item->Valid()) continue;
        item->Show();
        co_yield Wait(waitShort);
    }
    co_yield Wait(kItemsEnd);
}

Routine UIStarholdRewardWindow::SetupVexils()
{
    SetActive(Group(kVexils), true);
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const Dungeon::Entities::VexilsConfig* config = library ? library->vexilsConfig.get() : nullptr;
    if (deployment->stats && deployment->stats->vexilsKilled && vexilContainer) {
        // Copied: the list is the run's own and stays as it is while the report plays.
        const auto kills = *deployment->stats->vexilsKilled;
        for (const auto kind : kills) {
            const auto definition = config ? config->GetConfig(kind) : nullptr;
            // A kind without a definition, or a missing configuration, shows nothing and adds no
            // wait.
            if (!definition) continue;
            UIStarholdEndMissionVexilItem* item = nullptr;
            // Looks for an item already showing this kind. Kills of kinds A, B and A make two
            // items, and the third pass calls Populate and Show again on the first. The list is
            // read anew for each kill because the loop itself adds items.
            for (auto* each : Live<UIStarholdEndMissionVexilItem>(vexilContainer)) {
                if (each->Kills() > 0 && each->Kind() == kind) item = each;
            }
            if (!item) item = MakeItem<UIStarholdEndMissionVexilItem>(vexilContainer, prefabVexil, "prefabVexil");
            // The same template serves every kill, so a failure ends the loop after one warning
            // rather than repeating it for the rest.
            if (!item) break;
            item->Populate(definition.get(), kind);
            item->Show(definition.get());
            co_yield Wait(wait);
        }
    }
    co_yield Wait(kItemsEnd);
}

Routine UIStarholdRewardWindow::SetupObjectives()
{
    SetActive(Group(kObjectives), true);
    SetActive(objective, true);
    // Any state other than SUCCESS is reported as a failure, here and in SetupRewards.
    const bool success = deployment->missionState == MISSION_STATE::SUCCESS;
    const auto& mission = deployment->mission;
    if (mission && mission->primaryObjective && objective) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundObjective);
        objective->Initialize(mission->primaryObjective->GetObjective());
        objective->Refresh(success);
    }
    co_yield Wait(kObjectiveWait);

    if (labelMissionStatus) {
        SetActive(labelMissionStatus, true);
        if (auto* label = labelMissionStatus->GetGameObject()->GetComponent<Label>()) {
            // Set on each report and not just on failure: the label is reused, so a success after
            // a failed run has to get its own colour back.
            label->SetColor(success ? kSuccess : kFailure);
            label->SetUpperCase(true);
        }
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), success ? kSoundSuccess : kSoundFail);
        labelMissionStatus->Launch(LocalizationManager::Translate(success ? kTermSuccess : kTermFailure));
    }
    co_yield Wait(kStatusWait);
}

Routine UIStarholdRewardWindow::SetupRewards()
{
    if (deployment->missionState == MISSION_STATE::SUCCESS) {
        co_yield SetupRewardsSuccess();
    } else {
        co_yield SetupRewardsFailed();
    }
}

Routine UIStarholdRewardWindow::SetupRewardsSuccess()
{
    // Pairs a reward with the flag handed to UIReward::Setup: false for the promised ones from the
    // story, true for those of the objective's own list.
    std::vector<std::pair<std::shared_ptr<MissionReward>, bool>> lines;
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (const Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr) {
        for (const auto& item : story->GetPendingMissionRewardBlueprints(deployment->mission)) {
            lines.emplace_back(std::make_shared<MissionRewardBlueprint>(item), false);
        }
        for (const auto& item : story->GetPendingMissionRewardShipSkills(deployment->mission)) {
            lines.emplace_back(std::make_shared<MissionRewardShipSkill>(item), false);
        }
        for (const auto& item : story->GetPendingMissionRewardTroopBlueprints(deployment->mission)) {
            lines.emplace_back(std::make_shared<MissionRewardTroop>(item), false);
        }
    }
    // Works without a save too, since these rewards come from the run's mission.
    if (const auto* rewards = ObjectiveRewards(*deployment)) {
        for (const auto& reward : *rewards) {
            // A content list may hold empty entries: they show nothing.
            if (!reward || IsPromisedKind(reward.get())) continue;
            lines.emplace_back(reward, true);
        }
    }
    auto* app = Brasswick::Engine::Application::Current();
    std::vector<GameObject*> made;
    for (const auto& [reward, display] : lines) {
        GameObject* line = app && rewardContainer && !prefabReward.empty()
                               ? app->Scenes().Instantiate(prefabReward, rewardContainer)
                               : nullptr;
        auto* item = line ? line->GetComponent<Dungeon::UI::UIReward>() : nullptr;
        if (!item) {
            Log::Warning("[UIStarholdRewardWindow] '" + GetGameObject()->Name() + "': 'prefabReward' '" + prefabReward
                         + "' gives no UIReward; the rewards are not shown");
            if (line) GameObject::Destroy(line);
            // The remaining lines would use the same template, so the loop stops after one
            // warning. Pay does not read these lines, so the rewards are still given.
            break;
        }
        item->SetGameContext(Contexts::GameContextStarholdMissionSelect::Instance());
        line->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        item->Setup(reward.get(), display);
        line->SetActive(false);
        // Setup received a plain pointer, and the promised rewards were created in this routine.
        // Holding them in the window keeps them alive after `lines` is gone, until the next
        // BeforeOpen.
        rewardLines.push_back(reward);
        made.push_back(line);
    }

    // The group is shown once its lines exist and are switched off, so that they can appear one at
    // a time below.
    SetActive(Group(kRewards), true);
    for (GameObject* line : made) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundReward);
        line->SetActive(true);
        if (auto* item = line->GetComponent<Dungeon::UI::UIReward>()) item->Show();
        co_yield Wait(wait);
    }

    if (costHandlerMission) {
        SetActive(costHandlerMission, true);
        costHandlerMission->Initialize(deployment->dataEarned, false, true, true, true, kSoundCurrency);
    }
    co_yield Wait(kCounterWait);
}

Routine UIStarholdRewardWindow::SetupRewardsFailed()
{
    // A failed run that earned nothing leaves the rewards group hidden and takes no time.
    // Otherwise just the counter appears, as Pay gives no mission rewards for a failure.
    if (deployment->dataEarned < 1) co_return;
    SetActive(Group(kRewards), true);
    if (costHandlerMission) {
        SetActive(costHandlerMission, true);
        costHandlerMission->Initialize(deployment->dataEarned, false, true, true, false, "");
    }
    co_yield Wait(kCounterWait);
}

Routine UIStarholdRewardWindow::SetupAwakening()
{
    SetActive(Group(kAwakening), true);
    const int levels = deployment->awakeGauge ? static_cast<int>(deployment->awakeGauge->GetCurrentAlarmLevel()) : 0;
    // Both gauges run their own routines, and this one does not yield on them: they move together
    // while the report goes on after the wait below.
    if (awakeGauge) awakeGauge->StartRoutine(awakeGauge->Fill(levels));
    if (activityGauge) activityGauge->StartRoutine(activityGauge->Unfill(deployment->awakeGauge.get()));
    co_yield Wait(wait);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundAwakening);
    if (labelAwakeningCloser) {
        SetActive(labelAwakeningCloser, true);
        labelAwakeningCloser->Launch(LocalizationManager::Translate("HUB/EndMission_AwakeningCloser"));
    }
}

Routine UIStarholdRewardWindow::SetupStatistics()
{
    SetActive(Group(kStatistics), true);
    SetActive(statsDispatcher, true);
    // Yielded, so Fill does not mark the report as finished before the statistics are through.
    if (statsDispatcher && deployment->stats) co_yield statsDispatcher->Populate(*deployment->stats);
}

void UIStarholdRewardWindow::Validate()
{
    using Dungeon::UI::ControllerManager;
    // With a mouse the first confirm closes the window. With another controller the first one sets
    // `skip` and mutes the sounds, and the second closes.
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE || skip) {
        Saves::SaveDataStarhold* hub = CurrentHub();
        // Comes before OnClosed, so its listeners find the team without its dead. The payout has
        // not happened at that point, as it belongs to BeforeClose.
        if (hub && hub->Settings().Permadeath()) ManageIronman();
        if (OnClosed.Count() > 0) OnClosed.Invoke();
        if (manager) manager->Close();
        return;
    }
    skip = true;
    // With the waits gone the remaining steps follow at once, and their sounds would otherwise
    // pile up on each other.
    DisableSFX();
}

void UIStarholdRewardWindow::ManageIronman()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (!deployment || !hub || !hub->team) return;
    // Plain pointers are enough, because the run keeps these objects alive while the team list is
    // cut down. Members are matched by identity, so the team has to hold the same objects as the
    // run's results.
    std::vector<const ForgewrightData*> dead;
    for (const auto& [forgewright, result] : deployment->forgewrightResult) {
        if (forgewright && result.dead) dead.push_back(forgewright.get());
    }
    auto& team = hub->team->forgewrightsData;
    // Erasing moves just the entries behind, which were already checked. In a team of four with
    // the dead at 1 and 2, the loop checks 3, erases 2, erases 1 and ends with 0. An empty entry
    // stays, since `dead` holds no null.
    for (std::size_t index = team.size(); index > 0; --index) {
        if (std::find(dead.begin(), dead.end(), team[index - 1].get()) != dead.end()) {
            team.erase(team.begin() + static_cast<std::ptrdiff_t>(index - 1));
        }
    }
}

Routine UIStarholdRewardWindow::BeforeClose()
{
    // A report closed before its end builds nothing more.
    if (filling.IsValid()) StopRoutine(filling);
    filling = {};
    // The routine stopped above may have been muted and can no longer turn the sounds back on
    // itself.
    EnableSFX();
    // Paying here and not in Validate also covers a close that does not come from the button.
    Pay();
    co_return;
}

void UIStarholdRewardWindow::Pay()
{
    // A second close before the first one ended (two confirms in one frame) pays nothing more.
    if (paid || !deployment) return;
    // Set before anything is given, so a call arriving while the rewards are being handed out
    // returns at the guard.
    paid = true;
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (deployment->missionState == MISSION_STATE::SUCCESS) {
        Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr;
        if (story) {
            const auto& pending = story->GetPendingMissions();
            // The record is found by comparing mission pointers, so the run has to hold the very
            // mission object that the story lists. With no match the promised rewards are left out
            // and the rest is still paid.
            const auto found = std::find_if(pending.begin(), pending.end(), [this](const auto& record) {
                return record && record->mission == deployment->mission;
            });
            if (found != pending.end()) {
                const MissionData& record = **found;
                for (const auto& blueprint : record.blueprintRewards) Dungeon::Entities::CindralLibrary::UnlockBlueprint(blueprint);
                // Ship skills need the tech data and troops the team data; when one is missing,
                // just that kind is passed over.
                if (hub->tech) {
                    for (const auto& skill : record.shipSkillRewards) hub->tech->AddShipSkill(skill);
                }
                if (hub->team) {
                    for (const auto& troop : record.troopBlueprintRewards) hub->team->UnlockedTroop(troop);
                }
            }
        }
        if (const auto* rewards = ObjectiveRewards(*deployment)) {
            for (const auto& reward : *rewards) {
                // The same filter as on screen: promised kinds were handled from the record above
                // and must not be given a second time.
                if (!reward || IsPromisedKind(reward.get())) continue;
                reward->GetReward();
            }
        }
    }
    // Runs for failed runs as well. The total is read again for each part: with 100 owned, parts
    // of 120, 10, 0 and 5 give 220, 230, 230 and 235. The saturated add stops at the integer limit
    // instead of overflowing.
    for (const int part : {deployment->dataEarned, deployment->GetTroopsReward(), deployment->GetVexilsReward(),
                           deployment->GetForgewrightsReward()}) {
        StarholdConfig::ResourceDataOwned(Boot::IntExtensions::SaturatedAdd(StarholdConfig::ResourceDataOwned(), part));
    }
}

void UIStarholdRewardWindow::AfterClose()
{
    // Takes off the layer BeforeOpen pushed. The two have to stay paired, also for a window that
    // opened without a run.
    PopContextLayer();
    // Only the run reported leaves the campaign: a window opened without one clears nothing.
    Saves::SaveDataStarhold* hub = CurrentHub();
    // Has to come after Pay, which still needs the run. The window keeps its own reference, so the
    // run is not destroyed by this reset.
    if (hub && deployment && hub->currentDeployment == deployment) hub->currentDeployment.reset();
}

void UIStarholdRewardWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    // The current value is passed as the fallback, so a field the scene leaves out keeps its
    // default.
    wait = fields.GetFloat("wait", wait);
    waitShort = fields.GetFloat("waitShort", waitShort);
    validatePath = fields.GetString("validate", validatePath);
    prefabReward = fields.GetString("prefabReward", prefabReward);
    prefabCounter = fields.GetString("prefabCounter", prefabCounter);
    prefabForgewright = fields.GetString("prefabForgewright", prefabForgewright);
    prefabTroop = fields.GetString("prefabTroop", prefabTroop);
    prefabVexil = fields.GetString("prefabVexil", prefabVexil);
    prefabAwakeningGauge = fields.GetString("prefabAwakeningGauge", prefabAwakeningGauge);
    prefabActivityGauge = fields.GetString("prefabActivityGauge", prefabActivityGauge);
    prefabStatistics = fields.GetString("prefabStatistics", prefabStatistics);
    // The pairs hold pointers to the members, which were loaded just above, so this check has to
    // come after them. The first pair spells out its type and the others take it over. An empty
    // path is let through here and warned about when its part is built.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"prefabReward", &prefabReward},
                                      {"prefabCounter", &prefabCounter},
                                      {"prefabForgewright", &prefabForgewright},
                                      {"prefabTroop", &prefabTroop},
                                      {"prefabVexil", &prefabVexil},
                                      {"prefabAwakeningGauge", &prefabAwakeningGauge},
                                      {"prefabActivityGauge", &prefabActivityGauge},
                                      {"prefabStatistics", &prefabStatistics}}) {
        if (!value->empty()) fields.RequireTemplate(name, *value);
    }
}

void UIStarholdRewardWindow::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Checks the path that Setup binds the confirm button by.
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Button>(fields, *GetGameObject(), "validate", validatePath,
                                                                   "Button");
}

} // namespace Cindral::Hub
