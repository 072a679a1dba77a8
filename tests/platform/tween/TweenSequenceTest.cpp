/*
 * Drives tween sequences through a set number of frames and checks transforms, counters and a
 * callback log at chosen moments. The expected figures take a second as 60 frames, so a 0.5 s item
 * lasts 30. Samples are taken partway through an item or just after one, which shows which item
 * holds a property at that time. The last test covers calls that must throw.
 */
#include <string>
#include <vector>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/platform/tween/TweenFixture.h"

namespace bt {
namespace {

class TweenSequences : public TweenFixture {
  protected:
    // The text is copied into the closure but the frame is read when the callback fires, so an
    // entry such as "moved@30" records the time of the call.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(frame)); };
    }
    std::vector<std::string> log;
};

TEST_F(TweenSequences, ItemsPlayInTimelineOrderAndReadTheirStartWhenReached) {
    auto& o = GameObject::Create("o");
    Transform& t = o.transform();
    TweenHandle seq =
        Tween::Sequence(o)
            .Append(DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("moved")))
            .AppendInterval(0.5f)
            .AppendCallback(Note("callback"))
            .Append(DOScale(t, 2, 0.5f).SetEase(Ease::Linear).OnComplete(Note("scaled")))
            .OnComplete(Note("done"));
    Run(45);
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_EQ(t.localScale().x, 1);
    t.SetLocalScale({3, 3, 3});     // the scale has not started yet, so it starts from here
    t.SetLocalPosition({5, 0, 0});  // the move is over, so it leaves this alone
    Run(30);
    // At frame 75 the scale has had 15 of its 30 frames, so 3 going to 2 stands at 2.5. A start
    // read while the sequence was being built would give 1.5.
    EXPECT_NEAR(t.localScale().x, 2.5f, 1e-3);
    EXPECT_EQ(t.localPosition().x, 5);
    Run(15);
    EXPECT_EQ(t.localScale().x, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"moved@30", "callback@60", "scaled@90", "done@90"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequences, EachLoopReplaysNestedTweensAndTheirCallbacks) {
    auto& entry = GameObject::Create("entry");
    Transform& t = entry.transform();
    int pulses = 0;
    int passes = 0;
    // 0.5 s wait, a 2 x 0.25 s pulse that hands over to a separate shrink, 0.25 s wait: 75 frames.
    Tween::Sequence(entry)
        .AppendInterval(0.5f)
        .Append(DOScale(t, 1.5f, 0.25f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
            ++pulses;
            DOScale(t, 1, 0.25f).SetEase(Ease::Linear);
        }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++passes; })
        .SetLoops(3);
    Run(60);
    // Both 15-frame loops of the pulse end at 1.5, as the second starts over from 1.
    EXPECT_EQ(t.localScale().x, 1.5f);
    Run(10);
    // The finished pulse leaves the scale to the shrink (started the frame after it ended).
    EXPECT_NEAR(t.localScale().x, 1.5f - 0.5f * 10 / 15, 1e-3);
    Run(10);
    EXPECT_EQ(t.localScale().x, 1);
    // Reaches frame 225, the end of three 75-frame loops. The third pulse ends at frame 210 and
    // its shrink takes the last 15, so the manager must be empty by then.
    Run(145);
    EXPECT_EQ(pulses, 3);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(engine.part<TweenManager>().size(), 0u);
}

TEST_F(TweenSequences, AnInstantItemFiresOncePerLoopWhenReached) {
    auto& o = GameObject::Create("o");
    Transform& t = o.transform();
    int snaps = 0;
    Tween::Sequence(o)
        .Append(DOLocalMoveX(t, 1, 0.5f))
        .Append(DOScale(t, 0, 0).OnComplete([&] { ++snaps; }))
        .AppendInterval(0.5f)
        .SetLoops(3);
    Run(45);
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(t.localScale().x, 0);
    Run(30);
    EXPECT_EQ(snaps, 1);  // the second loop has not reached it yet
    // The new loop has put the scale back to 1; without that rewind the 0 of the first snap would
    // still show.
    EXPECT_EQ(t.localScale().x, 1);
    // A loop lasts 60 frames with the snap at its frame 30, so the three snaps fall at 30, 90 and
    // 150 out of 180.
    Run(105);
    EXPECT_EQ(snaps, 3);
}

TEST_F(TweenSequences, RestartRewindsToTheStartOfTheFirstItem) {
    auto& knob = GameObject::Create("knob");
    Transform& t = knob.transform();
    // Two legs on the same property: rewinding must leave the first leg's start, not the second's.
    TweenHandle seq = Tween::Sequence(knob)
                          .Append(DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                          .Append(DOLocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear))
                          .SetAutoKill(false);
    Run(60);
    EXPECT_EQ(t.localPosition().x, 3);
    seq.Restart();
    EXPECT_EQ(t.localPosition().x, 0);
    // The first leg ends at 1 after 30 frames, and half of the second leg then brings x halfway
    // from 1 to 3.
    Run(45);
    EXPECT_NEAR(t.localPosition().x, 2, 1e-3);
}

TEST_F(TweenSequences, MisuseIsRefused) {
    auto& o = GameObject::Create("o");
    Transform& t = o.transform();
    TweenHandle single = DOScale(t, 2, 1);
    TweenHandle played = Tween::Sequence(o).AppendInterval(1);
    EXPECT_THROW(single.Append(DOScale(t, 1, 1)), std::logic_error);
    EXPECT_THROW(Tween::Sequence(o).SetEase(Ease::Linear), std::logic_error);
    EXPECT_THROW(Tween::Sequence(o).Append(DOScale(t, 1, 1).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(Tween::Sequence(o).SetLoops(2, LoopType::Incremental), std::logic_error);
    // One frame sets both handles going. From then on the tween cannot be put into a sequence, nor
    // the sequence extended.
    Run(1);
    EXPECT_THROW(Tween::Sequence(o).Append(single), std::logic_error);
    EXPECT_THROW(played.AppendInterval(1), std::logic_error);
}

}  // namespace
}  // namespace bt
