/*
 * Plays the game by scripted mouse input and frame ticks: it picks and launches a mission from the
 * hub, walks the squad through the tomb, fights its battles and returns to the hub or an ending.
 * PlayTheNextMission chains ChooseAndLaunch, PlayTheTomb and WaitForTheHub, and PlayTheTomb hands
 * each deployment to DeployAndStart and PlayTheBattle. Game state is read straight from the game's
 * managers, while nearly every action goes through a click on a control or a point of the screen.
 * Steps report trouble as a test failure and mostly return false, which ends the mission early.
 * The running totals sit in `current` and join `missions` once the outcome is known.
 */
#include "support/CampaignPlayer.h"

#include "support/LogCapture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchBattleConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchPlayerSide.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdManager.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "hub/Deployment.h"
#include "tasks/attacks/TaskSkillAttackPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/StoryManager.h"
#include "ui/UITutoStoryManager.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UISkills.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UILoading.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIVexilAwakening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <typeinfo>

using namespace Cindral;
using Brasswick::Engine::GameObject;
using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;
using Dungeon::Exploration::DungeonManager;
using Dungeon::Exploration::RoomTile;
using Cindral::Boot::GameStateConfig;

namespace {

// No loading screen instance counts as not loading, so this can be asked before any such screen
// exists.
bool LoadingShown() { return Dungeon::UI::UILoading::Instance() && Dungeon::UI::UILoading::Instance()->IsShown(); }
bool Resting() { return std::dynamic_pointer_cast<Dungeon::Exploration::Tasks::TaskExploIdle>(BlackboxManager::GetCurrentTask()) != nullptr; }
// Null when the current task is of another kind, so callers use the result both as a test and as
// the task itself.
std::shared_ptr<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities> Deployment()
{
    return std::dynamic_pointer_cast<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities>(BlackboxManager::GetCurrentTask());
}
bool PopupShown()
{
    auto* popup = Cindral::UI::UITutoStoryManager::Instance.Get();
    return popup && popup->InProgress();
}
bool StoryShown() { return Dungeon::UI::StoryManager::isDisplayed; }
// Without a battle record the answer is false: a battle not yet begun is not an ended one, and
// loops that wait for the end keep waiting.
bool BattleOver()
{
    const auto& record = BattleManager::battleData;
    return record && record->state != BattleManager::STATE::IN_PROGRESS;
}
std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe> PlayerControl()
{
    return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask());
}
// The player's unit holds the control, its bar listening, no skill up but the move aiming,
// nothing playing.
bool PlayerReady()
{
    // The three checks go together: the control task alone is not enough while the end-turn
    // sub-task is absent or the timeline still holds something to play.
    if (PlayerControl() == nullptr || BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false) == nullptr ||
        !BlackboxManager::GetTimeline()->IsEmpty()) {
        return false;
    }
    // No list and an empty list both pass. One sub-task other than the move aim, such as an
    // attack's aim, makes the player not ready, which is how PutDown knows that a skill has gone
    // down.
    const auto* skills = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    return !skills || std::all_of(skills->begin(), skills->end(), [](const auto& sub) {
        return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(sub) != nullptr;
    });
}
// Null outside a battle and during a turn whose entity is not a controllable one; EndTheTurn
// compares this pointer before and after its click.
Dungeon::Entities::INodeControllable* TurnUnit()
{
    auto* turns = BattleManager::turnManager;
    const auto current = turns ? std::dynamic_pointer_cast<Dungeon::Battle::TurnEntityControllable>(turns->GetCurrentTurnEntity()) : nullptr;
    return current ? current->NodeControllable() : nullptr;
}
// A null unit or one without a life reads as 0, so the `Health(...) > 0` filters drop it together
// with the dead.
int Health(Dungeon::Entities::INodeDestroyable* unit)
{
    Dungeon::Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
    return life ? life->Get(Dungeon::Entities::EntityLife::TYPE::HEALTH) : 0;
}
std::size_t SquadAlive()
{
    const auto side = Config::SearchPlayerSide::Get();
    return side ? Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(side).size() : 0;
}
// Uses the battle's camera, where RoomScreenOf uses the exploration's; the two are not
// interchangeable. The depth is dropped, leaving a point that ClickAt can take.
glm::vec2 BattleScreenOf(glm::vec3 world)
{
    const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
// The middle of the room's cells on the screen.
glm::vec2 RoomScreenOf(const RoomTile& room)
{
    // The mean of the cells, added to the room's grid position: cells (0, 0) and (1, 0) give (0.5,
    // 0), so a room at (3, 4) is aimed at (3.5, 4). A room without cells keeps a zero offset,
    // which also avoids a division by zero.
    glm::vec2 centre(0.0f);
    for (const glm::vec2 cell : room.roomCells) centre += cell;
    if (!room.roomCells.empty()) centre /= static_cast<float>(room.roomCells.size());
    const glm::vec2 grid = room.GetPosition() + centre;
    const glm::vec3 world = DungeonManager::map->GridToWorld(grid.x, grid.y, 0.0f);
    const glm::vec3 screen = DungeonManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
// A control of the screen lies under the point (a click there would press it, not the cell).
bool OnAControl(glm::vec2 screen)
{
    // Without an event system nothing can cover the point. The search goes up through the parents
    // because a ray often hits a label or an image inside a button; a hit with no Selectable above
    // it does not block the click.
    auto* events = Brasswick::Engine::EventSystem::Current();
    if (!events) return false;
    std::vector<Brasswick::Engine::RaycastResult> hits;
    events->RaycastAll(screen, hits);
    return std::any_of(hits.begin(), hits.end(), [](const Brasswick::Engine::RaycastResult& hit) {
        return hit.gameObject && hit.gameObject->GetComponentInParent<Brasswick::Engine::Selectable>() != nullptr;
    });
}
// The first single-target aim, or null. AttackTheWeakest takes null, once AttackAiming has passed,
// to mean an aim of another shape.
std::shared_ptr<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare> Aiming()
{
    const auto* aimings = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    if (!aimings) return nullptr;
    for (const auto& sub : *aimings) {
        if (auto aiming = std::dynamic_pointer_cast<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare>(sub)) return aiming;
    }
    return nullptr;
}
// An attack's aim of any shape among the skill sub-tasks.
bool AttackAiming()
{
    const auto* aimings = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    return aimings && std::any_of(aimings->begin(), aimings->end(), [](const auto& sub) {
        return std::dynamic_pointer_cast<Dungeon::Attacks::Tasks::TaskSkillAttackPrepare>(sub) != nullptr;
    });
}
// For messages only: the room's data name, else its grid position as whole numbers such as "3,4",
// else "?" for no room.
std::string RoomName(const RoomTile* room)
{
    const auto& data = room ? room->GetRoomTileData() : nullptr;
    if (data && data->roomData) return data->roomData->name;
    return room ? std::to_string(static_cast<int>(room->GetPosition().x)) + "," + std::to_string(static_cast<int>(room->GetPosition().y))
                : std::string("?");
}

} // namespace

// The application is kept by address, so it must outlive the player.
CampaignPlayer::CampaignPlayer(Brasswick::Engine::Application& app, LogCapture& log, Hooks hooks)
    : hooks(std::move(hooks)), app(&app), log(log)
{
}

void CampaignPlayer::Tick(int frames)
{
    for (int i = 0; i < frames; ++i) app->Tick();
}
// The condition is tested before the first tick, so one that already holds returns 0. With max 2
// it is tested three times, with a tick after each miss, then -1 is returned. A condition may
// click and so tick by itself, which makes the result a count of passes, not of frames.
int CampaignPlayer::TickUntil(const std::function<bool()>& condition, int max)
{
    for (int frames = 0; frames <= max; ++frames) {
        if (condition()) return frames;
        app->Tick();
    }
    return -1;
}
void CampaignPlayer::ClickOn(GameObject* object)
{
    // Lets callers pass the result of a lookup straight in: a missing control becomes a test
    // failure here instead of a null dereference.
    if (!object) {
        ADD_FAILURE() << "a click on nothing";
        return;
    }
    // Set again for each click, as the current event system can be a different one after a scene
    // change.
    Brasswick::Engine::EventSystem::Current()->SetInputSource(&app->UIInput());
    // The press is scheduled for the coming frame: at frame 100 it is due in frame 101. The two
    // ticks after it let the interface take it before the caller looks at the result.
    app->Input().Script().Click(Brasswick::Engine::Time::FrameCount() + 1, 0,
                                object->GetComponent<Brasswick::Engine::RectTransform>()->ScreenRect().Center());
    Tick(2);
}
void CampaignPlayer::MoveMouseTo(glm::vec2 position)
{
    app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::MouseMoveTo(position));
    Tick(2);
}
void CampaignPlayer::ClickAt(glm::vec2 position)
{
    // The pointer travels first and gets its own ticks, so anything that follows the pointer, such
    // as the aim on a cell, is up to date when the press arrives.
    MoveMouseTo(position);
    app->Input().Script().Click(Brasswick::Engine::Time::FrameCount() + 1, 0, position);
    Tick(2);
}
GameObject* CampaignPlayer::Find(const char* scene, const std::string& path) const
{
    // Null when the scene is not loaded, which callers that poll during a load depend on.
    Brasswick::Engine::Scene* loaded = app->Scenes().GetSceneByName(scene);
    if (!loaded) return nullptr;
    // The first part of the path names a root object and the rest is looked up below it:
    // "Windows/WindowReward/Validate" finds the root "Windows", then its child
    // "WindowReward/Validate". A path without a slash is the root itself. The search stops at the
    // first root of that name.
    const std::size_t slash = path.find('/');
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != path.substr(0, slash)) continue;
        return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}
