#pragma once

// The mission road from the ship: the hub road with the mission scenes shipped, the first
// giver's mission deployed and launched, and the reading, resting and clicking a test of the
// exploration needs.

#include "HubRoadFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/INodePlayable.h"
#include "framework/camera/CameraContainer.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "platform/audio/AudioCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonModifier.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "platform/localization/LocalizationManager.h"
#include "support/StandInNotes.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/input/InputContextControlCamera.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/mission/UILoading.h"
#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIExploMissionStart.h"
#include "ui/mission/UIManager.h"
#include "ui/UIStoryMessage.h"
#include "ui/UITutoStoryManager.h"
#include "ui/mission/UIVexilAwakening.h"
#include "platform/ui/Button.h"
#include "blackbox/BlackboxManager.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Camera.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomMeshWalls.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "ui/StoryManager.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"

#include <functional>
#include <map>
#include <typeinfo>

namespace Cindral::Boot::MenuTests {

using Dungeon::Exploration::DungeonManager;

class ExplorationRoadTest : public HubRoadTest {
protected:
    ExplorationRoadTest()
    {
        for (const char* scene : {"Exploration", "DungeonUITablet", "BattleConfig"}) UseShippedScene(scene);
    }
    // The last battle's record holds the content it was built from; left to the end of the
    // process, it would go after the input events its contexts' behaviours leave.
    ~ExplorationRoadTest() override { Dungeon::Battle::BattleManager::battleData.reset(); }

    // The first giver's mission, deployed with its first commander, armed by its definition.
    std::shared_ptr<Hub::Mission> DeployTheFirstMission()
    {
        auto* hub = SaveManager::Get()->dataStarhold.get();
        const auto commander = hub->team->forgewrightsData.at(0);
        Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
        const std::shared_ptr<Hub::MissionData> mission = window->missionData;
        if (!mission) return nullptr;
        ClickOn(window->Portraits().at(0)->GetGameObject());
        if (!window->HasForgewright(commander)) ADD_FAILURE() << "the commander was not taken";
        ClickOn(window->LaunchButton()->GetGameObject());
        return mission->mission;
    }

