#pragma once

#include "platform/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Brasswick::Utils {

// In-place list operations. Every draw comes from the shared generator, in the order given,
// so a seeded mission reproduces them. A null list is left alone (GetRandom: the empty value).
class ListExtensions {
public:
    // Forward swap shuffle: for each i in order, swap i with a draw over [i, count).
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = Engine::Random::Range(i, count);
            std::swap(list[i], list[j]);
        }
    }

    // The item at one draw over [0, count); for an empty list the empty value, without a draw.
    template <class T>
    static T GetRandom(const std::vector<T>& list)
    {
        if (list.empty()) return T{};
        return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    }

    template <class T>
    static void RemoveNull(std::vector<T>& list)
    {
        std::erase_if(list, [](const T& item) { return item == nullptr; });
    }

    // Removes repeated items and keeps each value's last occurrence; quadratic on purpose, it
    // only needs equality.
    template <class T>
    static void Distinct(std::vector<T>& list)
    {
        for (std::size_t i = 0; i < list.size();) {
            bool repeated = false;
            for (std::size_t j = 0; j < list.size() && !repeated; ++j) repeated = j != i && list[j] == list[i];
            if (repeated) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    template <class T>
    static void Shuffle(std::vector<T>* list)
    {
        if (list) Shuffle(*list);
    }
    template <class T>
    static T GetRandom(const std::vector<T>* list)
    {
        return list ? GetRandom(*list) : T{};
    }
    template <class T>
    static void RemoveNull(std::vector<T>* list)
    {
        if (list) RemoveNull(*list);
    }
    template <class T>
    static void Distinct(std::vector<T>* list)
    {
        if (list) Distinct(*list);
    }
};

} // namespace Brasswick::Utils