// Covers what lies under the root "StarholdUITablet"; the windows and tutorial popups of the same
// scene sit under other roots and go through Find. Inside this class `Hub(...)` is this method
// while `Hub::` still names the namespace, since a name before `::` is not looked up among
// functions.
GameObject* CampaignPlayer::Hub(const std::string& path) const { return Find("StarholdUITablet", "StarholdUITablet/" + path); }
GameObject* CampaignPlayer::Mission(const std::string& path) const { return Find("DungeonUITablet", "DungeonUITablet/" + path); }

void CampaignPlayer::Note(const std::string& line)
{
    // The flush puts each line out at once, so the journal shows how far a run got even if the
    // process dies soon after.
    journal.push_back(line);
    std::printf("[campaign] %s\n", line.c_str());
    std::fflush(stdout);
}
void CampaignPlayer::FailOnErrors(const std::string& where)
{
    // errorsSeen lives across calls, so an entry is looked at once and blamed on the first place
    // that checks after it was logged. This relies on the log's entries growing and not being
    // cleared in between.
    for (; errorsSeen < log.entries.size(); ++errorsSeen) {
        const auto& entry = log.entries[errorsSeen];
        if (entry.type == Brasswick::Engine::LogType::Error || entry.type == Brasswick::Engine::LogType::Exception) {
            ADD_FAILURE() << where << ": an error was logged: " << entry.message;
        }
    }
}

bool CampaignPlayer::EndingShown() const
{
    // States are told apart by address, not by content: the current state must be the very object
    // that GameStateConfig holds for an ending.
    const GameStateConfig::State* state = &GameStateConfig::Current();
    for (const GameStateConfig::State* ending : {&GameStateConfig::endingDefeat, &GameStateConfig::endingVictory, &GameStateConfig::endingVictoryMalvessa,
                                                 &GameStateConfig::endingVictoryTeloran, &GameStateConfig::endingVictoryDlcSchismar}) {
        if (state == ending) return true;
    }
    return false;
}

bool CampaignPlayer::WaitForTheHub()
{
    // The condition does work as well as test: each pass clicks a story on and reads popups, as
    // either could keep the hub from coming to rest.
    const int took = TickUntil([&] {
        if (StoryShown()) {
            if (GameObject* next = Mission("Screens/StoryWindow/View/Continue")) ClickOn(next);
        }
        GameObject* screen = Hub("MissionScreen");
        if (&GameStateConfig::Current() == &GameStateConfig::meta) ReadAPopup();
        // The state alone does not suffice: the manager must exist, the mission screen must be
        // active and the loading screen gone before a click there can land.
        return &GameStateConfig::Current() == &GameStateConfig::meta && Hub::StarholdManager::instance.Get() && screen &&
               screen->ActiveInHierarchy() && !LoadingShown();
    }, 3000);
    if (took < 0) {
        ADD_FAILURE() << "the hub never came to rest" << (LoadingShown() ? " (its loading screen stays)" : "");
        return false;
    }
    return ReadTheReport();
}

