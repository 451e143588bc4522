#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class Glyph;

// The campaign's pools of exploration events, held by the mission registry: the start, fight,
// lord-fight and glyph events, the glyphs, and the event laid on every road, once each way.
// Every draw comes from the shared generator, so a seeded mission repeats them.
class DungeonEventConfig : public Brasswick::Engine::ContentAsset {
public:
    DungeonEventConfig();
    ~DungeonEventConfig() override;

    std::vector<std::shared_ptr<DungeonEvent>> startEvents;
    std::vector<std::shared_ptr<DungeonEvent>> fightEvents;
    std::vector<std::shared_ptr<DungeonEvent>> lordFightEvents;
    std::vector<std::shared_ptr<DungeonEvent>> glyphEvents;
    std::vector<std::shared_ptr<Glyph>> glyphs;
    std::shared_ptr<DungeonEvent> openedDoorEvent;

    // One entry drawn uniformly; null for an empty pool.
    std::shared_ptr<DungeonEvent> GetRandomStartEvent() const;
    std::shared_ptr<DungeonEvent> GetRandomFightEvent() const;
    std::shared_ptr<DungeonEvent> GetRandomLordFightEvent() const;
    // One of the glyph events available at percentMin or above; null when none is.
    std::shared_ptr<DungeonEvent> GetRandomGlyphEvent(float percentMin) const;
    // At most max distinct glyphs among those available at percentMin, drawn one by one.
    std::vector<std::shared_ptr<Glyph>> GetRandomGlyphs(int max, float percentMin) const;
    std::shared_ptr<DungeonEvent> GetOpenedDoorEvent() const { return openedDoorEvent; }

    std::string_view TypeName() const override { return "DungeonEventConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
