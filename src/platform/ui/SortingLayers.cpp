/*
 * Maps sorting layer names to their positions in one ordered table and back; an unknown name gives
 * -1, an index outside it "Default".
 */
#include "platform/ui/SortingLayers.h"

namespace Brasswick::Engine {

namespace {
constexpr std::string_view kNames[SortingLayers::kCount] = {"Default", "UI", "UI Foreground"};
}

int SortingLayers::IndexOf(std::string_view name)
{
    for (int i = 0; i < kCount; ++i) {
        if (kNames[i] == name) return i;
    }
    return -1;
}

std::string_view SortingLayers::NameOf(int index)
{
    return index >= 0 && index < kCount ? kNames[index] : std::string_view("Default");
}

} // namespace Brasswick::Engine
