/*
 * Makes the range bonus buff readable as a text parameter, with GetValue as the step specific to
 * it.
 */
#pragma once

#include "data/BuffPlayerUpdateRange.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The range bonus.
class CanticleI2LocBuffPlayerUpdateRange : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerUpdateRange> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerUpdateRange& buff) const override;
};

} // namespace Cindral::Hub
