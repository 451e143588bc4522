#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::Timelines {

// Opens the enemy-awakening panel on the modifier of the level reached; done at once. Without
// the panel nothing shows.
class StepUIDungeonAwakePopupShow : public Blackbox::Steps::Step {
public:
    explicit StepUIDungeonAwakePopupShow(std::shared_ptr<Exploration::DungeonModifier> modifier);
    ~StepUIDungeonAwakePopupShow() override;

    const std::shared_ptr<Exploration::DungeonModifier>& GetModifier() const { return modifier; }

protected:
    void Start() override;
    void End() override {}

private:
    std::shared_ptr<Exploration::DungeonModifier> modifier;
};

} // namespace Cindral::Dungeon::Timelines