// The report, when one is up, read and confirmed, then every announcement after it.
bool CampaignPlayer::ReadTheReport()
{
    GameObject* window = Find("StarholdUITablet", "Windows/WindowReward");
    auto* report = window ? window->GetComponent<Hub::UIStarholdRewardWindow>() : nullptr;
    // A report is expected only while the ship is locked; an unlocked ship goes straight on to the
    // announcements.
    if (report && Hub::UIStarhold::IsLocked()) {
        // The confirm button is left alone until the report is open and filled.
        if (TickUntil([&] { return report->IsOpen() && report->Filled(); }, 1800) < 0) {
            ADD_FAILURE() << "the ship stays locked and its report never fills";
            return false;
        }
        ClickOn(Find("StarholdUITablet", "Windows/WindowReward/Validate"));
    }
    // Ends after 150 frames in a row without an announcement. One that appears at frame 149 sets
    // the count back to 0, so a series of announcements with gaps between them is read to the
    // last.
    for (int quiet = 0; quiet < 150;) {
        GameObject* announcement = Find("StarholdUITablet", "Windows/WindowCanticleUnlock");
        if (announcement && announcement->ActiveInHierarchy()) {
            quiet = 0;
            Tick(15);
            if (GameObject* button = Find("StarholdUITablet", "Windows/WindowCanticleUnlock/Validate")) ClickOn(button);
            Tick(30);
            continue;
        }
        Tick();
        ++quiet;
    }
    // Reading everything should have unlocked the ship. Stopping here gives a clear message
    // instead of a later click on a giver that does nothing.
    if (Hub::UIStarhold::IsLocked()) {
        ADD_FAILURE() << "the ship stays locked after the report";
        return false;
    }
    // Logged errors fail the test but do not stop the campaign, hence the true that follows.
    FailOnErrors("on the ship");
    return true;
}

namespace {
// The givers the mission screen shows with a mission, in its order.
std::vector<GameObject*> OfferingGivers(Hub::UIStarholdWindowMission& screen)
{
    std::vector<GameObject*> offering;
    for (Hub::UIStarholdMissionGiverButton* giver : screen.GiverButtons()) {
        if (!giver || !giver->GetGameObject()->ActiveInHierarchy()) continue;
        auto* button = giver->GetGameObject()->GetComponent<Dungeon::UI::UIStateButton>();
        // A giver is left out when its state button says disabled; one without a state button
        // counts as offering.
        if (button && button->GetState() == Dungeon::UI::UIStateButton::STATE::DISABLE) continue;
        offering.push_back(giver->GetGameObject());
    }
    return offering;
}
} // namespace

// Needs the hub at rest, as WaitForTheHub leaves it. It goes giver, detail, deployment window,
// units, launch, and each stage is checked before the next click because the following controls
// depend on it.
bool CampaignPlayer::ChooseAndLaunch()
{
    GameObject* screenObject = Hub("MissionScreen");
    auto* screen = screenObject ? screenObject->GetComponent<Hub::UIStarholdWindowMission>() : nullptr;
    if (!screen) {
        ADD_FAILURE() << "no mission screen on the ship";
        return false;
    }
    const auto givers = OfferingGivers(*screen);
    if (givers.empty()) {
        ADD_FAILURE() << "the ship offers no mission";
        return false;
    }
    // The first offering giver is taken, which keeps the choice the same from run to run for the
    // same offers.
    ClickOn(givers.front());
    Tick(30);
    // The detail can bring up a tutorial popup, which has to be read before the Deploy button is
    // clicked.
    ReadAPopup();
    auto* detail = screen->MissionWindow();
    if (!detail || !detail->currentMissionData || !detail->currentMissionData->mission) {
        ADD_FAILURE() << "the giver's detail shows no mission";
        return false;
    }
    ClickOn(Hub("MissionScreen/Detail/Content/Deploy"));
    Tick(30);
    ReadAPopup();
    Hub::UIStarholdWindowDeployment* window = screen->DeploymentWindow();
    if (!window || !window->missionData || !window->missionData->mission) {
        ADD_FAILURE() << "the deployment window never opened";
        return false;
    }
    // Taken from the deployment window, the one that launches. Clearing `current` starts the
    // battle, turn and loss counts at zero; `mission` is also what HoldsTheObjective reads later.
    mission = window->missionData->mission;
    current = {};
    current.mission = mission->name;
    current.tileset = static_cast<int>(mission->tileset);

    // Every commander that can go, then troops, slot by slot, while the currency pays for them.
    for (Hub::UIStarholdDeployForgewright* portrait : window->Portraits()) {
        const auto commander = portrait ? portrait->Data() : nullptr;
        if (!commander || commander->IsNaked() || !portrait->GetGameObject()->ActiveInHierarchy()) continue;
        // Whether the click was accepted is not checked portrait by portrait; the window's own
        // selection is checked once after the troops.
        ClickOn(portrait->GetGameObject());
        Tick(5);
    }
    for (Hub::UIStarholdDeployTroopSlot* slot : window->TroopSlots()) {
        // At most eight units per slot, with three ways to stop sooner: the funds, a missing or
        // hidden add button, and a click that changes nothing.
        for (int added = 0; added < 8; ++added) {
            const auto& definition = slot->entityData ? slot->entityData->baseData : nullptr;
            const int unitCost = definition ? definition->GetMissionDeploymentCost() : 0;
            // The window's cost already includes what was added before. Owning 100 with a cost of
            // 80 and a unit at 15, the first fits at 95 and the second stops the loop at 110. A
            // slot without a definition counts as free here and is ended by the checks below.
            if (Hub::StarholdConfig::ResourceDataOwned() < window->GetMissionCost() + unitCost) break;
            Brasswick::Engine::Button* add = slot->AddButton();
            if (!add || !add->GetGameObject()->ActiveInHierarchy()) break;
            const int before = slot->GetDeploymentCapacityUsed();
            ClickOn(add->GetGameObject());
            Tick(5);
            // Capacity that did not move means the slot took no unit, so further clicks on it
            // would be wasted.
            if (slot->GetDeploymentCapacityUsed() == before) break;
        }
    }
    Tick(30);
    if (window->forgewrightsSelected.empty()) {
        ADD_FAILURE() << current.mission << ": no commander could be deployed";
        return false;
    }
    // An optional hook, called with the deployment complete and the launch not yet clicked;
    // PlayTheLaunchedMission calls it again after the tomb.
    if (hooks.timePasses) hooks.timePasses();
    ClickOn(window->LaunchButton()->GetGameObject());
    if (TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 600) < 0) {
        ADD_FAILURE() << current.mission << ": the launch never left the ship";
        return false;
    }
    // The dungeon state can be current before its scene is loaded and its map built, so this is
    // waited for apart, with its own message. The methods of the tomb read the map.
    if (TickUntil([&] { return app->Scenes().IsLoaded("Exploration") && DungeonManager::map != nullptr; }, 900) < 0) {
        ADD_FAILURE() << current.mission << ": the tomb never loaded";
        return false;
    }
    return true;
}

