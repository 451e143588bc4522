#pragma once

#include "tasks/interactive/Cinematic.h"

#include <memory>

namespace Cindral::Dungeon::Interactive {
class CinematicStep;
}

namespace Cindral::Config {

// Which step of a cinematic answers a trigger now.
class SearchCinematicConstraints {
public:
    using Cinematic = Dungeon::Interactive::Cinematic;
    using CinematicStep = Dungeon::Interactive::CinematicStep;
    using TRIGGERS = Cinematic::TRIGGERS;

    // GetStep, or null for a missing cinematic.
    static std::shared_ptr<CinematicStep> HasCinematic(const Cinematic* cinematic, TRIGGERS trigger);
    // The first step, in play order, that CheckStep accepts, or null.
    static std::shared_ptr<CinematicStep> GetStep(const Cinematic& cinematic, TRIGGERS trigger);
    // An enabled step of that trigger not played yet whose condition holds: none for launch,
    // win and mission start; the battle's turn number for turn begin and before playing (false
    // outside a battle); the distance in rooms of the side's current room for idle (false
    // without a map, side or room).
    static bool CheckStep(const Cinematic& cinematic, const CinematicStep* step, TRIGGERS trigger);
};

} // namespace Cindral::Config
