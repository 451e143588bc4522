#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogAction;

// A glyph that glyph events of a mission offer; compared by identity (the campaign counts how
// often each was found). Its actions run when it is chosen; the first one decides whether a
// glyph room shows its icon. Its picture and draw rules come with the glyph events.
class Glyph : public Brasswick::Engine::ContentAsset {
public:
    Glyph();
    ~Glyph() override;

    // May hold empty entries (an action kind the content names wrongly fails the load).
    std::vector<std::shared_ptr<DungeonEventDialogAction>> actions;

    std::string_view TypeName() const override { return "Glyph"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
