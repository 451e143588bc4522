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
    T* element = FindQuietly<T>();
    if (!element) ReportMissing(std::string(what) + " of unit " + unitName);
    return element;
}

} // namespace Cindral::Dungeon::Timelines