// A tutorial popup, on the ship or in a mission, read to its end with its continue: a click
// while its line types shows it whole, the next one moves on.
void CampaignPlayer::ReadAPopup()
{
    // The 120 passes count clicks and plain waiting ticks alike, so a popup whose button does not
    // show cannot hold the run forever.
    for (int click = 0; click < 120 && PopupShown(); ++click) {
        GameObject* next = Mission("Screens/TutoStoryPopup/Popup/View/Continue");
        // The same popup exists in the mission's interface and in the hub's; the mission's is
        // tried first and the hub's taken when that one is missing or inactive.
        if (!next || !next->ActiveInHierarchy()) next = Find("StarholdUITablet", "TutorialPopups/TutoStoryPopup/Popup/View/Continue");
        if (!next || !next->ActiveInHierarchy()) {
            Tick();
            continue;
        }
        ClickOn(next);
    }
    if (PopupShown()) ADD_FAILURE() << "a tutorial popup stays up";
}

// The stories, tutorial popups, the awakening panel and a first meeting's introduction read
// as they come, each once it has been up a little while.
void CampaignPlayer::ReadWhatIsShown()
{
    // Popups go first, and this call returns with them read or with a failure noted. The method is
    // meant to be called again and again: the counters below advance by one per call, not per
    // frame.
    ReadAPopup();
    if (StoryShown()) {
        auto* dialog = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIDungeonDialogStoryManager>();
        GameObject* window = Mission("Screens/StoryWindow/View/Continue");
        if (window && window->ActiveInHierarchy()) {
            // The bound of 24 keeps a story that does not close from trapping the call; the next
            // call goes on where this one stopped.
            for (int click = 0; click < 24 && StoryShown(); ++click) ClickOn(window);
        } else if (dialog && dialog->btnContinue && dialog->btnContinue->GetGameObject()->ActiveInHierarchy()) {
            // The button is pressed on the fifteenth call that finds it showing, and the count
            // then starts again for the next line.
            if (++introductionFrames >= 15) {
                introductionFrames = 0;
                ClickOn(dialog->btnContinue->GetGameObject());
            }
        }
    }
    auto* panel = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIVexilAwakening>();
    Brasswick::Engine::Button* proceed = panel && panel->IsShown() ? panel->ContinueButton() : nullptr;
    // A hidden panel or button clears the count, so a panel that comes up later gets its full
    // thirty calls before it is clicked away.
    if (!proceed || !proceed->GetGameObject()->ActiveInHierarchy()) {
        panelFrames = 0;
        return;
    }
    if (++panelFrames < 30) return;
    ClickOn(proceed->GetGameObject());
    panelFrames = 0;
}

// An event's dialog: a door's way through, else its first choice, once it has been up a second.
bool CampaignPlayer::AnswerTheDialog()
{
    auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
    if (!Dungeon::UI::UIExploEvent::isDisplayed || !screen) {
        dialogFrames = 0;
        return false;
    }
    // True while still waiting: a dialog is up, so PlayTheTomb must only tick and not try to walk
    // or deploy underneath it.
    if (++dialogFrames < 30) return true;
    GameObject* first = nullptr;
    for (auto* action : screen->GetActions()) {
        if (!action || !action->GetInfo() || !action->GetGameObject()->ActiveInHierarchy()) continue;
        // A door's way through wins wherever it stands in the list: with a first choice of another
        // kind and this one second, the second is clicked. Otherwise the first active choice stays
        // picked.
        if (action->GetInfo()->name == "Events/OpenedDoor_GoThrough") {
            first = action->GetGameObject();
            break;
        }
        if (!first) first = action->GetGameObject();
    }
    if (first) ClickOn(first);
    // Back to zero even though the dialog may stay up with new choices, so each set of choices
    // gets its own wait.
    dialogFrames = 0;
    return true;
}

// False for every room when there is no mission or its primary objective is of another kind;
// NextRoom then falls through to its next goal.
bool CampaignPlayer::HoldsTheObjective(const RoomTile& room) const
{
    const auto objective = std::dynamic_pointer_cast<Hub::ObjectiveCompleteSpecificsEvents>(
        mission && mission->primaryObjective ? mission->primaryObjective->GetObjective() : nullptr);
    if (!objective || !room.GetRoomTileData()) return false;
    const auto& listed = objective->dungeonEvents;
    return std::any_of(room.GetRoomTileData()->nodeEvents.begin(), room.GetRoomTileData()->nodeEvents.end(), [&](auto* node) {
        const auto event = node ? node->GetDungeonEvent() : nullptr;
        return event && std::find(listed.begin(), listed.end(), event) != listed.end();
    });
}

// The next room on the shortest way over the map's roads from the squad's room to the
// objective's room, else to the nearest fight room, else to the nearest lit room.
RoomTile* CampaignPlayer::NextRoom() const
{
    const Dungeon::Exploration::Map* map = DungeonManager::map.get();
    const glm::vec2 at = DungeonManager::GetCindral()->GetNodePlayerData()->room;
    RoomTile* from = map ? map->GetRoom(at.x, at.y) : nullptr;
    if (!from) return nullptr;
    // Holds the room each one was first reached from and doubles as the set of rooms already seen.
    // The start maps to null, so it is not entered twice.
    std::map<RoomTile*, RoomTile*> cameFrom{{from, nullptr}};
    // Both the queue of the breadth-first search and its result, nearest rooms first. It is walked
    // by index because push_back can reallocate it during the loop.
    std::vector<RoomTile*> order{from};
    for (std::size_t head = 0; head < order.size(); ++head) {
        for (Dungeon::Exploration::RoomConnection* road : map->GetRoomConnections()) {
            // A road can be taken from either end; one that does not touch the current room gives
            // null.
            RoomTile* other = road->room1 == order[head] ? road->room2 : road->room2 == order[head] ? road->room1 : nullptr;
            if (other && !cameFrom.count(other)) {
                cameFrom[other] = order[head];
                order.push_back(other);
            }
        }
    }
    // Tried from the top, with the last taking any unvisited room, lit or not. The first two
    // ignore `visits`, so the squad may be sent to the same room again; maxVisits in PlayTheTomb
    // bounds that.
    const std::function<bool(const RoomTile&)> goals[] = {
        [&](const RoomTile& room) { return HoldsTheObjective(room); },
        [](const RoomTile& room) { return room.IsFight(); },
        [&](const RoomTile& room) { return room.interactable && !visits.count({room.GetPosition().x, room.GetPosition().y}); },
        [&](const RoomTile& room) { return !visits.count({room.GetPosition().x, room.GetPosition().y}); },
    };
    for (const auto& goal : goals) {
        // The goals come before distance: a fight room four roads away is preferred to an
        // unvisited lit neighbour. Within one goal the order of the search gives the nearest room.
        for (RoomTile* room : order) {
            // The found room is traced back until its predecessor is the start. On the way A, B,
            // C, D with the squad in A and the goal D, the trace goes D, C, B and returns B, since
            // the squad is sent one room at a time.
            if (room == from || !goal(*room)) continue;
            while (cameFrom[room] != from) room = cameFrom[room];
            return room;
        }
    }
    return nullptr;
}

