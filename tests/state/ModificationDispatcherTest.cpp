/*
 * Tests the two dispatchers that join a user-side document and an audio-side document inside
 * WiredTrees. A change made on one side applies there at once and is queued for the other side,
 * and each test drains the queues by hand to choose the delivery order. The fixture owns one
 * WiredTrees per test and sets or clears both dirty flags through the direct modifiers. It also
 * reaches the edit log held in the modifier data of the user-side shape subtree. The tests check
 * which changes mark a document dirty and which are sent back, how a pending audio change holds
 * back user changes, and how logged subtrees record and undo steps.
 */
#include "ContextLog.h"
#include "WiredTrees.h"
#include "state/StateModelModificationLogCarrier.h"

#include <gtest/gtest.h>

namespace
{
using Contexts = std::vector<std::uint32_t>;

class Dispatchers : public ::testing::Test
{
protected:
    // Both documents start clean, as after an instance's first load.
    void clearDirtyFlags()
    {
        trees.ui.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});
        trees.audio.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});
    }

    // The opposite of clearDirtyFlags; the tests that start here check contexts and queues rather
    // than whether a change marks the document.
    void markDirtyFlags()
    {
        trees.ui.meta.dirty.getDirectModifier().setValue(true, StateUpdateContext{});
        trees.audio.meta.dirty.getDirectModifier().setValue(true, StateUpdateContext{});
    }

    // Precondition: the cast result and the log it returns are both dereferenced directly, so the
    // data of shape.count's user-side modifier must be a carrier that holds a log.
    ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>& shapeLog()
    {
        auto* carrier =
            dynamic_cast<StateModelModificationLogCarrier*>(trees.ui.shape.count.getModifier().getData());
        return *carrier->getLog();
    }

    // gtest builds a fresh fixture for each TEST_F, so wiring, queues and logs never carry over
    // between tests.
    WiredTrees trees;
};
} // namespace

TEST_F(Dispatchers, UserChangeAppliesAtOncePostsToTheAudioSideAndMarksDirtyOnce)
{
    clearDirtyFlags();
    ContextLog audioLevel, dirtyFlag;
    trees.audio.level.addListener(&audioLevel);
    trees.ui.meta.dirty.addListener(&dirtyFlag);

    // Two changes in a row: each applies to the user side at once and each is queued for the audio
    // side.
    trees.ui.level.getModifier().setValue(0.5f, StateUpdateContext{});
    trees.ui.level.getModifier().setValue(0.75f, StateUpdateContext{});

    EXPECT_EQ(trees.ui.level.getValue(), 0.75f);
    EXPECT_TRUE(trees.ui.meta.dirty.getValue());
    // A single dirty notification for two changes; the second change finds the flag already set.
    EXPECT_EQ(dirtyFlag.contexts, (Contexts{3}));
    // The audio side keeps its initial value until its queue is drained.
    EXPECT_EQ(trees.audio.level.getValue(), 0.0f);

    trees.drainAudio();

    EXPECT_EQ(trees.audio.level.getValue(), 0.75f);
    // Both queued changes arrive in order, not just the last one.
    EXPECT_EQ(audioLevel.contexts, (Contexts{3, 3}));
    EXPECT_TRUE(trees.audio.meta.dirty.getValue());
    EXPECT_EQ(trees.uiQueue.getPendingCount(), 0) << "a user change is not sent back";
}

TEST_F(Dispatchers, OnlyChangesThatMayMarkTheDocumentSetTheDirtyFlag)
{
    struct Case
    {
        char const* change;
        std::function<void(Document&)> make;
        bool marks;
    };
    // Only the two plain user changes, of level and of title, are expected to mark the document.
    // The other cases differ in the context passed, in which member is changed, or in being a
    // touch rather than a set.
    Case const cases[] = {
        {"user change", [](Document& d) { d.level.getModifier().setValue(0.5f, StateUpdateContext{}); },
         true},
        {"user text", [](Document& d) { d.meta.title.getModifier().setValue("x", StateUpdateContext{}); },
         true},
        {"forced", [](Document& d) { d.level.getModifier().setValue(0.5f, StateUpdateContext{0x5}); }, false},
        {"keeps the flag",
         [](Document& d) { d.level.getModifier().setValue(0.5f, StateUpdateContext{0x20000}); }, false},
        {"no-dirty member", [](Document& d) { d.note.getModifier().setValue(2, StateUpdateContext{}); },
         false},
        {"transient member",
         [](Document& d) { d.meta.editorOpen.getModifier().setValue(true, StateUpdateContext{}); }, false},
        {"touch", [](Document& d) { d.shape.count.getModifier().touch(StateUpdateContext{}); }, false},
    };

    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.change);
        // Each case gets its own WiredTrees, so one case's flag or queued changes cannot leak into
        // the next.
        WiredTrees fresh;
        fresh.ui.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});
        c.make(fresh.ui);
        EXPECT_EQ(fresh.ui.meta.dirty.getValue(), c.marks);
    }
}

