/*
 * Checks how a sequence lays child tweens, gaps and callbacks on one time line and controls them
 * as a group. The tests build a sequence, tick the application through the fixture's Frames and
 * compare positions and the shared event list, whose entries carry frame numbers. Building has to
 * be finished before the first tick, since a running sequence refuses additions.
 */
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tweens.h"

#include "platform/tweens/TweenFixture.h"

#include <memory>
#include <string>

using namespace Brasswick::Engine;
using TweenTests::TweenFixture;

namespace {

class SequenceTest : public TweenFixture {
protected:
    void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    // Makes the tween linear, so that values can be worked out from the frame count, and notes its
    // start and end. It returns the same tween, which lets the call sit inside Append or Join.
    std::shared_ptr<Tween> Noted(std::shared_ptr<Tween> tween, const std::string& name)
    {
        tween->SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " done"); });
        return tween;
    }
};

TEST_F(SequenceTest, AppendJoinIntervalInsertAndCallbacksRunOnOneTimeLine)
{
    Transform& t = object->GetTransform();
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted(Tweens::MoveAxis(t, 0, 3.0f, 0.2f), "move"))           // 0.0 - 0.2
        .Join(Noted(Tweens::Scale(t, 2.0f, 0.1f), "scale"))                         // 0.0 - 0.1
        .AppendInterval(0.1f)                                                        // 0.2 - 0.3
        .AppendCallback([this] { Note("halfway"); })                                 // 0.3
        .Append(Noted(Tweens::MoveAxis(t, 2, 1.0f, 0.1f), "lift"))                   // 0.3 - 0.4
        .InsertCallback(0.05f, [this] { Note("early"); });
    sequence->OnComplete([this] { Note("sequence done"); }).OnKill([this] { Note("sequence kill"); });
    EXPECT_NEAR(sequence->Length(), 0.4f, 1e-6f);
    EXPECT_EQ(app.Tweens().ActiveCount(), 1u) << "children belong to the sequence";

    Frames(3);  // 0.1 s
    // The move is halfway through its 0.2 s, so x is 3 * 0.1 / 0.2 = 1.5, while the joined scale
    // has just ended.
    EXPECT_NEAR(t.Position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(sequence->IsPlaying());
    Frames(9);  // 0.4 s
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(t.Position(), glm::vec3(3, 0, 1));
    // An event is noted in the first frame that reaches its time: 0.05 s lies between frame 1
    // (0.033 s) and frame 2 (0.067 s), so "early" lands on 2. At frame 9 the callback comes before
    // the lift because it was appended first.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "move start@1", "scale start@1", "early@2", "scale done@3", "move done@6",
                          "halfway@9", "lift start@9", "lift done@12", "sequence done@12", "sequence kill@12"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenAndLateAdditionsAreRefused)
{
    Transform& t = object->GetTransform();
    auto first = Tweens::MoveAxis(t, 0, 3.0f, 0.3f);
    auto second = Tweens::MoveAxis(t, 1, 3.0f, 0.3f);
    second->OnKill([this] { Note("second kill"); }).OnComplete([this] { Note("second done"); });
    auto sequence = Tweens::NewSequence();
    sequence->Append(first).Append(second);
    Frames(2);
    // The refused scale adds nothing to the length, which stays 0.3 + 0.3 = 0.6 s instead of
    // growing to 1.6 s.
    sequence->Append(Tweens::Scale(t, 3.0f, 1.0f));
    EXPECT_EQ(log.Count(LogType::Warning, {"before the sequence starts"}), 1);
    EXPECT_NEAR(sequence->Length(), 0.6f, 1e-6f);
    sequence->Kill();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    // At 0.067 s the second move has not had its turn yet, but it still gets its kill callback,
    // and no completion.
    EXPECT_EQ(events, (std::vector<std::string>{"second kill@2"}));
    const glm::vec3 at = t.Position();
    Frames(3);
    EXPECT_EQ(t.Position(), at);

    // A tween that already runs cannot join.
    auto running = Tweens::Scale(t, 2.0f, 1.0f);
    Frames(1);
    Tweens::NewSequence()->Append(running);
    EXPECT_EQ(log.Count(LogType::Warning, {"only a fresh tween"}), 1);
}

TEST_F(SequenceTest, LoopedSequenceReplaysItsChildrenAndDurationZeroEndsAtOnce)
{
    Transform& t = object->GetTransform();
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted(Tweens::MoveAxis(t, 0, 3.0f, 0.3f), "move")).SetLoops(2, LoopType::Yoyo);
    Frames(12);  // back a third of the way in the second loop
    // The second loop runs backwards: 0.1 s into it, x is 3 - 3 * 0.1 / 0.3 = 2.
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(t.Position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(sequence->IsComplete());
    // The child's start and completion are noted in the forward pass alone; playing it backwards
    // adds no entries.
    EXPECT_EQ(events, (std::vector<std::string>{"move start@1", "move done@9"}));

    // With nothing added the sequence has no length and completes in its first frame.
    auto empty = Tweens::NewSequence();
    Frames(1);
    EXPECT_TRUE(empty->IsComplete());
}

} // namespace
