#pragma once

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Config {

// Whether a flying platform flies at every full turn; false for null.
class SearchFlyingPlatformConstraints {
public:
    static bool NeedActivationEveryTurn(Dungeon::Entities::FlyingPlatform* platform);
};

} // namespace Cindral::Config