TEST_F(Dispatchers, HostParameterChangeOnTheAudioSideIsMirroredOnceAndNotSentBack)
{
    markDirtyFlags();
    ContextLog audioLevel, uiLevel;
    trees.audio.level.addListener(&audioLevel);
    trees.ui.level.addListener(&uiLevel);

    // The host change applies on the audio side before any drain.
    trees.audio.level.getModifier().setValue(0.25f, StateUpdateContext{StateUpdateContext::hostParameter});
    EXPECT_EQ(trees.audio.level.getValue(), 0.25f);
    // Draining the user side delivers the mirror. The audio drain that follows must find nothing
    // echoed back, so each listener records exactly one entry.
    trees.drainUi();
    trees.drainAudio();

    EXPECT_EQ(trees.ui.level.getValue(), 0.25f);
    EXPECT_EQ(uiLevel.contexts, (Contexts{4}));
    EXPECT_EQ(audioLevel.contexts, (Contexts{4}));
}

TEST_F(Dispatchers, AudioChangeOutsideAnySubtreeGoesAsItIsAndIsNotAnswered)
{
    markDirtyFlags();
    ContextLog uiLevel;
    trees.ui.level.addListener(&uiLevel);

    trees.audio.level.getModifier().setValue(0.25f, StateUpdateContext{});
    trees.drainUi();

    // The user side receives the change with the audioTree reason, and nothing is queued back for
    // the audio side.
    EXPECT_EQ(uiLevel.contexts, (Contexts{StateUpdateContext::audioTree}));
    EXPECT_EQ(trees.audioQueue.getPendingCount(), 0);
}

TEST_F(Dispatchers, OlderUserChangesOfAModelWithAnUnansweredAudioChangeAreDropped)
{
    ContextLog uiCount;
    trees.ui.shape.count.addListener(&uiCount);

    // The audio change to 5 is queued for the user side. The user's change to 7 is made before
    // that change arrives, so it is older than the audio change it would overwrite.
    trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{});
    trees.ui.shape.count.getModifier().setValue(7, StateUpdateContext{});
    trees.drainAudio();

    EXPECT_EQ(trees.audio.shape.count.getValue(), 5) << "the user's older change would undo the audio change";

    // The user listener first saw its own change to 7, then the arriving audio change to 5 with
    // the context it carries.
    trees.drainUi();
    EXPECT_EQ(trees.ui.shape.count.getValue(), 5);
    EXPECT_EQ(uiCount.contexts, (Contexts{3, 0x402}));

    // This drain delivers the user side's answer to the audio change, which ends the wait, so the
    // change to 8 applies normally.
    trees.drainAudio();
    trees.ui.shape.count.getModifier().setValue(8, StateUpdateContext{});
    trees.drainAudio();
    EXPECT_EQ(trees.audio.shape.count.getValue(), 8) << "once answered, user changes apply again";
}

TEST_F(Dispatchers, UserChangesOfOtherModelsOfTheSubtreeStillApplyWhileAnAnswerIsDue)
{
    // Only shape.count awaits an answer. Curve lies in the same subtree and title lies outside it;
    // both are user changes that must still reach the audio side.
    trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{});
    trees.ui.shape.curve.getModifier().setValue(0.5f, StateUpdateContext{});
    trees.ui.meta.title.getModifier().setValue("t", StateUpdateContext{});
    // Three drains: deliver the user changes, let the user side take the audio change and answer
    // it, then deliver that answer.
    trees.drainAudio();
    trees.drainUi();
    trees.drainAudio();

    EXPECT_EQ(trees.audio.shape.curve.getValue(), 0.5f);
    EXPECT_EQ(trees.ui.shape.curve.getValue(), 0.5f);
    // After the round trip both sides agree on count and on the dirty flag, whichever value won.
    EXPECT_EQ(trees.audio.shape.count.getValue(), trees.ui.shape.count.getValue());
    EXPECT_EQ(trees.audio.meta.dirty.getValue(), trees.ui.meta.dirty.getValue());
}

TEST_F(Dispatchers, AWholeSubtreeChangeWaitsForTheAnswerOfAnyOfItsModels)
{
    trees.audio.shape.curve.getModifier().setValue(0.5f, StateUpdateContext{});
    Shape edited;
    edited.count.getDirectModifier().setValue(3, StateUpdateContext{});
    // assignFrom replaces the whole shape subtree, and that subtree contains curve, the model
    // awaiting an answer. The assignment therefore does not apply on this drain, and count stays 0
    // on the audio side.
    trees.ui.shape.getModifier().assignFrom(edited, StateUpdateContext{});
    trees.drainAudio();

    EXPECT_EQ(trees.audio.shape.curve.getValue(), 0.5f);
    EXPECT_EQ(trees.audio.shape.count.getValue(), 0);
}

