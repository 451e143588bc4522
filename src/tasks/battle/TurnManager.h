#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle {

class ITurnEntity;
class TurnEntityEndTurn;
class TurnEntityReinforcement;
class TurnEntityVexilActivity;

// The battle's turn order, one component per battle scene, published as BattleManager's
// turnManager while it lives. Here the state the save and the restore read and set; the order's
// rules come with the turn order work.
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
    // The list itself.
    TurnEntities& GetTurnEntities() { return turnEntities; }
    // None during deployment.
    const std::shared_ptr<ITurnEntity>& GetCurrentTurnEntity() const { return currentTurnEntity; }
    void SetNbTurn(std::int32_t value) { nbTurn = value; }
    void SetTurnEntities(TurnEntities value) { turnEntities = std::move(value); }
    void SetTurnEntity(std::shared_ptr<ITurnEntity> value) { currentTurnEntity = std::move(value); }
    // After a restore: every entry re-binds itself, and the three fixed entries are found again
    // among the entries by kind (a kind missing from the list keeps its fresh entry).
    void Load();
    // Forgets the order (the battle is over).
    void Clean();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Battle
