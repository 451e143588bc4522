#pragma once

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Config {

// Whether an awakable object is awake; false (not awake) for null.
class SearchINodeAwakableConstraints {
public:
    static bool Awake(Dungeon::Entities::INodeAwakable* object);
    static bool NotAwake(Dungeon::Entities::INodeAwakable* object);
};

} // namespace Cindral::Config