// Counts arrivals, not rests: resting in A, A, B, A gives A two visits and B one. It must run
// before NextRoom in a pass, because the goals there read `visits`.
void CampaignPlayer::NoteTheRoom()
{
    const glm::vec2 at = DungeonManager::GetCindral()->GetNodePlayerData()->room;
    if (at == lastRoom) return;
    lastRoom = at;
    ++visits[{at.x, at.y}];
    Note("  room " + RoomName(DungeonManager::map ? DungeonManager::map->GetRoom(at.x, at.y) : nullptr));
}

// At rest in a room whose event waits for the player (one that does not open on arrival): its
// preview at the screen's edge clicked, as a player opens it, once per event and mission.
// False when no such event is shown.
bool CampaignPlayer::OpenTheRoomsEvent()
{
    auto* previews = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEventsPreview>();
    const glm::vec2 at = DungeonManager::GetCindral()->GetNodePlayerData()->room;
    for (std::size_t i = 0; previews && i < previews->GetGameObject()->ChildCount(); ++i) {
        auto* tile = previews->GetGameObject()->GetChild(i)->GetComponent<Dungeon::UI::UIExploEventPreview>();
        if (!tile || !tile->IsShown() || !tile->IsInteractable()) continue;
        auto* event = tile->GetNodeEvent();
        // An event belonging to another room, already ended or already tried is passed over.
        if (!event || event->GetIsEnded() || event->GetRoom() != at || eventsOpened.count(event)) continue;
        // Marked before the click: an event whose click opens nothing is then not tried again, and
        // the next rest walks on instead of repeating it.
        eventsOpened.insert(event);
        Tick(15);
        ClickOn(tile->GetGameObject());
        // The outcome is not checked; PlayTheTomb answers the dialog if it opened and otherwise
        // carries on.
        TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 300);
        return true;
    }
    return false;
}

// At rest: the next room on the way clicked, its door gone through, and the walk waited out.
bool CampaignPlayer::WalkOn()
{
    RoomTile* room = NextRoom();
    if (!room) {
        ADD_FAILURE() << current.mission << ": at rest with no room on the way";
        return false;
    }
    // The idle input must hold the first slot for the click on the map to be heard. typeid
    // compares the exact class, so a context derived from it does not match. If the wait runs out
    // the click is made anyway, and the check after it reports a click that did nothing.
    TickUntil([] {
        const auto slots = Brasswick::Input::InputManager::GetAllContexts();
        return !slots.empty() && slots[0] && typeid(*slots[0]) == typeid(Dungeon::UI::InputContextExploIdle);
    }, 120);
    const glm::vec2 goal = room->GetPosition();
    ClickAt(RoomScreenOf(*room));
    // Any of three signs will do: a door's dialog, a walk begun, or the squad already there. Once
    // one shows this returns, and PlayTheTomb's loop answers the dialog or ticks until the squad
    // rests again.
    const int answered = TickUntil([&] {
        return Dungeon::UI::UIExploEvent::isDisplayed || Dungeon::Exploration::NodeDungeonPointer::isMoving ||
               DungeonManager::GetCindral()->GetNodePlayerData()->room == goal;
    }, 120);
    if (answered < 0) {
        ADD_FAILURE() << current.mission << ": a click on room " << RoomName(room) << " did nothing";
        return false;
    }
    return true;
}

// One loop looks at what the game shows and reacts to it. The order matters: things to read and
// dialogs come before the end panel, a deployment before a rest, and a plain tick is the last
// resort.
bool CampaignPlayer::PlayTheTomb()
{
    // Set apart from (0, 0), so that a start in room (0, 0) is still noted as an arrival.
    lastRoom = glm::vec2(-1.0f);
    visits.clear();
    eventsOpened.clear();
    int walks = 0;
    // A budget rather than an exact clock: waiting and dialog ticks add 1, a walk adds a flat 120,
    // and battles add nothing, as they have their own limits.
    for (int frame = 0; frame < missionFrames;) {
        ReadWhatIsShown();
        if (AnswerTheDialog()) {
            Tick();
            ++frame;
            continue;
        }
        // The end panel closes the tomb whether the mission was won or lost, so true here means
        // played to its end; the outcome is read later from the save.
        GameObject* panel = Mission("Screens/ExploEventEnd/Dialog");
        if (panel && panel->ActiveInHierarchy()) {
            Tick(30);
            ClickOn(Mission("Screens/ExploEventEnd/Dialog/Actions/Continue"));
            return true;
        }
        if (Deployment() != nullptr && !LoadingShown() && !StoryShown() && !PopupShown()) {
            // A deployment is always followed by its battle, and a failure in either ends the
            // mission. After a battle the loop looks at the screen afresh.
            if (!DeployAndStart() || !PlayTheBattle()) return false;
            continue;
        }
        if (Resting() && !LoadingShown() && !StoryShown() && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty()) {
            NoteTheRoom();
            FailOnErrors(current.mission + " in the tomb");
            // Each rest counts as a walk, including one that goes on to open an event. With
            // maxWalks at 40, for example, the forty-first rest fails.
            if (++walks > maxWalks) {
                ADD_FAILURE() << current.mission << ": " << maxWalks << " walks across the tomb and no end";
                return false;
            }
            // Uses the room that NoteTheRoom has just stored. It catches a squad pacing between a
            // few rooms long before the walk limit would.
            if (visits[{lastRoom.x, lastRoom.y}] > maxVisits) {
                RoomTile* next = NextRoom();
                ADD_FAILURE() << current.mission << ": the squad goes round in circles: room " << RoomName(DungeonManager::map->GetRoom(lastRoom.x, lastRoom.y))
                              << " reached " << maxVisits << " times, heading for room " << RoomName(next)
                              << (next && next->IsFight() ? " (a fight room)" : "") << (next && HoldsTheObjective(*next) ? " (the objective's)" : "");
                return false;
            }
            // The room's own event comes before leaving; the next pass of the loop answers its
            // dialog.
            if (OpenTheRoomsEvent()) continue;
            if (!WalkOn()) return false;
            frame += 120;
            continue;
        }
        Tick();
        ++frame;
    }
    ADD_FAILURE() << current.mission << ": no end after " << missionFrames << " frames; " << BlackboxManager::LogTasks();
    return false;
}

