#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A lazy sequence over lists that may change: every pass (begin) reads the lists as they are
// then, so a sequence kept from earlier still sees the live content.
template <class T>
class LiveSequence {
public:
    using Producer = std::function<std::vector<T>()>;

    explicit LiveSequence(Producer producer) : producer(std::move(producer)) {}

    typename std::vector<T>::const_iterator begin() const
    {
        pass = producer();
        return pass.cbegin();
    }
    typename std::vector<T>::const_iterator end() const { return pass.cend(); }
    // A fresh pass as a list.
    std::vector<T> ToList() const { return producer(); }

private:
    Producer producer;
    mutable std::vector<T> pass;
};

} // namespace Cindral::Dungeon::Entities
