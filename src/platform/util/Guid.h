#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// A 128-bit identifier. The all-zero value means "no identity yet".
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes(bytes) {}

    // A random version-4 GUID. Drawn from the system's entropy source, never from the game's
    // seeded random, so replaying a seed cannot make two saves share identities.
    static Guid New();
    static Guid Empty() { return Guid(); }

    bool IsEmpty() const;
    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    // Accepts the dashed form and the bare 32-hex-digit form, in either case. On failure
    // `out` is left untouched.
    static bool TryParse(std::string_view text, Guid& out);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }

    friend bool operator==(const Guid& a, const Guid& b) { return a.bytes == b.bytes; }
    friend bool operator<(const Guid& a, const Guid& b) { return a.bytes < b.bytes; }

private:
    std::array<std::uint8_t, 16> bytes{};
};

} // namespace Brasswick::Engine

template <>
struct std::hash<Brasswick::Engine::Guid> {
    std::size_t operator()(const Brasswick::Engine::Guid& guid) const noexcept;
};
