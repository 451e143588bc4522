#pragma once

// A player for the campaign's road tests. It plays through the game's input alone: clicks at
// the screen places of widgets, rooms, cells and units, queued on the application's scripted
// input. It reads the game's state only to choose what to click: in the hub the first mission
// the mission screen offers (its givers in order, the detail's first mission) and a squad it
// can pay for (every commander fit to go, then troops while the currency allows); in the tomb the next
// room on the shortest way over the known map to the objective's room (else the nearest
// fight, else the nearest room not entered yet); in a battle each unit strikes the enemy in reach with the least life, else walks
// toward the nearest enemy, then ends its turn; in an event the first choice. Stories, popups
// and introductions are read on. It notes one line per mission, room and battle, and fails the
// running test (naming where) when a screen it waits for never comes, when a battle or a
// mission makes no progress in a bounded number of turns or frames, and on an error logged.

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Brasswick::Engine {
class Application;
class GameObject;
} // namespace Brasswick::Engine

class LogCapture;

namespace Cindral::Hub {
class Mission;
}
namespace Cindral::Dungeon::Exploration {
class RoomTile;
}
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

class CampaignPlayer {
public:
    // What the test lends the player: called when game time passes between the hub and the
    // tomb (the saves' clock, which the test drives).
    struct Hooks {
        std::function<void()> timePasses;
    };
    // How one mission ended.
    struct MissionResult {
        std::string mission;
        bool won = false;
        int battles = 0;
        int battlesLost = 0;
        int turns = 0;
        int losses = 0;
        int tileset = 0;
    };

    CampaignPlayer(Brasswick::Engine::Application& app, LogCapture& log, Hooks hooks = {});

    // The game started again (a menu reload): the player plays the new one.
    void Rebind(Brasswick::Engine::Application& app) { this->app = &app; }

    // From the hub at rest: the next mission chosen, a squad deployed and launched, the tomb
    // played to the mission's end panel, the report read; true once the hub is at rest again
    // (or an ending shows). False, with the test failed, where it stopped.
    bool PlayTheNextMission();
    // The same for the mission the game has launched on its own (the tutorial's), from its tomb.
    bool PlayTheLaunchedMission();
    // The hub at rest under the player's hand (its loading screen gone, its report read).
    bool WaitForTheHub();
    // The game has switched to one of its endings.
    bool EndingShown() const;

    // Every line noted so far: one per mission, room and battle.
    const std::vector<std::string>& Journal() const { return journal; }
    const std::vector<MissionResult>& Missions() const { return missions; }

    // What the test lent; it may change it between missions.
    Hooks hooks;

    // Frames a mission may take (about 40 minutes of game time) and full turns a battle may.
    int missionFrames = 72000;
    int battleTurns = 60;
    // Walks from room to room a mission may take.
    int maxWalks = 150;
    // Times the squad may come back to one room.
    int maxVisits = 6;

private:
    // Input, as a player gives it.
    void Tick(int frames = 1);
    int TickUntil(const std::function<bool()>& condition, int max);
    void ClickOn(Brasswick::Engine::GameObject* object);
    void ClickAt(glm::vec2 position);
    void MoveMouseTo(glm::vec2 position);
    Brasswick::Engine::GameObject* Find(const char* scene, const std::string& path) const;
    Brasswick::Engine::GameObject* Hub(const std::string& path) const;
    Brasswick::Engine::GameObject* Mission(const std::string& path) const;

    // Hub.
    bool ChooseAndLaunch();
    bool ReadTheReport();
    // Tomb.
    bool PlayTheTomb();
    void ReadWhatIsShown();
    void ReadAPopup();
    bool AnswerTheDialog();
    bool WalkOn();
    bool OpenTheRoomsEvent();
    Cindral::Dungeon::Exploration::RoomTile* NextRoom() const;
    bool HoldsTheObjective(const Cindral::Dungeon::Exploration::RoomTile& room) const;
    void NoteTheRoom();
    // Battle.
    bool DeployAndStart();
    bool PlayTheBattle();
    bool PlayUntilThePlayersChoice(int frames = 3600);
    bool AttackTheWeakest();
    bool WalkTowardTheNearest();
    void PutDown(Brasswick::Engine::GameObject* button);
    void EndTheTurn();
    // Errors the log took since the last look, each failing the test with where it was.
    void FailOnErrors(const std::string& where);

    void Note(const std::string& line);

    Brasswick::Engine::Application* app;
    LogCapture& log;
    std::vector<std::string> journal;
    std::vector<MissionResult> missions;
    std::shared_ptr<Cindral::Hub::Mission> mission;
    MissionResult current;
    std::size_t errorsSeen = 0;
    glm::vec2 lastRoom{-1.0f};
    // The rooms the squad has come to in this mission, and how often.
    std::map<std::pair<float, float>, int> visits;
    // The events opened by a click on their preview in this mission: each is opened once.
    std::set<const Cindral::Dungeon::Entities::INodeDungeonEvent*> eventsOpened;
    int panelFrames = 0;
    int dialogFrames = 0;
    int introductionFrames = 0;
};
