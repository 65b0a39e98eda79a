/*
 * Runs the wired ui and audio Document trees end to end. The test thread plays the message thread.
 * Each audio step runs on a new thread that is joined before the test goes on, so the two trees
 * are never used at once, and per-thread measures such as allocation counts and the thread of
 * destruction can be taken. Changes cross to the other tree at drainUi and drainAudio, which these
 * tests call in explicit orders. They check which change wins, what is mirrored once, how a load
 * with a new epoch drops older work, and that audio drains neither allocate nor free.
 */
#include "ContextLog.h"
#include "WiredTrees.h"
#include "state/FullStateModelModification.h"
#include "state/StateModelModificationLogCarrier.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace
{
using Contexts = std::vector<std::uint32_t>;

// Notes the thread it is destroyed on.
class ThreadWitness final
{
public:
    explicit ThreadWitness(std::thread::id& destroyedOn) : thread(destroyedOn) {}
    ~ThreadWitness() { thread = std::this_thread::get_id(); }

private:
    std::thread::id& thread;
};

// Two wired documents; the audio side's work runs on a thread of its own, the test's thread is the
// message thread. Each tree is touched by one thread at a time.
class Transport : public ::testing::Test
{
protected:
    // Joining before returning keeps audio work strictly between the test's own steps.
    void onAudioThread(std::function<void()> const& work)
    {
        std::thread audioThread(work);
        audioThread.join();
    }

    void audioBlock()
    {
        onAudioThread([this] { trees.drainAudio(); });
    }

    WiredTrees trees;
};
} // namespace

TEST_F(Transport, ChangesTravelBetweenTheTreesThroughTheirQueues)
{
    // Both dirty flags are cleared through direct modifiers, so the later true shows that the
    // transported change set the flag.
    trees.ui.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});
    trees.audio.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});

    // A user change reaches the audio side at its next block; an audio change made meanwhile wins.
    onAudioThread([this] { trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{}); });
    trees.ui.shape.count.getModifier().setValue(7, StateUpdateContext{});
    trees.ui.shape.curve.getModifier().setValue(0.5f, StateUpdateContext{});
    audioBlock();
    trees.drainUi();
    audioBlock();
    EXPECT_EQ(trees.audio.shape.count.getValue(), 5);
    EXPECT_EQ(trees.ui.shape.count.getValue(), 5);
    EXPECT_EQ(trees.audio.shape.curve.getValue(), 0.5f);
    EXPECT_TRUE(trees.audio.meta.dirty.getValue());

    // With no audio change pending, one block carries the ui change across.
    trees.ui.shape.count.getModifier().setValue(8, StateUpdateContext{});
    audioBlock();
    EXPECT_EQ(trees.audio.shape.count.getValue(), 8);

    // A host-parameter change on the audio side is mirrored once.
    ContextLog uiLevel, audioLevel;
    trees.ui.level.addListener(&uiLevel);
    trees.audio.level.addListener(&audioLevel);
    // After one ui drain and one audio block, each listener has heard one notification with the
    // same context, so the change was not echoed back to audio.
    onAudioThread([this] { trees.audio.level.getModifier().setValue(0.25f, StateUpdateContext{0x4}); });
    trees.drainUi();
    audioBlock();
    EXPECT_EQ(uiLevel.contexts, (Contexts{4}));
    EXPECT_EQ(audioLevel.contexts, (Contexts{4}));

    // An undo of the shape's log travels as a user change.
    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(trees.ui.shape.getModifier().getData());
    ASSERT_NE(carrier, nullptr);
    ContextLog audioCount;
    trees.audio.shape.count.addListener(&audioCount);
    EXPECT_TRUE(carrier->getLog()->undo());
    audioBlock();
    EXPECT_EQ(trees.audio.shape.count.getValue(), 5);
    EXPECT_EQ(audioCount.contexts, (Contexts{StateUpdateContext::userTree}));
}

TEST_F(Transport, ALoadReplacesBothTreesOnceAndDropsWhatWasMadeForThePreviousContent)
{
    ContextLog uiRoot, audioRoot;
    trees.ui.addListener(&uiRoot);
    trees.audio.addListener(&audioRoot);
    // Cleared first, so the final check shows that the load itself did not mark ui dirty.
    trees.ui.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});
    auto loaded = std::make_shared<Document>();
    loaded->level.getDirectModifier().setValue(0.75f, StateUpdateContext{});
    loaded->shape.count.getDirectModifier().setValue(3, StateUpdateContext{});

    // Made before the load, so this change belongs to the old content even though its task reaches
    // ui after the new epoch.
    onAudioThread([this] { trees.audio.level.getModifier().setValue(0.125f, StateUpdateContext{}); });
    trees.load(loaded);
    trees.drainUi();
    EXPECT_EQ(trees.ui.level.getValue(), 0.75f) << "the audio change was made for the previous content";

    audioBlock();
    trees.drainUi();
    audioBlock();
    EXPECT_EQ(trees.audio.level.getValue(), 0.75f);
    EXPECT_EQ(trees.audio.shape.count.getValue(), 3);
    EXPECT_EQ(trees.audioContext.getEpoch(), 1);
    EXPECT_EQ(trees.uiContext.getEpoch(), 1);
    // Each root listener heard exactly one forced notification, one replacement per tree.
    EXPECT_EQ(uiRoot.contexts, (Contexts{StateUpdateContext::forced}));
    EXPECT_EQ(audioRoot.contexts, (Contexts{StateUpdateContext::forced}));
    EXPECT_FALSE(trees.ui.meta.dirty.getValue());

    // keepsDirtyFlag leaves the flag as it was; a change with an empty context sets it.
    trees.ui.level.getModifier().setValue(0.5f, StateUpdateContext{StateUpdateContext::keepsDirtyFlag});
    EXPECT_FALSE(trees.ui.meta.dirty.getValue());
    trees.ui.level.getModifier().setValue(0.25f, StateUpdateContext{});
    EXPECT_TRUE(trees.ui.meta.dirty.getValue());
}

