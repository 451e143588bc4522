#include "framework/Libraries/PostProcessLibrary.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<PostProcessLibrary>;

constexpr std::array kFields{
    Field{"defaultPostProcess", &PostProcessLibrary::defaultPostProcess},
    Field{"lumivellPostProcess", &PostProcessLibrary::lumivellPostProcess},
};

} // namespace

std::span<const LibraryField<PostProcessLibrary>> PostProcessLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