// The bar's troops each placed on a free spawn cell in view (the commanders stand already),
// then Start battle.
bool CampaignPlayer::DeployAndStart()
{
    // Holding the shared pointer keeps the task alive while its spawn cells are gone through
    // below.
    auto deployment = Deployment();
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    if (!deployment || !bar) {
        ADD_FAILURE() << current.mission << ": a deployment without its bar";
        return false;
    }
    Tick(30);
    // Each troop is tried once: its entry may still be in the bar after placing, and would
    // otherwise be picked again.
    std::set<Dungeon::Entities::INodePlayable*> placedUnits;
    for (int placed = 0; placed < 8; ++placed) {
        Dungeon::Entities::INodePlayable* troop = nullptr;
        for (auto* entry : bar->GetEntries()) {
            if (entry && entry->Unit() && !Dungeon::Entities::INodeExtensions::IsForgewright(entry->Unit()) && !placedUnits.count(entry->Unit()) &&
                entry->GetGameObject()->ActiveInHierarchy()) {
                troop = entry->Unit();
                break;
            }
        }
        if (!troop) break;
        placedUnits.insert(troop);
        // Two clicks place a troop: its entry in the bar picks it, then the cell receives it.
        ClickOn(bar->EntryOf(troop)->GetGameObject());
        Tick(30);
        Dungeon::Grids::GridNode* free = nullptr;
        for (Dungeon::Grids::GridNode* cell : deployment->GetAvailableGridNodes()) {
            // A null cell is given a point outside the window tested next, so it is skipped
            // without being dereferenced.
            const glm::vec2 screen = cell ? BattleScreenOf(cell->Position()) : glm::vec2(-1.0f);
            // The cell must lie inside a central part of the screen, strictly between 200 and 1080
            // across and 150 and 560 in height, with no control over it: (640, 300) passes, (150,
            // 300) does not.
            if (cell && cell->Walkable() && screen.x > 200.0f && screen.x < 1080.0f && screen.y > 150.0f && screen.y < 560.0f &&
                !OnAControl(screen)) {
                free = cell;
                break;
            }
        }
        if (!free) break;
        ClickAt(BattleScreenOf(free->Position()));
        Tick(60);
        // A troop that did not land on the clicked cell ends the placing without failing the test;
        // the battle starts with the units that stand.
        if (troop->GetGridNode() != free) break;
    }
    ClickOn(bar->StartButton()->GetGameObject());
    if (TickUntil([] { return Deployment() == nullptr; }, 600) < 0) {
        ADD_FAILURE() << current.mission << ": Start battle did not start the battle";
        return false;
    }
    return true;
}

// Waits as a player waits for a choice: popups read, introductions read on, the awakening
// panel clicked away; true once the player's unit holds the control or the battle is over.
bool CampaignPlayer::PlayUntilThePlayersChoice(int frames)
{
    return TickUntil([&] {
        ReadWhatIsShown();
        // A deployment counts as a choice too, since a later turn can call for reinforcements;
        // PlayTheBattle answers it. The end of the battle is accepted even with a popup or story
        // still up.
        return BattleOver() || (!PopupShown() && !StoryShown() && (PlayerReady() || Deployment() != nullptr));
    }, frames) >= 0;
}

// The first attack of the bar with an enemy in reach, aimed at the one with the least life.
bool CampaignPlayer::AttackTheWeakest()
{
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UISkills>();
    if (!bar) return false;
    for (Dungeon::UI::IBtnEquipment* button : bar->GetBtnEquipmentsSkills()) {
        Dungeon::Data::ISkill* skill = button ? button->GetSkill() : nullptr;
        const auto* tags = skill ? skill->GetBehaviourTag() : nullptr;
        // Missing tags do not exclude a skill; a move tag does, as moving is left to
        // WalkTowardTheNearest.
        if (!skill || (tags && tags->Has(Dungeon::Data::SkillBehaviourTag::TAG::MOVE))) continue;
        const auto* kinds = skill->GetBehaviourType();
        // A skill with known types must be melee or ranged to be used. One without type
        // information is tried, and the aim check after the click decides.
        if (kinds && !kinds->Is(Dungeon::Data::SkillBehaviourType::TYPE::ATTACK_MELEE) &&
            !kinds->Is(Dungeon::Data::SkillBehaviourType::TYPE::ATTACK_RANGE)) {
            continue;
        }
        if (!button->GetGameObject()->ActiveInHierarchy()) continue;
        ClickOn(button->GetGameObject());
        Tick(15);
        // The click brought up no attack aim, so the skill is put down before the next button is
        // tried; a skill left up would keep PlayerReady false.
        if (!AttackAiming()) {
            PutDown(button->GetGameObject());
            continue;
        }
        // The single-target aim knows the enemies in reach; another shape is tried on each
        // enemy in turn. Enemy units before map objects, and among them the least life first.
        std::vector<Dungeon::Entities::INodeDestroyable*> candidates;
        const auto enemies = Config::SearchBattleConstraints::GetRemainingEnemies();
        if (auto single = Aiming()) {
            for (const auto& [candidate, info] : single->GetCachedTargetInfos()) {
                // The aim reaches the side's own units too: never those.
                auto* unit = dynamic_cast<Dungeon::Entities::INodeControllable*>(candidate);
                // A unit that is not among the remaining enemies is dropped. A target that is no
                // unit at all, such as a map object, gives a null cast and stays.
                if (unit && std::find(enemies.begin(), enemies.end(), unit) == enemies.end()) continue;
                if (candidate && Health(candidate) > 0) candidates.push_back(candidate);
            }
        } else {
            // This shape offers no list of targets in reach, so every living enemy is a candidate
            // and the clicks below find out which can be hit.
            for (auto* enemy : enemies) {
                if (auto* destroyable = dynamic_cast<Dungeon::Entities::INodeDestroyable*>(enemy); destroyable && Health(destroyable) > 0) {
                    candidates.push_back(destroyable);
                }
            }
        }
        const auto isUnit = [](Dungeon::Entities::INodeDestroyable* node) {
            return dynamic_cast<Dungeon::Entities::INodeControllable*>(node) != nullptr;
        };
        // With a map object at 5 life and units at 30 and 12, the order is 12, 30, then the
        // object. Equal ones keep the order in which they were found.
        std::stable_sort(candidates.begin(), candidates.end(), [&](auto* a, auto* b) {
            if (isUnit(a) != isUnit(b)) return isUnit(a);
            return Health(a) < Health(b);
        });
        auto* touch = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnTouch>();
        bool aimed = false;
        // Each at its middle, then at the cell it stands on: another unit may stand in front.
        for (std::size_t tried = 0; tried < candidates.size() && tried < 4 && !aimed; ++tried) {
            const glm::vec3 middle = candidates[tried]->GetCenterPosition();
            // Four heights on the same vertical line: for a middle at height 1 they are 1, 1.6,
            // 2.2 and 1.3. When one point is covered by a control or does not take the aim,
            // another may. With at most four candidates, a skill costs sixteen clicks at the
            // worst.
            const glm::vec3 points[] = {middle, middle + glm::vec3(0.0f, 0.6f, 0.0f), middle + glm::vec3(0.0f, 1.2f, 0.0f),
                                        middle + glm::vec3(0.0f, 0.3f, 0.0f)};
            for (const glm::vec3& point : points) {
                const glm::vec2 screen = BattleScreenOf(point);
                if (OnAControl(screen)) continue;
                ClickAt(screen);
                Tick(10);
                // The validate button showing is the sign that the game accepted the target;
                // nothing is launched until it is clicked.
                aimed = touch && touch->IsValidateShown();
                if (aimed) break;
            }
        }
        if (!aimed) {
            PutDown(button->GetGameObject());
            continue;
        }
        ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
        // Lets the attack play out before returning. True from this method means that an attack
        // was confirmed, not that it did damage.
        PlayUntilThePlayersChoice();
        return true;
    }
    return false;
}

