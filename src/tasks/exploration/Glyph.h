#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Exploration {

// A glyph that glyph events of a mission offer; compared by identity (the campaign counts how
// often each was found). Its texts and effects come with the glyph events.
class Glyph : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Glyph"; }
};

} // namespace Cindral::Dungeon::Exploration
