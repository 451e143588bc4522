/*
 * Translates layer members into engine layer indices and bit masks. A member goes to its name
 * through EngineConfig, then to an index through the running application's physics layer table,
 * then to a bit. Nothing is cached here, so each call repeats the name lookup and depends on the
 * tables being filled.
 */
#include "framework/rendering/Engine3DLayer.h"

#include "platform/core/Application.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"

#include <string>

namespace Brasswick::Rendering {

namespace {

int IndexOfName(const std::string& name)
{
    // The name is empty when EngineConfig has no entry for the member.
    if (name.empty()) return -1;
    auto* application = Engine::Application::Current();
    if (!application) return -1;
    return application->Physics().Layers().NameToLayer(name);
}

template <typename Member>
std::int32_t UnionOf(std::span<const Member> layers)
{
    // An empty list yields the default mask, not 0. Otherwise the bits are joined: layers 8 and 9
    // give 256 | 512 = 768.
    if (layers.empty()) return Engine3DLayer::kDefaultRaycastMask;
    std::uint32_t mask = 0;
    for (const Member layer : layers) mask |= static_cast<std::uint32_t>(Engine3DLayer::GetLayerMask(layer));
    return static_cast<std::int32_t>(mask);
}

} // namespace

int Engine3DLayer::GetLayerIndex(ENVIRONMENT layer)
{
    return IndexOfName(EngineConfig::GetEnvironment(layer));
}

int Engine3DLayer::GetLayerIndex(ENGINE_LAYERS layer)
{
    return IndexOfName(EngineConfig::GetEngineLayer(layer));
}

std::int32_t Engine3DLayer::MaskOfIndex(int index)
{
    // Masking keeps the shift within 0 to 31, as a shift by 32 or more would be undefined. Index 8
    // gives 256; -1 becomes 31.
    const std::uint32_t shift = static_cast<std::uint32_t>(index) & 31u;
    return static_cast<std::int32_t>(1u << shift);
}

std::int32_t Engine3DLayer::GetLayerMask(ENVIRONMENT layer)
{
    return MaskOfIndex(GetLayerIndex(layer));
}

std::int32_t Engine3DLayer::GetLayerMask(ENGINE_LAYERS layer)
{
    return MaskOfIndex(GetLayerIndex(layer));
}

std::int32_t Engine3DLayer::GetLayersMask(std::span<const ENVIRONMENT> layers)
{
    return UnionOf(layers);
}

std::int32_t Engine3DLayer::GetLayersMask(std::span<const ENGINE_LAYERS> layers)
{
    return UnionOf(layers);
}

std::int32_t Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENVIRONMENT layer)
{
    // Must stay in ascending order, because the result is the tail of this array: Obstacle3 is
    // found at 2 and gives Obstacle3 and Obstacle4.
    static constexpr ENVIRONMENT obstacles[] = {ENVIRONMENT::Obstacle1, ENVIRONMENT::Obstacle2,
                                                ENVIRONMENT::Obstacle3, ENVIRONMENT::Obstacle4};
    int first = -1;
    for (int i = 0; i < 4; ++i) {
        if (obstacles[i] == layer) first = i;
    }
    // Returns here because an empty list would turn into the default ray cast mask.
    if (first < 0) return 0;
    return GetLayersMask(std::span<const ENVIRONMENT>(obstacles + first, obstacles + 4));
}

bool Engine3DLayer::LayerIsObstacle(int layerIndex)
{
    // An obstacle without a layer also has index -1, so a negative argument would otherwise match
    // it.
    if (layerIndex < 0) return false;
    for (const ENVIRONMENT layer : {ENVIRONMENT::Obstacle1, ENVIRONMENT::Obstacle2, ENVIRONMENT::Obstacle3, ENVIRONMENT::Obstacle4}) {
        if (GetLayerIndex(layer) == layerIndex) return true;
    }
    return false;
}

} // namespace Brasswick::Rendering
