#pragma once

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Exploration {

// The sounds an event's content names (a dialog line's own sound, a choice's click) are keys
// into the audio table, never file paths. A key the table does not map plays nothing and is
// logged once, naming the field it came from; the event goes on.
class DungeonEventSoundKey {
public:
    // The key itself when the audio table maps it (or no audio runs to ask); empty when the key
    // is empty or unknown.
    static std::string Checked(std::string_view key, std::string_view field);
    // Lets every unknown key be logged again (a fresh start, a test).
    static void ForgetLogged();
};

} // namespace Cindral::Dungeon::Exploration
