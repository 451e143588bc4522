#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Cindral::Config {

// A cross-cast between capability interfaces that answers as dynamic_cast does, remembered per
// class. The entity interfaces share virtual bases, so a dynamic_cast among them walks the whole
// class graph, and the queries run such casts on every entry they read, per hovered cell. Within
// a fully constructed object of one class the capability sits at a fixed distance from the whole
// object, so the first cast per (class, source subobject) is done the slow way and later ones
// add the remembered distance. Classes never change while the program runs: nothing expires.
//
// For fully constructed objects only (registry entries are: they join after their construction
// and leave before their destruction); an object under construction would read the layout of a
// different, complete class.
template <class To, class From>
To* SearchCast(From* from)
{
    static_assert(std::is_polymorphic_v<From> && std::is_polymorphic_v<To>, "a cast between entity interfaces");
    if (!from) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t source;
        bool found;
        std::ptrdiff_t target;
    };
    // Per thread, so a query on another thread neither races nor waits; a plain array, so a
    // lookup needs no first-use guard. Classes beyond its room are cast the slow way.
    struct Table {
        std::array<Known, 64> entries;
        std::size_t count;
    };
    thread_local Table known{};

    const char* whole = static_cast<const char*>(dynamic_cast<const void*>(from));
    const std::type_info* type = &typeid(*from);
    const std::ptrdiff_t source = reinterpret_cast<const char*>(from) - whole;
    for (std::size_t i = 0; i < known.count; ++i) {
        const Known& entry = known.entries[i];
        // The same class may have more than one type_info object across libraries: a miss on
        // the address only costs one more remembered entry.
        if (entry.type != type || entry.source != source) continue;
        if (!entry.found) return nullptr;
        return reinterpret_cast<To*>(const_cast<char*>(whole) + entry.target);
    }
    To* to = dynamic_cast<To*>(from);
    if (known.count < known.entries.size())
        known.entries[known.count++] = {type, source, to != nullptr, to ? reinterpret_cast<const char*>(to) - whole : 0};
    return to;
}

} // namespace Cindral::Config
