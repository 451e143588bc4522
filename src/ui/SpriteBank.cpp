/*
 * Loads a list of picture names and draws a random one, filtering a copy so the stored list is
 * unchanged.
 */
#include "ui/SpriteBank.h"

#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::UI {

void SpriteBank::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("sprites", sprites);
}

std::string SpriteBank::GetRandom(const std::vector<std::string>& leaveOut) const
{
    std::vector<std::string> candidates = sprites;
    std::erase_if(candidates, [&leaveOut](const std::string& sprite) {
        return std::find(leaveOut.begin(), leaveOut.end(), sprite) != leaveOut.end();
    });
    if (candidates.empty()) return {};
    // Duplicates keep their weight: with {a, b, b} and nothing left out, b comes up two times in
    // three.
    return candidates[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace Cindral::UI
