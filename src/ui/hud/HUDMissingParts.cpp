/*
 * Collects the names of absent fields into one comma-separated string, which Report logs as a
 * single warning.
 */
#include "ui/hud/HUDMissingParts.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

// Noting "a" as missing, "b" as found and "c" as missing leaves "a, c".
void HUDMissingParts::Note(bool found, std::string_view field)
{
    if (found) return;
    missing += missing.empty() ? "" : ", ";
    missing += field;
}

void HUDMissingParts::Report(std::string_view component, const Brasswick::Engine::GameObject& owner) const
{
    if (missing.empty()) return;
    Brasswick::Engine::Log::Warning("[" + std::string(component) + "] '" + owner.Name() + "' has no " + missing +
                                    ": those parts are skipped");
}

} // namespace Cindral::Dungeon::UI
