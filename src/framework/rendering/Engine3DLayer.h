#pragma once

#include "framework/rendering/EngineConfig.h"

#include <cstdint>
#include <span>

namespace Brasswick::Rendering {

// Engine layer indices and masks by member name. Every ray cast, line test and layer check of
// the game goes through here. A member the content has no layer for has index -1, whose mask
// is bit 31 (the low five bits of -1), which no object on a normal layer carries.
class Engine3DLayer {
public:
    using ENVIRONMENT = EngineConfig::ENVIRONMENT;
    using ENGINE_LAYERS = EngineConfig::ENGINE_LAYERS;

    // The mask of an empty list: every layer but layer 2, the engine's default for ray casts.
    static constexpr std::int32_t kDefaultRaycastMask = -5;

    static int GetLayerIndex(ENVIRONMENT layer);
    static int GetLayerIndex(ENGINE_LAYERS layer);
    static std::int32_t GetLayerMask(ENVIRONMENT layer);
    static std::int32_t GetLayerMask(ENGINE_LAYERS layer);
    static std::int32_t GetLayersMask(std::span<const ENVIRONMENT> layers);
    static std::int32_t GetLayersMask(std::span<const ENGINE_LAYERS> layers);
    // The obstacle layers at or above the given one; 0 for any other member.
    static std::int32_t GetLayersMaskSuperiorOrEqual(ENVIRONMENT layer);
    static bool LayerIsObstacle(int layerIndex);

    // 1 shifted by the low five bits of the index, computed unsigned.
    static std::int32_t MaskOfIndex(int index);
};

} // namespace Brasswick::Rendering