// A skill up without a use: a second click on its button puts it down; the touch Cancel
// when that was not heard.
void CampaignPlayer::PutDown(GameObject* button)
{
    ClickOn(button);
    // Returning here matters: if the second click was enough, Cancel must not be pressed on top of
    // it.
    if (TickUntil([] { return PlayerReady(); }, 30) >= 0) return;
    ClickOn(Mission("Widgets/TouchButtons/BtnCancel"));
    TickUntil([] { return PlayerReady(); }, 30);
}

// A walk toward the nearest enemy: the reachable cell closest to it, clicked and validated.
bool CampaignPlayer::WalkTowardTheNearest()
{
    // The move aim is the skill sub-task that PlayerReady tolerates. Without it there are no
    // walkable cells to choose from.
    auto move = BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(false);
    Dungeon::Entities::INodeControllable* unit = TurnUnit();
    const auto enemies = Config::SearchBattleConstraints::GetRemainingEnemies();
    if (!move || !unit || !unit->GetGridNode() || enemies.empty()) return false;
    const glm::vec3 from = unit->GetGridNode()->Position();
    const auto distance = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); };
    Dungeon::Entities::INodeControllable* nearest = enemies.front();
    for (auto* enemy : enemies) {
        if (enemy->GetGridNode() && distance(enemy->GetGridNode()->Position(), from) < distance(nearest->GetGridNode()->Position(), from)) {
            nearest = enemy;
        }
    }
    const glm::vec3 goal = nearest->GetGridNode()->Position();
    // A copy in a vector, so the cells can be sorted while the task keeps its own collection.
    std::vector<Dungeon::Grids::GridNode*> cells(move->baseWalkableNodes.begin(), move->baseWalkableNodes.end());
    std::sort(cells.begin(), cells.end(), [&](auto* a, auto* b) {
        const float da = distance(a->Position(), goal);
        const float db = distance(b->Position(), goal);
        // Equal distances are settled by z, then x, then y, so the choice does not hang on the
        // order of the task's collection. Of two cells 3 away at z 27 and z 28, the one at z 27
        // comes first.
        if (da != db) return da < db;
        const glm::vec3 p = a->Position();
        const glm::vec3 q = b->Position();
        return std::tie(p.z, p.x, p.y) < std::tie(q.z, q.x, q.y);
    });
    // No nearer than where it stands: no walk.
    if (cells.empty() || distance(cells.front()->Position(), goal) >= distance(from, goal)) return false;
    for (Dungeon::Grids::GridNode* cell : cells) {
        const glm::vec2 screen = BattleScreenOf(cell->Position());
        // Cells near the edges, outside the height range or under a control cannot be clicked
        // reliably, so the next nearest cell is tried.
        if (screen.x < 60.0f || screen.x > 1220.0f || screen.y < 150.0f || screen.y > 560.0f || OnAControl(screen)) continue;
        ClickAt(screen);
        Tick(10);
        // The first selection of a cell can bring up a tutorial popup. It is read, the control is
        // waited for, and the cell is clicked again only if the selection was lost.
        if (PopupShown()) {
            ReadWhatIsShown();
            TickUntil([&] { return !PopupShown() && PlayerReady(); }, 120);
            if (move->selectedNode != cell) {
                ClickAt(screen);
                Tick(10);
            }
        }
        // Validating is held back until the task confirms this very cell; otherwise the unit could
        // walk somewhere else.
        if (move->selectedNode != cell || !move->hasMoveSelected) continue;
        ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
        PlayUntilThePlayersChoice();
        return true;
    }
    return false;
}

// The end-turn button when it shows, else the delay button, which ends the turn of a unit
// that has acted.
void CampaignPlayer::EndTheTurn()
{
    GameObject* shown = nullptr;
    for (auto* button : GameObject::FindObjectsOfType<Dungeon::UI::UIBtnEndTurn>()) {
        if (button->GetGameObject()->ActiveInHierarchy()) shown = button->GetGameObject();
    }
    for (auto* button : GameObject::FindObjectsOfType<Dungeon::UI::UIBtnDelay>()) {
        // The delay button is considered only when no active end-turn button was found.
        if (!shown && button->GetGameObject()->ActiveInHierarchy()) shown = button->GetGameObject();
    }
    if (!shown) {
        ADD_FAILURE() << current.mission << ": no button ends the turn";
        return;
    }
    // Remembered before the click so that the wait can see the turn pass. Either sign is enough:
    // the control is gone, or another unit has it already, which could happen between two looks.
    Dungeon::Entities::INodeControllable* unit = TurnUnit();
    ClickOn(shown);
    if (TickUntil([&] { return !PlayerReady() || TurnUnit() != unit; }, 60) < 0) {
        ADD_FAILURE() << current.mission << ": a click on " << shown->Name() << " did not end the turn";
    }
}

