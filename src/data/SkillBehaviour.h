#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Data {

// One behaviour of a skill asset, held in one of the asset's slots (its tags, its kinds of use,
// its cooldown...); a run-time skill is asked for one by kind.
class SkillBehaviour : public Brasswick::Engine::Serializable {};

} // namespace Cindral::Dungeon::Data
