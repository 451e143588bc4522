/*
 * Filters sound keys through the running audio table, turning an unknown key into an empty one
 * with a single warning. The keys already warned about sit in one set shared by all callers until
 * ForgetLogged empties it.
 */
#include "tasks/events/DungeonEventSoundKey.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include <functional>
#include <set>

namespace Cindral::Dungeon::Exploration {

namespace {

std::set<std::string, std::less<>>& Logged()
{
    static std::set<std::string, std::less<>> logged;
    return logged;
}

} // namespace

std::string DungeonEventSoundKey::Checked(std::string_view key, std::string_view field)
{
    if (key.empty()) return {};
    const auto* audio = Brasswick::Engine::AudioSystem::Current();
    if (!audio || audio->Table().Find(key)) return std::string(key);
    // Only a newly inserted key warns. The field is not remembered, so the same key met under
    // another field stays silent.
    if (Logged().insert(std::string(key)).second) {
        Brasswick::Engine::Log::Warning("[DungeonEvent] " + std::string(field) + " \"" + std::string(key) +
                                        "\" is not a sound of the audio table; nothing plays");
    }
    return {};
}

void DungeonEventSoundKey::ForgetLogged()
{
    Logged().clear();
}

} // namespace Cindral::Dungeon::Exploration
