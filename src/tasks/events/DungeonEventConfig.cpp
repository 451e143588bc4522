/*
 * Draws events and glyphs at random from the campaign's pools and loads those pools. The glyph
 * draws first narrow their pool by availability, while the other draws use theirs whole. Drawing
 * leaves the stored pools unchanged, so they serve any number of draws.
 */
#include "tasks/events/DungeonEventConfig.h"

#include "framework/Utils/ListExtensions.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"

namespace Cindral::Dungeon::Exploration {

using Brasswick::Utils::ListExtensions;

DungeonEventConfig::DungeonEventConfig() = default;
DungeonEventConfig::~DungeonEventConfig() = default;

std::shared_ptr<DungeonEvent> DungeonEventConfig::GetRandomStartEvent() const
{
    return ListExtensions::GetRandom(startEvents);
}

std::shared_ptr<DungeonEvent> DungeonEventConfig::GetRandomFightEvent() const
{
    return ListExtensions::GetRandom(fightEvents);
}

std::shared_ptr<DungeonEvent> DungeonEventConfig::GetRandomLordFightEvent() const
{
    return ListExtensions::GetRandom(lordFightEvents);
}

std::shared_ptr<DungeonEvent> DungeonEventConfig::GetRandomGlyphEvent(float percentMin) const
{
    std::vector<std::shared_ptr<DungeonEvent>> available;
    for (const auto& event : glyphEvents) {
        // percentMin is the ceiling for each event's own threshold: at 0.25, events with 0 or 0.25
        // qualify and one with 0.5 does not. Empty entries are dropped here too.
        if (event && event->percentAvailable <= percentMin) available.push_back(event);
    }
    return ListExtensions::GetRandom(available);
}

std::vector<std::shared_ptr<Glyph>> DungeonEventConfig::GetRandomGlyphs(int max, float percentMin) const
{
    std::vector<std::shared_ptr<Glyph>> pool;
    for (const auto& glyph : glyphs) {
        if (glyph && glyph->percentAvailable <= percentMin) pool.push_back(glyph);
    }
    std::vector<std::shared_ptr<Glyph>> drawn;
    // Ends early when the pool runs out: a max of 5 with 3 available glyphs gives 3, and a max of
    // 0 or less gives none.
    for (int i = 0; i < max && !pool.empty(); ++i) {
        const int index = Brasswick::Engine::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(index)]);
        // Removing the drawn entry from the local pool prevents it from being drawn twice; glyphs
        // itself is untouched.
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

void DungeonEventConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("startEvents", startEvents);
    archive.Field("fightEvents", fightEvents);
    archive.Field("lordFightEvents", lordFightEvents);
    archive.Field("glyphEvents", glyphEvents);
    archive.Field("glyphs", glyphs);
    archive.Field("openedDoorEvent", openedDoorEvent);
    // Other archives are read without these checks; they apply to content files alone.
    if (archive.IsReading() && archive.ReadsContentFile()) {
        // Generation cannot start a mission without a start event, nor join rooms without a door.
        if (startEvents.empty()) archive.Fail("startEvents is empty");
        if (!openedDoorEvent) archive.Fail("openedDoorEvent is missing or names no loaded event");
    }
}

} // namespace Cindral::Dungeon::Exploration
