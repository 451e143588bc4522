#pragma once

#include "framework/Libraries/VFXLibrary.h"
#include "platform/routines/Routine.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// How the lords blink from one place to another, for the task that moves them: (an effect at the
// lord), the lord dissolves in 0.4 s and 0.4 s pass; it is teleported onto the destination's
// cells and its state refreshed; the camera finds it there, it takes shape again in 0.4 s, (an
// effect at the lord) and 1.4 s pass.
class LordBlinkTeleport {
public:
    using Effect = std::string Brasswick::Libraries::VFXLibrary::*;

    // `sound`: the blink-shift sounds; `begin`, `end`: the library's effects before the
    // dissolve and after the return, none when null.
    static Brasswick::Engine::Routine Run(Blackbox::Tasks::Task& task, Entities::INodeSkillable* lord, glm::vec3 destination,
                                          bool sound, Effect begin = nullptr, Effect end = nullptr);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
