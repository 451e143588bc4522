#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The two post-processing volumes, as template paths: the default look and the look inside
// the Lumivell.
class PostProcessLibrary : public ReferenceLibrary<PostProcessLibrary> {
public:
    std::string defaultPostProcess;
    std::string lumivellPostProcess;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<PostProcessLibrary>> Fields();
};

} // namespace Brasswick::Libraries
