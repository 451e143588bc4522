/*
 * Keeps two tables from layer members to the names used to find engine layers. Initialize fills
 * them, the getters read them through one shared lookup, and Reset empties them.
 */
#include "framework/rendering/EngineConfig.h"

#include "platform/core/Log.h"

namespace Brasswick::Rendering {

namespace {

template <typename Key>
std::string Lookup(const std::map<Key, std::string>& table, Key key)
{
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    // A miss is logged and gives an empty name instead of throwing. The message tells an unfilled
    // table from a member that a filled one lacks.
    std::string message = "[EngineConfig] Layer ";
    message += std::to_string(static_cast<int>(key));
    message += table.empty() ? " asked for before the 3D view was set up" : " is not a known member";
    Engine::Log::Error(message);
    return {};
}

} // namespace

void EngineConfig::Initialize()
{
    // Assignment replaces the whole table, so calling Initialize again leaves no duplicates. A new
    // member needs an entry here, or its lookup fails.
    cachedEngineLayer = {
        {ENGINE_LAYERS::UI, "UI"},
        {ENGINE_LAYERS::GameBG, "GameBG"},
        {ENGINE_LAYERS::GameObj, "GameObj"},
        {ENGINE_LAYERS::Obstacle1, "Obstacle1"},
        {ENGINE_LAYERS::Obstacle2, "Obstacle2"},
        {ENGINE_LAYERS::Obstacle3, "Obstacle3"},
        {ENGINE_LAYERS::Obstacle4, "Obstacle4"},
        {ENGINE_LAYERS::HUD, "HUD"},
    };
    // The four obstacle names match those in the table above, so either enum leads to the same
    // layers.
    cachedEnvironment = {
        {ENVIRONMENT::NONE, "NONE"},
        {ENVIRONMENT::Ground, "Ground"},
        {ENVIRONMENT::NotWalkable, "NotWalkable"},
        {ENVIRONMENT::Hole, "Hole"},
        {ENVIRONMENT::Obstacle1, "Obstacle1"},
        {ENVIRONMENT::Obstacle2, "Obstacle2"},
        {ENVIRONMENT::Obstacle3, "Obstacle3"},
        {ENVIRONMENT::Obstacle4, "Obstacle4"},
        {ENVIRONMENT::Fade, "Fade"},
        {ENVIRONMENT::CameraWall, "CameraWall"},
    };
}

std::string EngineConfig::GetEnvironment(ENVIRONMENT layer)
{
    return Lookup(cachedEnvironment, layer);
}

std::string EngineConfig::GetEngineLayer(ENGINE_LAYERS layer)
{
    return Lookup(cachedEngineLayer, layer);
}

void EngineConfig::Reset()
{
    // Until the next Initialize, each lookup logs an error and returns an empty name.
    cachedEngineLayer.clear();
    cachedEnvironment.clear();
}

} // namespace Brasswick::Rendering
