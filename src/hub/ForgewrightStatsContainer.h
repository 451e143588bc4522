#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeHacker;
class INodeSkillable;
class INodeTacticalPointCollectable;
class NodeForgewright;
}

namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Hub {

// One commander's statistics sheet, kept in its persistent record for the whole campaign and
// counted from the game's events while its mission unit exists: damage dealt and taken, critical
// hits, dodges, kills (the side statistics' kill rule), deaths, distance, repairs and cognition.
// The deployments are counted at every launch and the parts with a plug cost as they are
// plugged; the scans and armour breaks are shown on the sheet and never move.
class ForgewrightStatsContainer : public Brasswick::Engine::Serializable {
public:
    ForgewrightStatsContainer() = default;
    // A sheet that goes away stops listening first, so no event reaches freed memory.
    ~ForgewrightStatsContainer() override;
    // A sheet is shared by its record and the mission unit's data; copies are made by Clone.
    ForgewrightStatsContainer(const ForgewrightStatsContainer&) = delete;
    ForgewrightStatsContainer& operator=(const ForgewrightStatsContainer&) = delete;

    // Remembers the unit in every case; subscribes unless it already listens.
    void Listen(Dungeon::Entities::NodeForgewright* unit);
    // Unsubscribes and forgets the unit.
    void Unlisten();

    int statDamageDealt = 0;
    int statCriticalAttacks = 0;
    int statEnemiesKilled = 0;
    float statFoot = 0.0f;
    int statDamageSuffered = 0;
    int statDeath = 0;
    int statCPExtracted = 0;
    int statEnemiesScanned = 0;
    int statDodgeAttack = 0;
    int statArmorBroken = 0;
    int statDeployments = 0;
    int statAugmentEquiped = 0;
    int statPointsRepaired = 0;

    void AddDeployment() { ++statDeployments; }
    void AddAugmentEquipped() { ++statAugmentEquiped; }

    // A new sheet with the thirteen counters, not listening and bound to no unit.
    std::shared_ptr<ForgewrightStatsContainer> Clone() const;

    // The sheet writes nothing to the log.
    void Log(const char*) const {}

    bool IsListening() const { return listening; }
    Dungeon::Entities::NodeForgewright* GetUnit() const { return unit; }

    // The event handlers; each acts only for the bound commander unit.
    void OnUnitDamaged(int total, Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit);
    void OnKill(const Dungeon::Grids::IHitInfo& hit);
    void OnMove(Dungeon::Entities::INodeSkillable* mover, float distance);
    void OnHeal(Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit);
    void AddCognitionCollected(Dungeon::Entities::INodeHacker* collector,
                               Dungeon::Entities::INodeTacticalPointCollectable* collectable, int amount);

    // The counters; a record written before one was kept reads it as 0. A distance that is not
    // a finite number fails the read, naming the field.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    void Wire(bool add);
    // The node is exactly a commander unit and the bound one.
    bool IsMine(const Dungeon::Entities::INode* node) const;

    bool listening = false;
    Dungeon::Entities::NodeForgewright* unit = nullptr;
};

} // namespace Cindral::Hub
