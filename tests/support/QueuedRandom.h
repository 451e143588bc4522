#pragma once

// The shared generator answering a queue of wanted results, one per integer draw: each entry is
// the draw's exclusive upper bound and the answer it should give (a draw of [0, bound)). While it
// lives every draw of the game takes the next entry; when it goes (or on Verify) a draw still
// queued or a draw made past the end fails the test, so a test pins both what was drawn and how
// often. The generator only sees raw values: a draw made with another bound than queued gets
// some other answer, which the test sees in what the code did.

#include "support/FixedRandom.h"

#include "platform/core/IRandomSource.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QueuedRandom {
public:
    struct Want {
        int bound;
        int answer;
    };

    explicit QueuedRandom(std::initializer_list<Want> wanted = {}) : source(std::make_shared<Source>())
    {
        for (const Want& want : wanted) Push(want.bound, want.answer);
        Brasswick::Engine::Random::SetSource(source);
    }
    QueuedRandom(const QueuedRandom&) = delete;
    QueuedRandom& operator=(const QueuedRandom&) = delete;
    ~QueuedRandom()
    {
        Verify();
        Brasswick::Engine::Random::ResetSource();
    }

    // One more draw of [0, bound) answering `answer`.
    QueuedRandom& Push(int bound, int answer)
    {
        if (bound < 1 || answer < 0 || answer >= bound) {
            ADD_FAILURE() << "a draw of [0, " << bound << ") cannot answer " << answer;
            return *this;
        }
        source->queue.push_back(ScriptedRandom::Int(0, bound, answer));
        return *this;
    }
    // Every queued draw taken and none beyond; a failure names what is left or how many went
    // past the end. Checked once: the queue is emptied.
    void Verify()
    {
        if (source->next < source->queue.size()) {
            std::string left;
            for (std::size_t i = source->next; i < source->queue.size(); ++i) left += " " + source->queue[i].kind;
            ADD_FAILURE() << (source->queue.size() - source->next) << " queued draw(s) not made:" << left;
        }
        if (source->extra > 0) ADD_FAILURE() << source->extra << " draw(s) made past the queued " << source->queue.size();
        source->queue.clear();
        source->next = 0;
        source->extra = 0;
    }
    // Draws taken so far (past the end included).
    std::size_t Taken() const { return source->next + static_cast<std::size_t>(source->extra); }

private:
    struct Source : Brasswick::Engine::IRandomSource {
        std::uint32_t NextUInt32() override
        {
            if (next >= queue.size()) {
                ++extra;
                return 0;
            }
            return queue[next++].raw;
        }
        std::vector<ScriptedRandom::Draw> queue;
        std::size_t next = 0;
        int extra = 0;
    };
    std::shared_ptr<Source> source;
};
