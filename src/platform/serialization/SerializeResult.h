#pragma once

#include <string>

namespace Brasswick::Engine {

// Outcome of a serializer call: ok, or the cause of the failure (with the field path where
// one applies, e.g. "units[2].hp: expected an integer").
struct SerializeResult {
    bool ok = true;
    std::string error;

    static SerializeResult Success() { return {}; }
    static SerializeResult Failure(std::string cause) { return {false, std::move(cause)}; }
    explicit operator bool() const { return ok; }
};

} // namespace Brasswick::Engine
