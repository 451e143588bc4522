#pragma once

#include "platform/input/Gamepad.h"

#include <cstddef>
#include <vector>

namespace Brasswick::Engine {

// The pads plugged in, in the order they came. A removed pad stays listed, released, until the
// next frame so its ups can be read; then it goes.
class Gamepads {
public:
    static constexpr std::size_t kMaxPads = 8;

    int Count() const;
    // The pad that plays (the earliest still plugged in), or null.
    const Gamepad* First() const;
    const Gamepad* Find(int id) const;
    // Every listed pad, those removed this frame included (their releases still read).
    std::size_t Listed() const { return pads.size(); }
    const Gamepad& At(std::size_t index) const { return pads[index].pad; }
    // Pads plugged in or removed this frame.
    bool ChangedThisFrame() const { return changed; }

    // Device side.
    void BeginFrame();
    Gamepad* Add(int id);
    void Remove(int id);
    Gamepad* FindMutable(int id);

private:
    struct Slot {
        Gamepad pad;
        bool removed = false;
    };
    std::vector<Slot> pads;
    bool changed = false;
};

} // namespace Brasswick::Engine
