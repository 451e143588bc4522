#pragma once

#include <string>
#include <utility>

namespace Cindral::Saves {

// The outcome of a save or load; the error text is empty on success, except for the one
// success that carries a note.
struct SaveResult {
    enum class STATE { SUCCESS = 0, FAIL = 1 };

    STATE state = STATE::SUCCESS;
    std::string error;

    SaveResult() = default;
    SaveResult(STATE state, std::string error) : state(state), error(std::move(error)) {}

    bool Succeeded() const { return state == STATE::SUCCESS; }
    static SaveResult Success(std::string note = {}) { return {STATE::SUCCESS, std::move(note)}; }
    static SaveResult Fail(std::string error) { return {STATE::FAIL, std::move(error)}; }
};

} // namespace Cindral::Saves
