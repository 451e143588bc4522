#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Data {

// An equipment asset: a bag of optional behaviours (which come with the equipment work).
class Equipment : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Equipment"; }
};

} // namespace Cindral::Dungeon::Data
