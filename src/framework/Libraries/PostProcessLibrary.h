#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Engine {
class PostProcessVolume;
}

namespace Brasswick::Libraries {

// The two post-processing volumes: the default look and the look inside the Lumivell, each as
// the path of a child object of the library's own object holding a PostProcessVolume.
class PostProcessLibrary : public ReferenceLibrary<PostProcessLibrary> {
public:
    std::string defaultPostProcess;
    std::string lumivellPostProcess;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<PostProcessLibrary>> Fields();

    // The volume the field names, or null with an error naming the field.
    Engine::PostProcessVolume* DefaultVolume() const;
    Engine::PostProcessVolume* LumivellVolume() const;
};

} // namespace Brasswick::Libraries
