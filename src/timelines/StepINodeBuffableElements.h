/*
 * Holds the template bodies that the base header only declares, so a source file that calls them
 * with its own element type must include this one.
 */
#pragma once

// The lookups of StepINodeBuffable, for the .cpp files of its steps.

#include "entities/NodeHUD.h"
#include "timelines/StepINodeBuffable.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

template <class T>
T* StepINodeBuffable::FindQuietly() const
{
    Entities::NodeHUD* hud = Hud();
    if (!hud) return nullptr;
    const std::vector<T*> found = hud->GetHuds<T>();
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* StepINodeBuffable::Expect(std::string_view what)
{
    Entities::NodeHUD* hud = Hud();
    if (!hud) {
        ReportMissing(std::string(what) + " of unit " + unitName + " (no world HUD)");
        return nullptr;
    }
    // GetHud is used here for its warning about a missing element; FindQuietly takes the list from
    // GetHuds instead to avoid it.
    T* element = hud->GetHud<T>();
    if (!element) elementMissing = true;
    return element;
}

} // namespace Cindral::Dungeon::Timelines
