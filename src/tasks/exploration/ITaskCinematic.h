#pragma once

#include <memory>

namespace Cindral::Dungeon::Interactive {
class Cinematic;
class CinematicStep;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// A task a cinematic step plays: it is given its cinematic and step before it runs.
class ITaskCinematic {
public:
    virtual ~ITaskCinematic() = default;
    virtual void SetCinematic(Interactive::Cinematic* cinematic, std::shared_ptr<Interactive::CinematicStep> step) = 0;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
