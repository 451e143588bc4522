/*
 * Loads and saves the ragdoll settings, letting a content file leave either one out. Reading goes
 * through FieldOrDefault, while writing passes the members straight to the archive.
 */
#include "entities/RagdollConfig.h"

#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// Reads the field, or warns that the default stands in for it.
template <class T>
void FieldOrDefault(Brasswick::Engine::Archive& archive, const std::string& asset, std::string_view name, T& value,
                    std::string_view fallback)
{
    std::optional<T> read;
    archive.Field(name, read);
    if (read) {
        value = *read;
    } else if (archive.ReadsContentFile()) {
        // The fallback text is only printed; the value kept is the member's initialiser, so the
        // two must change together.
        Brasswick::Engine::Log::Warning("RagdollConfig " + asset + ": no " + std::string(name) + "; " + std::string(fallback) +
                                        " is used");
    }
}

} // namespace

void RagdollConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // FieldOrDefault would hand the archive an empty optional here instead of the member's value.
    if (archive.IsWriting()) {
        archive.Field("pushStrength", pushStrength);
        archive.Field("useExplosion", useExplosion);
        return;
    }
    FieldOrDefault(archive, name, "pushStrength", pushStrength, "27.0");
    FieldOrDefault(archive, name, "useExplosion", useExplosion, "false");
}

} // namespace Cindral::Dungeon::Entities
