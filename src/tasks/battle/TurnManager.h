#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle {

class ITurnEntity;
class TurnEntityControllable;
class TurnEntityEndTurn;
class TurnEntityReinforcement;
class TurnEntityVexilActivity;

// The battle's turn order, one component per battle scene, published as BattleManager's
// turnManager while it lives: the state the save and the restore read and set, and the list
// operations the turn-order effects make, and the choice of the entry whose turn comes next.
class TurnManager : public Brasswick::Engine::Component {
public:
    using TurnEntities = std::vector<std::shared_ptr<ITurnEntity>>;

    TurnManager();
    ~TurnManager() override;

    std::int32_t nbTurn = 0;
    TurnEntities turnEntities;
    std::shared_ptr<ITurnEntity> currentTurnEntity;
    // Set by every new full turn; the player's unit control autosaves once and clears it.
    bool needAutosave = false;
    std::shared_ptr<TurnEntityVexilActivity> vexilActivity;
    std::shared_ptr<TurnEntityReinforcement> reinforcement;
    std::shared_ptr<TurnEntityEndTurn> endTurn;

    int GetTurnNumber() const { return nbTurn; }
    // Only while the first full turn runs (0 before it begins).
    bool IsFirstTurn() const { return nbTurn == 1; }
    // A full turn begins: its number goes up and the player's control autosaves once.
    void CreateTurn()
    {
        needAutosave = true;
        ++nbTurn;
    }
    // The list itself.
    TurnEntities& GetTurnEntities() { return turnEntities; }
    // The unit's own entries, in turn order; none for a unit not in the order.
    std::vector<std::shared_ptr<TurnEntityControllable>> GetTurnEntities(const Entities::INodeControllable* unit) const;
    // The fixed entry of the end of the full turn.
    const std::shared_ptr<TurnEntityEndTurn>& GetTurnEntityEndTurn() const { return endTurn; }
    // Where a timed buff's entry goes when it is put in front of `anchor`: the anchor and its
    // initiative (asked for the largest execution number); for a delayed anchor, the end of the
    // full turn and its initiative plus 1, so the entry runs after the delayed ones.
    struct TimelineBuffPlace {
        std::shared_ptr<ITurnEntity> anchor;
        int initiative = 0;
    };
    TimelineBuffPlace GetTimelineBuffPlace(std::shared_ptr<ITurnEntity> anchor) const;
    // None during deployment.
    const std::shared_ptr<ITurnEntity>& GetCurrentTurnEntity() const { return currentTurnEntity; }
    void SetNbTurn(std::int32_t value) { nbTurn = value; }
    void SetTurnEntities(TurnEntities value) { turnEntities = std::move(value); }
    void SetTurnEntity(std::shared_ptr<ITurnEntity> value) { currentTurnEntity = std::move(value); }
    // A new battle: the turn number goes back to 0; the list and the current entry stay.
    void Clear() { nbTurn = 0; }
    // The three fixed entries, then each unit's entries in list order, sorted by initiative
    // (asked for the largest execution number), highest first, equal ones keeping their order.
    void SetupTurnEntities(const std::vector<Entities::INodeControllable*>& nodeControllables);
    // The entry whose turn comes next among those not yet executed: the highest initiative for
    // the entry's own execution count less its place in the list (so equal initiatives go in list
    // order), delayed entries after every other but the end of the full turn, in the order they
    // were delayed. With none left, an error is logged and the first entry is given (none for an
    // empty list).
    std::shared_ptr<ITurnEntity> GetNextTurnEntity() const;
    // Where a new entry would go, by the plain initiatives: the last of the leading entries whose
    // initiative is at least the new one's; the last entry whose initiative is lower. With no
    // such entry, an error is logged and the first entry is given (none for an empty list).
    std::shared_ptr<ITurnEntity> GetBeforeTurnEntityIfInsert(const ITurnEntity& entry) const;
    std::shared_ptr<ITurnEntity> GetAfterTurnEntityIfInsert(const ITurnEntity& entry) const;
    // Right behind `after`; behind the reinforcement entry when `after` is not listed (at the end
    // when neither is).
    void AddTurnEntityAfter(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& after);
    // At the place of `before`; at the end-of-turn entry's when `before` is not listed (at the
    // end when neither is).
    void AddTurnEntityBefore(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& before);
    // The first occurrence; an entry not listed is no error.
    void RemoveTurnEntity(const std::shared_ptr<ITurnEntity>& entry);
    // After a restore: every entry re-binds itself, and the three fixed entries are found again
    // among the entries by kind, the last of each (a kind missing from the list keeps its entry).
    // A unit's entry whose unit is not found is dropped with a warning naming the GUID; when it was
    // the current entry, none is current.
    void Load();
    // Back to a new manager's state: turn 0, an empty list, no current entry, three new fixed
    // entries, no autosave asked.
    void Clean();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Battle