bool CampaignPlayer::PlayTheBattle()
{
    // Copied now, so that messages after the battle can still name the room.
    const std::string room = BattleManager::battleData && BattleManager::battleData->roomData ? BattleManager::battleData->roomData->name
                                                                                               : std::string("?");
    if (!PlayUntilThePlayersChoice()) {
        ADD_FAILURE() << current.mission << ", " << room << ": no player's turn came; " << BlackboxManager::LogTasks();
        return false;
    }
    // The strength before the first action, against which the losses are counted; `alive` is
    // refreshed while the battle goes on.
    const std::size_t squad = SquadAlive();
    std::size_t alive = squad;
    int turn = 0;
    for (int choice = 0; !BattleOver(); ++choice) {
        turn = BattleManager::turnManager ? BattleManager::turnManager->GetTurnNumber() : choice;
        // Two limits, because choices can pile up without the turn number rising: with battleTurns
        // at 30, the battle fails past turn 30 or past 360 choices.
        if (turn > battleTurns || choice > battleTurns * 12) {
            ADD_FAILURE() << current.mission << ", " << room << ": no end after " << turn << " turns";
            return false;
        }
        if (Deployment() != nullptr) {
            // A new turn's call for reinforcements: Start battle, as a player answers it.
            Tick(30);
            ReadWhatIsShown();
            if (auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>()) ClickOn(bar->StartButton()->GetGameObject());
            // The end of the battle also stops this wait, as no further choice would follow it.
            TickUntil([] { return Deployment() == nullptr || BattleOver(); }, 600);
        } else if (PlayerReady()) {
            // An attack from where the unit stands comes first; if there is none, it walks and
            // then tries again from the new cell. BattleOver is asked between the steps because
            // any of them can end the battle and with it the controls.
            if (!AttackTheWeakest() && !BattleOver() && WalkTowardTheNearest() && !BattleOver()) AttackTheWeakest();
            // The control may already have passed after the action, and then there is no turn left
            // to end.
            if (!BattleOver() && PlayerReady()) EndTheTurn();
        }
        if (!BattleOver() && !PlayUntilThePlayersChoice()) {
            ADD_FAILURE() << current.mission << ", " << room << ": the battle waits on nothing at turn " << turn << "; "
                          << BlackboxManager::LogTasks();
            return false;
        }
        // Not refreshed once the battle is over, when the squad's units may already be gone from
        // the search.
        if (!BattleOver()) alive = SquadAlive();
    }
    // Won with 5 at the start and 3 last seen alive, the losses are 2; lost, they are 5. If
    // reinforcements raised the count from 4 to 5 the result is 0, where the unsigned subtraction
    // alone would wrap round.
    const bool won = BattleManager::battleData->state == BattleManager::STATE::VICTORY;
    // The squad as last seen while the battle went on: a lost battle loses it all.
    const int losses = won ? static_cast<int>(squad > alive ? squad - alive : 0) : static_cast<int>(squad);
    ++current.battles;
    current.battlesLost += won ? 0 : 1;
    current.turns += turn;
    current.losses += losses;
    Note("  battle " + room + ": " + (won ? "won" : "lost") + " in " + std::to_string(turn) + " turns, squad losses " +
         std::to_string(losses));
    FailOnErrors(current.mission + ", battle in " + room);
    // The battle's way back: its banners and panels read, until the map or the end panel.
    const int settled = TickUntil([&] {
        ReadWhatIsShown();
        // An event's dialog can follow the battle and would keep the squad from coming to rest, so
        // it is answered while waiting.
        AnswerTheDialog();
        const GameObject* panel = Mission("Screens/ExploEventEnd/Dialog");
        return (panel && panel->ActiveInHierarchy()) || (Resting() && BlackboxManager::GetTimeline()->IsEmpty()) ||
               &GameStateConfig::Current() == &GameStateConfig::meta;
    }, 3000);
    if (settled < 0) {
        ADD_FAILURE() << current.mission << ", after the battle in " << room << ": neither the map nor the end panel came; "
                      << BlackboxManager::LogTasks();
        return false;
    }
    return true;
}

bool CampaignPlayer::PlayTheNextMission()
{
    // Errors logged since the last check are reported under their own heading and not blamed on
    // the mission about to start.
    FailOnErrors("before a mission");
    if (!ChooseAndLaunch()) return false;
    return PlayTheLaunchedMission();
}

// Can also be called on its own when a mission is already running without having been launched
// through ChooseAndLaunch.
bool CampaignPlayer::PlayTheLaunchedMission()
{
    const auto* run = Saves::SaveManager::Get() ? Saves::SaveManager::Get()->dataStarhold.get() : nullptr;
    // Applies when no launch has set `mission`: the running deployment in the save supplies it,
    // and the totals start afresh. If that has no mission either, the name is "?" and the tileset
    // -1.
    if (!mission && run && run->currentDeployment) {
        mission = run->currentDeployment->Mission();
        current = {};
        current.mission = mission ? mission->name : std::string("?");
        current.tileset = mission ? static_cast<int>(mission->tileset) : -1;
    }
    Note("mission " + current.mission + " (tileset " + std::to_string(current.tileset) + ")");
    if (!PlayTheTomb()) return false;
    if (hooks.timePasses) hooks.timePasses();
    // Stories on the way back are clicked on during the wait. The hub needs its scene and manager
    // as well as its state, since the state can change first.
    if (TickUntil([&] {
            if (StoryShown()) ReadWhatIsShown();
            return EndingShown() || (&GameStateConfig::Current() == &GameStateConfig::meta && app->Scenes().IsLoaded("StarholdUITablet") &&
                                     Hub::StarholdManager::instance.Get());
        }, 3000) < 0) {
        ADD_FAILURE() << current.mission << ": after its end panel, neither the ship nor an ending came";
        return false;
    }
    if (EndingShown()) {
        // Any ending other than the defeat counts as a won mission. The campaign stops here
        // without going back to the hub.
        current.won = &GameStateConfig::Current() != &GameStateConfig::endingDefeat;
        Note("mission " + current.mission + ": won, the ending " + GameStateConfig::Current().GetActiveScene() + " follows");
        missions.push_back(current);
        return true;
    }
    // Comes before the outcome is read: it waits for the hub and confirms the report.
    if (!WaitForTheHub()) return false;
    // Fetched again instead of reusing `run`, as the save data may have been replaced during the
    // mission.
    const auto* hub = Saves::SaveManager::Get() ? Saves::SaveManager::Get()->dataStarhold.get() : nullptr;
    // The latest deployment in the save decides. With no save, no deployments or a null last
    // entry, the mission counts as lost.
    current.won = hub && !hub->deployments.empty() && hub->deployments.back() &&
                  hub->deployments.back()->missionState == Hub::Deployment::MISSION_STATE::SUCCESS;
    Note("mission " + current.mission + ": " + (current.won ? "won" : "lost") + ", " + std::to_string(current.battles) + " battles (" +
         std::to_string(current.battlesLost) + " lost), " + std::to_string(current.turns) + " turns, squad losses " +
         std::to_string(current.losses));
    missions.push_back(current);
    // Cleared so that a later PlayTheLaunchedMission without a launch takes its mission from the
    // save again.
    mission = nullptr;
    return true;
}
