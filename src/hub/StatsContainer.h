#pragma once

#include "data/BuffVessant.h"
#include "entities/EntityDataBase.h"
#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeHacker;
class INodeSkillable;
class INodeTacticalPointCollectable;
class Player;
}

namespace Cindral::Dungeon::Grids {
class IHitInfo;
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Hub {
class Canticle;
class Mission;
}

namespace Cindral::Hub {

// The statistics counters of one side: of a mission run, or the campaign's totals (which the
// canticle unlock objectives read). A new container counts nothing and has its tables. While a
// mission runs, the player's side binds its container to the side and lets it listen: battles,
// turns, moves, attacks, hits, kills, heals, scans, cognition, canticles and mission ends are
// counted from the game's events, clicks and battle time from the per-frame update.
class StatsContainer : public Brasswick::Engine::Serializable {
public:
    StatsContainer() { Initialize(); }
    // A container that goes away stops listening first.
    ~StatsContainer() override;
    // A copy has the counters and the side, and does not listen.
    StatsContainer(const StatsContainer&) = default;
    StatsContainer& operator=(const StatsContainer&) = default;

    using DAMAGE_TYPE = Dungeon::Grids::DamageConstant::DAMAGE_TYPE;

    int clicks = 0;
    float battleTime = 0.0f;  // seconds in battles
    float steps = 0.0f;       // distance moved
    int attacks = 0;
    int damages = 0;
    int kills = 0;
    int dodges = 0;
    int deaths = 0;
    int pvLost = 0;
    int playedTurns = 0;
    int discoveredRooms = 0;
    // Hits taken and attacks made, per damage type; the kind of each enemy unit killed, one
    // entry per kill. Missing in a container read from a file that lacks them, until
    // Initialize.
    std::optional<std::vector<Dungeon::Entities::EntityDataBase::TYPE>> vexilsKilled;
    int halvanniAttacks = 0;
    std::optional<std::map<DAMAGE_TYPE, int>> sufferedDamageType;
    std::optional<std::map<DAMAGE_TYPE, int>> attacksDone;
    int repairedForgewrights = 0;
    int cpCollected = 0;
    bool awakeningReachedMaximum = false;
    int missionDone = 0;  // won, lost or left
    int missionDoneWithoutCanticle = 0;
    int bossKilled = 0;
    int vexilScanned = 0;
    bool orrivaxKilled = false;
    int useCanticle = 0;
    int vessantFire = 0;
    bool inBattle = false;

    // Creates the tables that are missing; tables present stay as they are.
    void Initialize();

    // A container of made-up results, for the developer's report test: see SetRandom.
    static std::shared_ptr<StatsContainer> GetRandom();
    // Draws every counter in its plausible range (integers half-open, times and distances
    // closed) and every damage type of both tables in 0 to 50.
    void SetRandom();

    // The side whose statistics these are; not saved.
    void SetPlayer(std::shared_ptr<Dungeon::Entities::Player> value) { player = std::move(value); }
    const std::shared_ptr<Dungeon::Entities::Player>& GetPlayer() const { return player; }

    // Subscribe to and unsubscribe from the game's events; each is harmless when already so. While
    // listening, every full turn's end counts a played turn, and a battle's end counts one more
    // and ends the battle time.
    void StartListen();
    void EndListen();
    bool IsListening() const { return listening.on; }

    // Once per frame: listens if it does not yet, counts a press of the first or second mouse
    // button as one click, and adds the frame time to the battle time while in battle.
    void Update();

    // Kept for the hub's developer command; writes nothing.
    void LogStats() const;
    // Writes the text to the log when verbose, after "[<faction's display name>] " when the side
    // and its faction are known.
    void Log(const std::string& text) const;

    // Whether a kill of the unit counts: always for a unit of the player's faction, else only
    // when it was never revived (an enemy raised again and killed again counts once).
    static bool CheckKill(const Dungeon::Entities::INodeDestroyable* unit);

    // New containers are verbose; not saved.
    bool verbose = true;

    // Fails reading a damage type or a unit kind outside its enum.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // A new container, not listening and with no side: counters added, flags or-ed, the kill
    // lists joined (a's first) and the per-type tables merged by type, a missing table
    // counting as empty.
    friend StatsContainer operator+(const StatsContainer& a, const StatsContainer& b);

    // The event handlers, public so that the rules' events and tests may raise them alike.
    void BattleStart();
    void BattleEnd();
    void AddTurnPlayed();
    void OnUnitDamaged(int total, Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit);
    void OnKill(const Dungeon::Grids::IHitInfo& hit);
    void OnMove(Dungeon::Entities::INodeSkillable* unit, float distance);
    void OnAttack(Dungeon::Entities::INodeSkillable* unit, Dungeon::Data::ISkill* skill,
                  Dungeon::Grids::TargetDestroyableInfo* target, Dungeon::Data::BuffVessant::TYPE vessant);
    void OnVessant(Dungeon::Entities::INodeSkillable* unit, Dungeon::Data::ISkill* skill,
                   Dungeon::Grids::TargetDestroyableInfo* target, Dungeon::Data::BuffVessant::TYPE vessant);
    void OnHeal(Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit);
    void AddCognitionCollected(Dungeon::Entities::INodeHacker* collector,
                               Dungeon::Entities::INodeTacticalPointCollectable* collectable, int amount);
    void OnAwakeIncrease(int value, int maximum);
    void OnMissionVictory(std::shared_ptr<Mission> mission, int canticlesUsed);
    void OnMissionDefeat(std::shared_ptr<Mission> mission, int canticlesUsed);
    void OnMissionEvacuate(std::shared_ptr<Mission> mission, int canticlesUsed);
    void OnScanned(Dungeon::Entities::INodeDestroyable* target);
    void OnExecuteCanticle(std::shared_ptr<Canticle> canticle);

private:
    void Wire(bool add);
    // The unit stands on this container's side.
    bool IsOfPlayer(const Dungeon::Entities::INode* unit) const;
    void CountMissionEnd(int canticlesUsed);

    // Whether it listens; a copy starts without.
    struct ListenState {
        ListenState() = default;
        ListenState(const ListenState&) {}
        ListenState& operator=(const ListenState&) { return *this; }
        bool on = false;
    };

    std::shared_ptr<Dungeon::Entities::Player> player;
    ListenState listening;
};

} // namespace Cindral::Hub
