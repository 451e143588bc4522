#pragma once

#include <cstdint>

namespace Cindral::Hub {

// The kinds of canticle; a kind may exist at several levels, each its own definition.
enum class CANTICLE : std::int32_t {
    NONE = 0,
    YSSALUNE = 1,
    CANT_OF_THE_DULVENROW = 2,
    BENEDICTION_OF_THE_VELKENMAR = 3,
    INCANTATIONS_OF_THE_BRATHMOOR = 4,
    LITANY_OF_THE_ZAPHRINE = 5,
    CHANT_OF_THE_SKARNVEIL_FIST = 6,
    HUSHMERE = 7,
    PRAYER_OF_TITANIUM = 8,
    PRAYER_OF_TEGRIUM = 9,
    MENTIVAR_OF_MOMENTUM = 10,
    OVERWHELMING_HALOVETHS = 11,
    TAMING_THE_VESSANT = 12,
    CIPHRANT_HARVEST = 13,
};

} // namespace Cindral::Hub
