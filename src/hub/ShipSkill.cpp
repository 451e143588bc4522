/*
 * Shared groundwork for ship upgrades. It asks the current campaign's technology record about this
 * very object, reads or writes the authored fields that derived kinds extend with their own, and
 * lends those kinds two helpers: one builds a translated description, the other adds points
 * without overflow.
 */
#include "hub/ShipSkill.h"

#include "config/IntExtensions.h"
#include "config/StringExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"

#include <exception>
#include <optional>

namespace Cindral::Hub {

bool ShipSkill::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->HasUnlockedShipSkill(this);
}

void ShipSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("tier", tier);
    archive.Field("cost", cost);
    archive.Field("quality", quality);
    archive.Field("requiredShipSkill", requiredShipSkill);
    archive.Field("icon", icon);
}

std::string ShipSkill::Describe(std::string_view term, std::span<const Brasswick::Engine::FormatArgument> args)
{
    std::optional<std::string> translation;
    // A lookup that throws is treated like a term without translation, so the caller gets an empty
    // text and not an exception.
    try {
        translation = Brasswick::Engine::LocalizationManager::GetTranslation(term, true, 0, true, false);
    } catch (const std::exception&) {
        return {};
    }
    if (!translation || translation->empty()) return {};
    std::string formatted = Boot::StringExtensions::TryFormat(*translation, args);
    // An empty result is taken as a failed fill, so the player sees the raw translation with its
    // placeholders rather than nothing.
    return formatted.empty() ? *translation : formatted;
}

int ShipSkill::AddPoints(int total, int points)
{
    return Boot::IntExtensions::SaturatedAdd(total, points);
}

} // namespace Cindral::Hub
