/*
 * Holds lists of sound event paths and picks one at random whenever a caller asks for a name. The
 * archive fills the lists, OnLoaded warns about empty ones, and both name getters share one
 * drawing helper.
 */
#include "scene/FmodForgewrightSoundObject.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Scene {

namespace {

std::string Draw(const std::vector<std::string>& events)
{
    // Returning before the draw keeps an empty list from asking for an index in an empty range.
    if (events.empty()) return {};
    // The upper bound is exclusive: three events give index 0, 1 or 2.
    const int index = Brasswick::Engine::Random::Range(0, static_cast<int>(events.size()));
    return events[static_cast<std::size_t>(index)];
}

} // namespace

void FmodForgewrightSoundObject::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("forgewrightRandomEvents", forgewrightRandomEvents);
    archive.Field("kyrathi1RandomEvents", kyrathi1RandomEvents);
    archive.Field("kyrathi2RandomEvents", kyrathi2RandomEvents);
    archive.Field("delay", delay);
}

void FmodForgewrightSoundObject::OnLoaded()
{
    // References avoid copying the lists, and the paired field name tells the warning which list
    // is empty.
    const struct {
        const char* field;
        const std::vector<std::string>& events;
    } lists[] = {
        {"forgewrightRandomEvents", forgewrightRandomEvents},
        {"kyrathi1RandomEvents", kyrathi1RandomEvents},
        {"kyrathi2RandomEvents", kyrathi2RandomEvents},
    };
    for (const auto& list : lists) {
        if (!list.events.empty()) continue;
        Brasswick::Engine::Log::Warning("FmodForgewrightSoundObject '" + name + "': " + list.field +
                                        " is empty; its sound stays silent");
    }
}

std::string FmodForgewrightSoundObject::GetFmodEventName() { return Draw(forgewrightRandomEvents); }

std::string FmodForgewrightSoundObject::GetFmodEventName(int sectIndex)
{
    return Draw(sectIndex == 0 ? kyrathi1RandomEvents : kyrathi2RandomEvents);
}

} // namespace Cindral::Scene
