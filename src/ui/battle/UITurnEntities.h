#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::UI {

class UITurnEntityInfo;

// The turn-order bar across the top of the battle screen: a large first slot for the entry
// whose turn comes now, then a row of slots for the entries after it, carried on into the
// following full turns until every slot is filled. Each refresh refills every slot from the
// battle's whole turn list.
// Content fields (child paths below the bar): "selectedTurnEntity" (the first slot) and
// "turnEntities" (the further slots, in display order), each naming an object with a
// UITurnEntityInfo. A path naming nothing fails the load; a first slot left unset is warned
// about and the bar fills only the further slots.
class UITurnEntities : public Brasswick::Engine::Component, public IUIElement {
public:
    using TurnEntities = std::vector<std::shared_ptr<Battle::ITurnEntity>>;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Show();
    // Deactivates the bar and cleans every slot, so the next refresh redraws them all.
    void Hide() override;
    void ResetTurnEntities();
    // Refills the slots from the list: first the entries still to act this turn (delayed ones
    // last), then every entry able to act, turn after turn. A pass that fills no slot ends the
    // filling (nothing can act any more) and the slots left are cleaned. Null entries are
    // skipped; none or an empty list cleans every slot.
    void Refresh(const TurnEntities* turnEntities);
    void Refresh(const TurnEntities& turnEntities) { Refresh(&turnEntities); }

    int GetUiTurnEntitiesCount() const;
    // The first call of a refresh (selected false) sets the flag and gives the first slot; then
    // the further slot at the index, advancing it; none once the index passes the last one.
    UITurnEntityInfo* GetNextUiTurnEntity(bool& selected, int& index) const;
    // The later passes: from offset + 1 on, every displayed entry sorted by its initiative at
    // the offset (the previous pass's order breaking ties); `offset` ends at the last pass's.
    void FillExtraTurn(const TurnEntities& displayed, bool& selected, int& index, int& used, int& offset) const;
    UITurnEntityInfo* GetFirstTurnEnity() const;
    // The further slots, in display order (gone ones skipped).
    std::vector<UITurnEntityInfo*> GetTurnEntities() const;

private:
    std::string selectedTurnEntity;
    std::vector<std::string> turnEntities;
    mutable bool warnedFirst = false;
};

} // namespace Cindral::Dungeon::UI