TEST_F(Transport, TheAudioSideAppliesALoadWithoutFreeingTheTextsItReplaces)
{
    // Equal texts the trees made apart, as their defaults are: the message side's copy keeps nothing alive.
    onAudioThread([this]
                  { trees.audio.meta.title.getDirectModifier().setValue("Before", StateUpdateContext{}); });
    trees.ui.meta.title.getDirectModifier().setValue("Before", StateUpdateContext{});
    auto loaded = std::make_shared<Document>();
    loaded->meta.title.getDirectModifier().setValue("Loaded", StateUpdateContext{});
    trees.load(std::move(loaded));
    trees.drainUi();

    // -1 makes the checks fail if the audio work never ran.
    int allocations = -1;
    int frees = -1;
    onAudioThread(
        [&]
        {
            AllocationCounter counter;
            trees.drainAudio();
            allocations = counter.count();
            frees = counter.releases();
        });
    // This drain runs on the test thread, where the replaced title is released.
    trees.drainUi();

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(frees, 0) << "the replaced title is released on the message thread";
    EXPECT_EQ(trees.audio.meta.title.getValue(), "Loaded");
}

TEST_F(Transport, WhatTheAudioSideReleasesIsDestroyedOnTheMessageThread)
{
    std::thread::id destroyedOn;
    auto witness = std::make_shared<ThreadWitness>(destroyedOn);

    // The lambda holds the only reference, so after dispose the disposer holds the last one.
    // destroyedOn staying empty afterwards shows the audio thread did not destroy it.
    onAudioThread([this, released = std::move(witness)]() mutable
                  { trees.audio.meta.disposer.dispose(std::move(released)); });
    EXPECT_EQ(destroyedOn, std::thread::id{});
    trees.drainUi();

    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

TEST_F(Transport, TheAudioSideAppliesAndAnswersChangesWithoutAllocatingOrFreeing)
{
    // Posts one change of every kind the message side makes: simple values, a whole Shape assigned
    // at once, a string, a touch and a wave point.
    auto const postFromMessageSide = [this](int round)
    {
        trees.ui.level.getModifier().setValue(0.1f * static_cast<float>(round), StateUpdateContext{});
        trees.ui.note.getModifier().setValue(round, StateUpdateContext{});
        Shape edited;
        edited.count.getDirectModifier().setValue(round, StateUpdateContext{});
        trees.ui.shape.getModifier().assignFrom(edited, StateUpdateContext{});
        trees.ui.meta.title.getModifier().setValue(juce::String(round), StateUpdateContext{});
        trees.ui.shape.getModifier().touch(StateUpdateContext{});
        trees.ui.wave.getModifier().addPoint({round * 100, 0.5f, WavePoint::soft}, StateUpdateContext{});
    };
    auto const changeOnAudioSide = [this](int round)
    {
        trees.audio.shape.curve.getModifier().setValue(0.5f / static_cast<float>(round),
                                                       StateUpdateContext{});
        trees.audio.level.getModifier().setValue(0.2f * static_cast<float>(round), StateUpdateContext{0x4});
    };
    // Round 1 runs uncounted, so round 2 measures drains whose pools and storage already exist.
    postFromMessageSide(1);
    onAudioThread(
        [&]
        {
            trees.drainAudio();
            changeOnAudioSide(1);
        });
    trees.drainUi();

    postFromMessageSide(2);
    int allocations = -1;
    int frees = -1;
    onAudioThread(
        [&]
        {
            AllocationCounter counter;
            trees.drainAudio();
            changeOnAudioSide(2);
            allocations = counter.count();
            frees = counter.releases();
        });
    trees.drainUi();
    audioBlock();

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(frees, 0) << "the replaced text is released on the message thread";
    EXPECT_EQ(trees.audio.shape.count.getValue(), 2);
    EXPECT_EQ(trees.audio.meta.title.getValue(), "2");
    // 0.5f / 2 from the audio side's second round reached ui.
    EXPECT_EQ(trees.ui.shape.curve.getValue(), 0.25f);
    EXPECT_EQ(trees.ui.level.getValue(), trees.audio.level.getValue());
    // One point was added per round.
    EXPECT_EQ(trees.audio.wave.getPoints().size(), 2u);
    EXPECT_EQ(trees.audio.wave.getPoints().back(), trees.ui.wave.getPoints().back());
}
