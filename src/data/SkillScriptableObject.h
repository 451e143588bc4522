#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Data {

// The base of skill assets: content stored by the object serializer, with no fields of its own.
class SkillScriptableObject : public Brasswick::Engine::ContentAsset {};

} // namespace Cindral::Dungeon::Data
