#pragma once

#include <array>
#include <cstdint>

namespace Brasswick::Engine {

// One window event the pump does not handle itself (keys, mouse, text, pads), kept unchanged
// for the input devices: `type` is SDL's event type and `raw` the bytes of the SDL event, which
// only the SDL input backend reads back. Mouse positions in it keep SDL's top-left origin.
struct InputEvent {
    std::uint32_t type = 0;
    std::uint32_t timestamp = 0;
    alignas(8) std::array<std::uint8_t, 64> raw{};
};

} // namespace Brasswick::Engine
