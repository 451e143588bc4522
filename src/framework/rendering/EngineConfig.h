#pragma once

#include <map>
#include <string>

namespace Brasswick::Rendering {

// The two layer enumerations of the 3D view. Layers are never numbered in code: each member is
// looked up by its name, and the content's layer table names one layer after each member.
class EngineConfig {
public:
    // Render layers.
    enum class ENGINE_LAYERS { UI = 0, GameBG = 1, GameObj = 2, Obstacle1 = 3, Obstacle2 = 4, Obstacle3 = 5, Obstacle4 = 6, HUD = 7 };
    // Physics layers of the world.
    enum class ENVIRONMENT {
        NONE = 0,
        Ground = 1,
        NotWalkable = 2,
        Hole = 3,
        Obstacle1 = 4,
        Obstacle2 = 5,
        Obstacle3 = 6,
        Obstacle4 = 7,
        Fade = 8,
        CameraWall = 9,
    };

    static inline ENVIRONMENT groundLayer = ENVIRONMENT::Ground;

    // Fills both name tables anew (every Engine3D does this when it is made).
    static void Initialize();
    static bool IsInitialized() { return !cachedEnvironment.empty(); }
    // The member's name; "" with a logged error while the tables are empty.
    static std::string GetEnvironment(ENVIRONMENT layer);
    static std::string GetEngineLayer(ENGINE_LAYERS layer);
    // Empties both tables, as at start-up (tests).
    static void Reset();

private:
    static inline std::map<ENGINE_LAYERS, std::string> cachedEngineLayer;
    static inline std::map<ENVIRONMENT, std::string> cachedEnvironment;
};

} // namespace Brasswick::Rendering