TEST_F(Dispatchers, AnAnswerWithoutAnEchoNeverMakesTheCountNegative)
{
    // An answer arrives before any audio change was waiting for one. The check below shows that
    // the later wait still holds back the user's 7, so this stray answer did not cancel it in
    // advance.
    trees.ui.shape.count.getModifier().touch(StateUpdateContext{0x503});
    trees.drainAudio();

    trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{});
    trees.ui.shape.count.getModifier().setValue(7, StateUpdateContext{});
    trees.drainAudio();

    EXPECT_EQ(trees.audio.shape.count.getValue(), 5);
}

TEST_F(Dispatchers, AForcedNotificationOfTheSubtreeRootEndsTheWaitForAnswers)
{
    trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{});
    // A forced touch of the subtree root on the audio side ends the wait begun by the count
    // change, so the user's later 7 applies and overwrites 5.
    trees.audio.shape.getDirectModifier().touch(StateUpdateContext{StateUpdateContext::forced});
    trees.ui.shape.count.getModifier().setValue(7, StateUpdateContext{});
    trees.drainAudio();

    EXPECT_EQ(trees.audio.shape.count.getValue(), 7);
}

TEST_F(Dispatchers, UserChangesOfALoggedSubtreeBecomeStepsAndAnUndoTravelsAsAUserChange)
{
    trees.ui.shape.count.getModifier().setValue(3, StateUpdateContext{});
    trees.ui.shape.curve.getModifier().setValue(0.5f, StateUpdateContext{});
    // Both user changes become steps in the log of the user-side shape subtree; the drain also
    // delivers them to the audio side.
    trees.drainAudio();
    auto& log = shapeLog();
    EXPECT_EQ(log.getNumSteps(), 2);
    // The flags are cleared here so the checks at the end show that the undo marks both documents
    // again.
    clearDirtyFlags();
    ContextLog audioCurve;
    trees.audio.shape.curve.addListener(&audioCurve);

    // Undo restores curve to 0 on the user side and is queued like any user change. The audio
    // listener, added after the first drain, sees only this one entry, with the userTree reason.
    EXPECT_TRUE(log.undo());
    trees.drainAudio();

    EXPECT_EQ(trees.ui.shape.curve.getValue(), 0.0f);
    EXPECT_EQ(trees.audio.shape.curve.getValue(), 0.0f);
    EXPECT_EQ(audioCurve.contexts, (Contexts{StateUpdateContext::userTree}));
    EXPECT_TRUE(trees.ui.meta.dirty.getValue());
    EXPECT_TRUE(trees.audio.meta.dirty.getValue());
}

TEST_F(Dispatchers, AudioChangesOfALoggedSubtreeAreLoggedButNotSentBack)
{
    markDirtyFlags();
    // The audio change is recorded as a step in the user-side log when the user side receives it,
    // yet it is not queued back to the audio side.
    trees.audio.shape.count.getModifier().setValue(5, StateUpdateContext{});
    trees.drainUi();

    EXPECT_EQ(shapeLog().getNumSteps(), 1);
    trees.drainAudio();
    EXPECT_EQ(trees.audio.shape.count.getValue(), 5);
    EXPECT_EQ(trees.uiQueue.getPendingCount(), 0);
}

TEST_F(Dispatchers, AForcedNotificationOfTheSubtreeRootClearsItsLog)
{
    trees.ui.shape.count.getModifier().setValue(3, StateUpdateContext{});
    // A forced touch of the shape root on the user side empties a log that held one step, leaving
    // nothing to undo.
    trees.ui.shape.getDirectModifier().touch(StateUpdateContext{StateUpdateContext::forced});

    EXPECT_EQ(shapeLog().getNumSteps(), 0);
    EXPECT_FALSE(shapeLog().canUndo());
}

TEST_F(Dispatchers, UserTouchPostsAnInformButLeavesTheDirtyFlag)
{
    clearDirtyFlags();
    ContextLog audioShape;
    trees.audio.shape.addListener(&audioShape);

    // A touch changes no value. It still reaches the audio side with the userTree reason, while
    // the user's dirty flag stays clear.
    trees.ui.shape.getModifier().touch(StateUpdateContext{});
    trees.drainAudio();

    EXPECT_EQ(audioShape.contexts, (Contexts{StateUpdateContext::userTree}));
    EXPECT_FALSE(trees.ui.meta.dirty.getValue());
}

TEST_F(Dispatchers, UnwiredDispatchersApplyLocallyOnly)
{
    // With no peer, each dispatcher applies changes locally and neither queue receives anything.
    trees.userDispatcher->setPeer(nullptr);
    trees.audioDispatcher->setPeer(nullptr);

    trees.ui.level.getModifier().setValue(0.5f, StateUpdateContext{});
    trees.audio.shape.count.getModifier().setValue(2, StateUpdateContext{});

    EXPECT_EQ(trees.ui.level.getValue(), 0.5f);
    EXPECT_EQ(trees.audio.shape.count.getValue(), 2);
    EXPECT_EQ(trees.audioQueue.getPendingCount(), 0);
    EXPECT_EQ(trees.uiQueue.getPendingCount(), 0);
}
