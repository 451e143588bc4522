#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Interactive {
class Cinematic;
class CinematicStep;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts a cinematic step as played: its GUID joins the cinematic's record, once however
// often.
class GameEffectTutorialIncrementStep : public GameEffectItem<Interactive::Cinematic*> {
public:
    GameEffectTutorialIncrementStep(Interactive::Cinematic* item, std::shared_ptr<Interactive::CinematicStep> step)
        : GameEffectItem(item), step(std::move(step))
    {
    }

    void Apply() override;

private:
    std::shared_ptr<Interactive::CinematicStep> step;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
