#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogAction;

// A glyph that glyph events of a mission offer; compared by identity (the campaign counts how
// often each was found). Its actions run when it is chosen; the first one decides whether a
// glyph room shows its icon.
class Glyph : public Brasswick::Engine::ContentAsset {
public:
    Glyph();
    ~Glyph() override;

    std::string illustration;  // sprite name shown as the choice
    // May hold empty entries (an action kind the content names wrongly fails the load).
    std::vector<std::shared_ptr<DungeonEventDialogAction>> actions;

    // Drawn only while the campaign's awakening countdown is at least this.
    float percentAvailable = 0.0f;
    // Once chosen often enough in the campaign, the event screen marks it good when set, bad
    // when clear.
    bool isReward = false;

    std::string_view TypeName() const override { return "Glyph"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
