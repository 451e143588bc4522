#pragma once

// A campaign's first mission played as a player plays it, from the ship: the first giver's
// mission deployed with a commander and a troop and launched, the tomb crossed room by room by
// clicks on its lit rooms and doors, its fights deployed and played, the mission's end panel and
// the way back to the ship, where the report shows the run.

#include "BattlePlayFixture.h"
#include "hub/UIStarholdDeployTroopSlot.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/StarholdManager.h"
#include "hub/UIStarhold.h"
#include "blackbox/Timeline.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UIReward.h"
#include "tasks/interactive/AreaSpawnEnemy.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIExploEventEnd.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>

namespace Cindral::Boot::MenuTests {

class MissionRoadFixture : public BattlePlayFixture {
protected:
    MissionRoadFixture() { UseShippedScene("Sethnar_Fight_01"); }

    // The first giver's mission with its first commander (armed by its definition) and one
    // troop, launched; true once the tomb stands at rest with its lines read.
    bool LaunchAndRest()
    {
        auto* hub = SaveManager::Get()->dataStarhold.get();
        Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
        if (!window || !window->missionData) return false;
        mission = window->missionData->mission;
        ClickOn(window->Portraits().at(0)->GetGameObject());
        if (window->TroopSlots().empty()) return false;
        ClickOn(window->TroopSlots()[0]->AddButton()->GetGameObject());
        Tick(2);
        if (loopPhotographs) {
            TickSeconds(1.0f);
            Photograph("loop-deployment-headless.png");
        }
        run = hub;
        ClickOn(window->LaunchButton()->GetGameObject());
        if (TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300) < 0) return false;
        if (TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600) < 0) return false;
        if (TickUntil([] { return StoryShown(); }, 900) < 0) return false;
        ReadTheStory();
        if (TickUntil([] { return Resting(); }, 300) < 0) return false;
        if (loopPhotographs) {
            TickSeconds(1.0f);
            Photograph("loop-tomb-headless.png");
        }
        return true;
    }

    // The room holds an event of the mission's primary objective.
    bool HoldsTheObjective(const Dungeon::Exploration::RoomTile& room) const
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
    // The next room toward the nearest fight room (the objective's or another).
    Dungeon::Exploration::RoomTile* NextRoomTowardAFight(bool objective) const
    {
        return NextRoomOnTheWay([&](const Dungeon::Exploration::RoomTile& room) { return room.IsFight() && HoldsTheObjective(room) == objective; });
    }
    // The tutorial popups, the story lines and the awakening panel read as they come, each
    // clicked on once it has been up for a second (the panel's continue once it is offered).
    void ReadWhatIsShown()
    {
        if (PopupShown()) ReadThePopup();
        if (StoryShown()) ReadTheStory();
        GameObject* proceed = OfferedContinue();
        if (!proceed) {
            panelFrames = 0;
            return;
        }
        if (++panelFrames < 30) return;
        ClickOn(proceed);
        panelFrames = 0;
    }
    int panelFrames = 0;

    // An event's dialog open on its own (not the door just clicked): its first choice taken, as
    // a player reading it would, once it has been up for a second.
    void AnswerAnOpenDialog()
    {
        auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
        if (!Dungeon::UI::UIExploEvent::isDisplayed || !screen) {
            dialogFrames = 0;
            return;
        }
        if (++dialogFrames < 30) return;
        for (auto* action : screen->GetActions()) {
            if (action && action->GetInfo() && action->GetGameObject()->ActiveInHierarchy()) {
                answered.push_back(action->GetInfo()->name);
                ClickOn(action->GetGameObject());
                dialogFrames = 0;
                return;
            }
        }
    }
    // The reward lines shown on the event panel.
    static std::vector<Dungeon::UI::UIReward*> RewardLines()
    {
        std::vector<Dungeon::UI::UIReward*> found;
        auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
        if (!screen) return found;
        std::function<void(GameObject*)> walk = [&](GameObject* object) {
            if (!object->ActiveInHierarchy()) return;
            if (auto* line = object->GetComponent<Dungeon::UI::UIReward>()) found.push_back(line);
            for (std::size_t i = 0; i < object->ChildCount(); ++i) walk(object->GetChild(i));
        };
        walk(screen->GetGameObject());
        return found;
    }
    // The panel's one line is the currency's, showing what the side has gained since it held
    // `before`.
    static void ExpectTheCurrencyLineAlone(int before)
    {
        const auto lines = RewardLines();
        ASSERT_EQ(lines.size(), 1u) << "the currency line alone";
        const auto* label = lines[0]->Part<Label>(Dungeon::UI::UIReward::Field::rwdNoctrineLabel);
        ASSERT_NE(label, nullptr);
        const int gained = DungeonManager::GetCindral()->GetNodePlayerData()->resourceData - before;
        EXPECT_GT(gained, 0);
        EXPECT_EQ(label->Text().rfind(std::to_string(gained) + " ", 0), 0u) << label->Text() << ": the line shows the amount gained";
    }
    static std::string RoomsSeen()
    {
        std::string text;
        for (Dungeon::Exploration::RoomTile* room : DungeonManager::map->GetRoomTiles()) {
            const glm::vec2 at = ExplorationRoadTest::ScreenOf(*room);
            text += "\n room " + std::to_string(room->GetPosition().x) + "," + std::to_string(room->GetPosition().y) + " at " +
                    std::to_string(at.x) + "," + std::to_string(at.y) + (room->interactable ? " lit" : "") + (room->IsFight() ? " fight" : "");
        }
        return text;
    }
    std::string Answered() const
    {
        std::string text;
        for (const std::string& name : answered) text += " " + name;
        return text;
    }
    // The loop's stages are photographed (by the campaign's own road only).
    bool loopPhotographs = false;
    int dialogFrames = 0;
    bool dialogPhotographed = false;
    std::vector<std::string> answered;

    // Room by room as a player crosses the tomb: at each rest the room `next` names clicked, its
    // door gone through, the lines, popups and awakening panel read, and (with `answer`) a
    // dialog that opens on its own answered by its first choice; true once `arrived` holds with
    // things settled (at rest, at a deployment, or, without `answer`, with a dialog open).
    bool Cross(const std::function<bool()>& arrived, const std::function<Dungeon::Exploration::RoomTile*()>& next, bool answer)
    {
        const auto settled = [&] {
            return Resting() || Deployment() != nullptr || (!answer && Dungeon::UI::UIExploEvent::isDisplayed);
        };
        for (int step = 0; step < 12; ++step) {
            const int rested = TickUntil([&] {
                ReadWhatIsShown();
                if (answer) AnswerAnOpenDialog();
                return settled();
            }, 1800);
            if (rested < 0) {
                ADD_FAILURE() << "step " << step << ": neither at rest nor deploying; answered" << Answered() << "; "
                              << BlackboxManager::LogTasks();
                return false;
            }
            if (arrived()) return true;
            if (Deployment() != nullptr || (!answer && Dungeon::UI::UIExploEvent::isDisplayed)) {
                ADD_FAILURE() << "step " << step << ": stopped on the way" << (Deployment() ? " by a fight" : " by a dialog")
                              << "; answered" << Answered();
                return false;
            }
            Dungeon::Exploration::RoomTile* room = next();
            if (!room) {
                ADD_FAILURE() << "step " << step << ": no room on the way" << RoomsSeen();
                return false;
            }
            // The rest's input comes with its steps.
            TickUntil([] {
                const auto slots = Brasswick::Input::InputManager::GetAllContexts();
                return !slots.empty() && slots[0] && typeid(*slots[0]) == typeid(Dungeon::UI::InputContextExploIdle);
            }, 120);
            MoveMouseTo(ExplorationRoadTest::ScreenOf(*room));
            ClickAt(ExplorationRoadTest::ScreenOf(*room));
            // A closed door asks first; an open one lets the squad walk at once.
            const glm::vec2 goal = room->GetPosition();
            if (TickUntil([&] {
                    return Dungeon::UI::UIExploEvent::isDisplayed || Dungeon::Exploration::NodeDungeonPointer::isMoving ||
                           DungeonManager::GetCindral()->GetNodePlayerData()->room == goal;
                }, 120) < 0) {
                Photograph("cross-failure-headless.png");
                ADD_FAILURE() << "step " << step << ": the click on the room did nothing; at " << ExplorationRoadTest::ScreenOf(*room).x << ","
                              << ExplorationRoadTest::ScreenOf(*room).y << " input " << typeid(*Brasswick::Input::InputManager::GetAllContexts()[0]).name()
                              << " squad " << DungeonManager::GetCindral()->GetNodePlayerData()->room.x << ","
                              << DungeonManager::GetCindral()->GetNodePlayerData()->room.y << " next " << goal.x << "," << goal.y
                              << " interactable " << room->interactable << RoomsSeen();
                return false;
            }
            if (Dungeon::UI::UIExploEvent::isDisplayed) {
                TickSeconds(1.0f);
                if (loopPhotographs && !dialogPhotographed) {
                    dialogPhotographed = true;
                    Photograph("loop-event-dialog-headless.png");
                }
                GameObject* through = Choice("Events/OpenedDoor_GoThrough");
                if (!through) {
                    ADD_FAILURE() << "step " << step << ": the door offers no way through; the dialog is "
                                  << (DungeonManager::dungeonEvent && DungeonManager::dungeonEvent->GetDungeonEvent()
                                          ? DungeonManager::dungeonEvent->GetDungeonEvent()->name
                                          : std::string("no event's"));
                    return false;
                }
                ClickOn(through);
            }
            // The walk there, then whatever the room holds.
            if (TickUntil([&] {
                    ReadWhatIsShown();
                    return (DungeonManager::GetCindral()->GetNodePlayerData()->room == goal && !Dungeon::Exploration::NodeDungeonPointer::isMoving) ||
                           Deployment() != nullptr;
                }, 900) < 0) {
                Photograph("cross-failure-headless.png");
                ADD_FAILURE() << "step " << step << ": the squad never reached the room; dialog "
                              << (Dungeon::UI::UIExploEvent::isDisplayed ? "open" : "closed") << "; answered" << Answered()
                              << "; " << BlackboxManager::LogTasks();
                return false;
            }
        }
        return arrived();
    }
    // Room by room to the nearest fight (the objective's or another), the dialogs on the way
    // answered, until the fight's deployment.
    bool CrossToTheFight(bool objective)
    {
        return Cross([] { return Deployment() != nullptr; }, [&] { return NextRoomTowardAFight(objective); }, true);
    }

    // The nearest fight room (the objective's or another) reached across the tomb, up to its
    // deployment; the tutorials on the way read.
    void ReachTheDeployment(bool objective)
    {
        ASSERT_TRUE(CrossToTheFight(objective)) << log.Text();
        ASSERT_GE(TickUntil([&] {
            ReadWhatIsShown();
            return Deployment() != nullptr && !LoadingShown();
        }, 1800), 0) << "the deployment never came";
        TickSeconds(1.0f);
        if (PopupShown()) ReadThePopup();
    }

    // The troop, when the bar offers it (the side has the cognition points it costs), clicked,
    // then a free cell of the spawn areas in view; then Start battle; the battle's start
    // tutorials read, the first player's turn waits.
    void DeployAndStart()
    {
        auto deployment = Deployment();
        ASSERT_NE(deployment, nullptr);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        ASSERT_NE(bar, nullptr);
        Dungeon::Entities::INodePlayable* troop = nullptr;
        for (auto* entry : bar->GetEntries()) {
            if (entry->Unit() && !Dungeon::Entities::INodeExtensions::IsForgewright(entry->Unit())) troop = entry->Unit();
        }
        offered = troop != nullptr;
        if (troop) PlaceTheTroop(*deployment, *bar, troop);
        if (HasFatalFailure()) return;
        ClickOn(bar->StartButton()->GetGameObject());
        ASSERT_GE(TickUntil([] { return Deployment() == nullptr; }, 600), 0) << "the battle never started";
        ASSERT_TRUE(PlayUntilThePlayersChoice()) << "no player's turn came; " << BlackboxManager::LogTasks();
    }
    void PlaceTheTroop(Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities& deployment, Dungeon::UI::UIBattleDeploy& bar,
                       Dungeon::Entities::INodePlayable* troop)
    {
        ClickOn(bar.EntryOf(troop)->GetGameObject());
        Tick(30);
        ASSERT_EQ(deployment.GetSelectedPlayable(), troop);
        Dungeon::Grids::GridNode* free = nullptr;
        for (Dungeon::Grids::GridNode* cell : deployment.GetAvailableGridNodes()) {
            const glm::vec2 screen = cell ? ScreenOf(cell->Position()) : glm::vec2(-1.0f);
            if (cell && cell->Walkable() && screen.x > 200.0f && screen.x < 1080.0f && screen.y > 150.0f && screen.y < 560.0f) {
                free = cell;
                break;
            }
        }
        ASSERT_NE(free, nullptr) << "a free spawn cell in view";
        ClickAt(ScreenOf(free->Position()));
        Tick(60);
        EXPECT_EQ(troop->GetGridNode(), free) << "the troop stands where it was placed";
        placed = troop;
    }

    // Fight after fight toward the objective's room, each crossed to, deployed and played (to its
    // victory, or `fight` false, without striking back), until the mission's end panel shows; a
    // fight won on the way brings the map back and the crossing goes on.
    void PlayToTheMissionsEnd(bool fight = true)
    {
        for (int battle = 0; battle < 6; ++battle) {
            ReachTheDeployment(true);
            if (HasFatalFailure()) return;
            DeployAndStart();
            if (HasFatalFailure()) return;
            PlayTheBattle(fight);
            if (HasFatalFailure()) return;
            ++battlesPlayed;
            const int settled = TickUntil([&] {
                ReadWhatIsShown();
                return EndPanelShown() || (Resting() && BlackboxManager::GetTimeline()->IsEmpty());
            }, 2400);
            ASSERT_GE(settled, 0) << "after battle " << battle << " neither the end panel nor the map; " << BlackboxManager::LogTasks();
            if (EndPanelShown()) return;
        }
        FAIL() << "six fights and the mission has not ended";
    }
    // The report read to its end and confirmed by its button, then every canticle announcement
    // after it; true once the ship is unlocked again.
    bool ReadTheReport()
    {
        auto* report = Find("StarholdUITablet", "Windows/WindowReward")->GetComponent<Hub::UIStarholdRewardWindow>();
        if (TickUntil([&] { return report->IsOpen() && report->Filled(); }, 1800) < 0) return false;
        if (loopPhotographs) Photograph("loop-report-headless.png");
        ClickOn(Find("StarholdUITablet", "Windows/WindowReward/Validate"));
        for (int quiet = 0; quiet < 150;) {
            GameObject* announcement = Find("StarholdUITablet", "Windows/WindowCanticleUnlock");
            if (announcement && announcement->ActiveInHierarchy()) {
                quiet = 0;
                TickSeconds(0.5f);
                if (GameObject* button = Find("StarholdUITablet", "Windows/WindowCanticleUnlock/Validate")) ClickOn(button);
                TickSeconds(1.0f);
                continue;
            }
            Tick();
            ++quiet;
        }
        return !Hub::UIStarhold::IsLocked();
    }
    int battlesPlayed = 0;

    // The mission's closing lines read (the first one photographed half typed), then the ship.
    bool BackOnTheShip()
    {
        return TickUntil([&] {
                   if (StoryShown()) {
                       if (!storyPhotographed) {
                           storyPhotographed = true;
                           TickSeconds(2.2f);
                           Photograph("mission-story-headless.png");
                       }
                       ReadTheStory();
                   }
                   return &GameStateConfig::Current() == &GameStateConfig::meta && Loaded("StarholdUITablet") &&
                          Hub::StarholdManager::instance.Get();
               }, 1500) >= 0;
    }
    bool storyPhotographed = false;
    GameObject* EndPanelContinue() const { return Mission("Screens/ExploEventEnd/Dialog/Actions/Continue"); }
    bool EndPanelShown() const
    {
        const GameObject* panel = Mission("Screens/ExploEventEnd/Dialog");
        return panel && panel->ActiveInHierarchy();
    }
    std::string EndPanelText() const
    {
        const GameObject* text = Mission("Screens/ExploEventEnd/Dialog/Page/Description");
        const Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }

    std::shared_ptr<Hub::Mission> mission;
    Saves::SaveDataStarhold* run = nullptr;
    Dungeon::Entities::INodePlayable* placed = nullptr;
    bool offered = false;
};

} // namespace Cindral::Boot::MenuTests
