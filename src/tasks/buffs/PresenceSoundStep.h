#pragma once

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored enemy's presence sound: faded out in 0.3 s when it is dead, faded in over 1 s when
// it lives.
std::shared_ptr<Blackbox::Steps::IStep> PresenceSoundStep(Brasswick::Sound::FmodEventInstance* presence, bool dead);

} // namespace Cindral::Dungeon::Buffs::Tasks
