/*
 * Draws an offset, turns the noise at each block into a target height, and moves the chosen blocks
 * between two camera steps of opposite strength. Decide makes the list, using HeightFor for each
 * value, and the base class counts the moves and holds the routine until they have reported.
 */
#include "tasks/interactive/TaskQuickMetalReconfigure.h"

#include "blackbox/StepCameraShakeBlock.h"
#include "entities/QuickMetal.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "helpers/QuickMetalCells.h"
#include "helpers/Search.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/GradientNoise.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {
constexpr int OFFSET_RANGE = 1000;
constexpr float HIGH = 0.3f;
} // namespace

TaskQuickMetalReconfigure& TaskQuickMetalReconfigure::SetNoise(Noise value)
{
    noise = std::move(value);
    return *this;
}

float TaskQuickMetalReconfigure::HeightFor(float value)
{
    // The result leaves 0 only above about 0.707: 0.6 gives -0.28, clamped to 0; 0.75 gives 0.125,
    // a low wall; 0.9 gives 0.62, a high block.
    const float c = std::clamp(value * value * 2.0f - 1.0f, 0.0f, 1.0f);
    // The upper bound is left out of the draw, so 4 never comes up.
    if (c > HIGH) return static_cast<float>(Brasswick::Engine::Random::Range(2, 4));
    return c > 0.0f ? LOW_WALL : 0.0f;
}

std::vector<TaskQuickMetalReconfigure::Move> TaskQuickMetalReconfigure::Decide(int offset) const
{
    std::vector<Entities::QuickMetal*> blocks;
    for (Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (block) blocks.push_back(block);
    }
    const float r = static_cast<float>(offset);
    std::vector<float> values;
    values.reserve(blocks.size());
    int above = 0;
    for (const Entities::QuickMetal* block : blocks) {
        const glm::vec3 at = block->GetGameObject()->GetTransform().Position();
        const float v = noise ? noise(at.x + r, at.z + r) : Brasswick::Engine::GradientNoise::At(at.x + r, at.z + r);
        above += v > 0.5f ? 1 : 0;
        values.push_back(v);
    }
    // A floor left mostly sunk by the draw is turned over, so that a reconfiguration raises more
    // than it sinks.
    if (static_cast<float>(above) < static_cast<float>(blocks.size()) * 0.5f) {
        // With 10 blocks and 4 above, 4 < 5 turns the values over, and a block at 0.2 reads 0.8, a
        // low wall instead of 0. With exactly 5 above they stay.
        for (float& v : values) v = 1.0f - v;
    }

    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::GridRoom* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    // Stays empty without a grid: no sunk block is then listed, while raised ones still are.
    std::optional<Config::QuickMetalCells> cells;
    if (grid) cells.emplace(*grid);

    std::vector<Move> moves;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        Entities::QuickMetal* block = blocks[k];
        // Worked out even for blocks left out below, so the draws from the shared generator do not
        // depend on which cells are taken.
        const float height = HeightFor(values[k]);
        const bool rises = cells && cells->CanRise(*block);
        if (rises || block->GetHeight() > 0.0f) moves.push_back(Move{block, height});
    }
    return moves;
}

Brasswick::Engine::Routine TaskQuickMetalReconfigure::Execute()
{
    const int offset = Brasswick::Engine::Random::Range(0, OFFSET_RANGE);
    const std::vector<Move> moves = Decide(offset);
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraShakeBlock>(camera, SHAKE));
    nbMetalToRaise = 0;
    for (const Move& move : moves) TaskQuickMetalFloor::Move(move.block, move.height, DURATION);
    co_yield WaitForRaises();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraShakeBlock>(camera, -SHAKE));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