    // Launches the first mission and waits for the tomb to stand with the loading screen gone.
    std::shared_ptr<Hub::Mission> LaunchTheFirstMission()
    {
        const auto mission = DeployTheFirstMission();
        if (!mission) return nullptr;
        if (TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300) < 0) return nullptr;
        if (TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600) < 0) return nullptr;
        if (TickUntil([&] { return !LoadingShown(); }, 600) < 0) return nullptr;
        return mission;
    }

    // The campaign skipped the introduction, which marks every popup read: these two are
    // put back unread, as for a player who has not met them yet.
    void ForgetTheExplorationTutorials()
    {
        auto& story = *SaveManager::Get()->dataStarhold->story;
        story.tutoExploExplained = std::make_shared<Saves::SaveDataStarholdStory::TutorialState>(false);
        story.tutoExploAwakeIncrease = std::make_shared<Saves::SaveDataStarholdStory::TutorialState>(false);
    }

    GameObject* Mission(const std::string& path) const
    {
        return Find("DungeonUITablet", ("DungeonUITablet/" + path).c_str());
    }
    // The battle's deployment when it is the current task.
    static std::shared_ptr<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities> Deployment()
    {
        return std::dynamic_pointer_cast<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities>(
            Dungeon::Blackbox::BlackboxManager::GetCurrentTask());
    }
    static Cindral::UI::UITutoStoryManager* Popup() { return Cindral::UI::UITutoStoryManager::Instance.Get(); }
    static Dungeon::UI::UIVexilAwakening* Panel() { return Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIVexilAwakening>(); }
    // The awakening panel's continue button once the panel offers it (after replaying its
    // gauge), else none.
    static GameObject* OfferedContinue()
    {
        auto* panel = Panel();
        Brasswick::Engine::Button* proceed = panel && panel->IsShown() ? panel->ContinueButton() : nullptr;
        return proceed && proceed->GetGameObject()->ActiveInHierarchy() ? proceed->GetGameObject() : nullptr;
    }
    static bool PopupShown()
    {
        auto* popup = Popup();
        return popup && popup->InProgress();
    }
    // The popup's line as the player reads it, once it is typed whole (at most 10 s).
    std::string PopupText()
    {
        TickUntil([] {
            auto* popup = Popup();
            return !popup || !popup->InProgress() || !popup->uiStoryMessage || !popup->uiStoryMessage->InProgress();
        }, 300);
        const GameObject* text = Mission("Screens/TutoStoryPopup/Popup/View/Box/Text");
        const Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    // Reads the popup to its end with its continue button: a click while a line types shows it
    // whole, the next one moves on.
    void ReadThePopup()
    {
        for (int click = 0; click < 120 && PopupShown(); ++click) ClickOn(Mission("Screens/TutoStoryPopup/Popup/View/Continue"));
        EXPECT_FALSE(PopupShown());
    }
    static bool BothSlotsEmpty()
    {
        const auto contexts = Brasswick::Input::InputManager::GetAllContexts();
        return contexts.size() >= 2 && contexts[0] && contexts[1] &&
               typeid(*contexts[0]) == typeid(Brasswick::Input::InputContextNone) &&
               typeid(*contexts[1]) == typeid(Brasswick::Input::InputContextNone);
    }
    static bool TutorialLayerOn()
    {
        auto* tutorial = Contexts::GameContextDungeonTutorial::Instance();
        return tutorial && Brasswick::GameSystems::Contexts::GameContextSystem::HasContext(tutorial);
    }

    // The story window with a story running, the text typed so far, and reading it to its end:
    // a continue completes the text being typed, the next one moves on.
    static bool StoryShown() { return Dungeon::UI::StoryManager::isDisplayed; }
    std::string StoryText() const
    {
        const GameObject* text = Mission("Screens/StoryWindow/View/Box/Text");
        const Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    // Frames until the story window has typed the whole of that term.
    bool StoryTyped(const std::string& term)
    {
        const std::string whole = Brasswick::Engine::LocalizationManager::Translate(term);
        return TickUntil([this, &whole] { return StoryText() == whole; }, 600) >= 0;
    }
    void ReadTheStory()
    {
        for (int click = 0; click < 24 && StoryShown(); ++click) ClickOn(Mission("Screens/StoryWindow/View/Continue"));
        EXPECT_FALSE(StoryShown());
    }
    // The exploration at rest: a fresh idle is the main task.
    static bool Resting()
    {
        return std::dynamic_pointer_cast<Dungeon::Exploration::Tasks::TaskExploIdle>(Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) !=
               nullptr;
    }
    // The next room on the shortest way from the squad's room, over the map's roads, to the
    // nearest room `goal` names, crossing only rooms `crosses` lets through (every room when
    // none is given); null when there is none or the squad stands in it.
    static Dungeon::Exploration::RoomTile* NextRoomOnTheWay(const std::function<bool(const Dungeon::Exploration::RoomTile&)>& goal,
                                                            const std::function<bool(const Dungeon::Exploration::RoomTile&)>& crosses = {})
    {
        using Dungeon::Exploration::RoomTile;
        const Dungeon::Exploration::Map* map = DungeonManager::map.get();
        RoomTile* from = map->GetRoom(DungeonManager::GetCindral()->GetNodePlayerData()->room.x,
                                      DungeonManager::GetCindral()->GetNodePlayerData()->room.y);
        if (!from) return nullptr;
        std::map<RoomTile*, RoomTile*> cameFrom{{from, nullptr}};
        std::vector<RoomTile*> queue{from};
        for (std::size_t head = 0; head < queue.size(); ++head) {
            RoomTile* room = queue[head];
            if (room != from && goal(*room)) {
                while (cameFrom[room] != from) room = cameFrom[room];
                return room;
            }
            if (room != from && crosses && !crosses(*room)) continue;
            for (Dungeon::Exploration::RoomConnection* road : map->GetRoomConnections()) {
                RoomTile* other = road->room1 == room ? road->room2 : road->room2 == room ? road->room1 : nullptr;
                if (other && !cameFrom.count(other)) {
                    cameFrom[other] = room;
                    queue.push_back(other);
                }
            }
        }
        return nullptr;
    }
    // The choice of the open dialog whose caption is that term, or null.
    static GameObject* Choice(const std::string& term)
    {
        auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
        if (!screen) return nullptr;
        for (auto* action : screen->GetActions()) {
            if (action->GetInfo() && action->GetInfo()->name == term) return action->GetGameObject();
        }
        return nullptr;
    }
    // Where the middle of the room's cells is on the screen.
    static glm::vec2 ScreenOf(const Dungeon::Exploration::RoomTile& room)
    {
        glm::vec2 centre(0.0f);
        for (const glm::vec2 cell : room.roomCells) centre += cell;
        if (!room.roomCells.empty()) centre /= static_cast<float>(room.roomCells.size());
        const glm::vec2 grid = room.GetPosition() + centre;
        const glm::vec3 world = DungeonManager::map->GridToWorld(grid.x, grid.y, 0.0f);
        const glm::vec3 screen = DungeonManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The cell is one of the room's.
    static bool InRoom(const Dungeon::Exploration::RoomTile& room, glm::vec2 cell)
    {
        return std::any_of(room.roomCells.begin(), room.roomCells.end(),
                           [&](glm::vec2 offset) { return glm::length(room.GetPosition() + offset - cell) < 1e-3f; });
    }
    void MoveMouseTo(glm::vec2 position)
    {
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo(position));
        Tick(2);
    }
    void ClickAt(glm::vec2 position)
    {
        MoveMouseTo(position);
        Script().Click(Time::FrameCount() + 1, 0, position);
        Tick(2);
    }

    // A one-shot sound starting so was played since the mark.
    bool Shot(const std::string& prefix, std::size_t mark)
    {
        const auto shots = OneShots(mark);
        return std::any_of(shots.begin(), shots.end(), [&](const std::string& path) { return path.rfind(prefix, 0) == 0; });
    }
    bool Played(const std::string& prefix, std::size_t mark)
    {
        const auto& calls = Recorder().Calls();
        return std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end(), [&](const AudioCall& call) {
            return call.kind == AudioCall::Kind::Start && call.path.rfind(prefix, 0) == 0;
        });
    }
};

} // namespace Cindral::Boot::MenuTests
