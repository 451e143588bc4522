#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Data {

// A skill asset (content). Its behaviours come with the skill work.
class Skill : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Skill"; }
};

} // namespace Cindral::Dungeon::Data
