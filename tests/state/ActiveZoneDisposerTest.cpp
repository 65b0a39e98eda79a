/*
 * Checks ActiveZoneDisposer, which delays destruction in the tree state. On the audio tree the
 * disposer is active, and an object passed to dispose stays alive until the message (UI) side
 * drains its queue. The UI tree's inactive disposer frees things at once. WiredTrees links a ui
 * tree and an audio tree through queues that drainUi and drainAudio process, so each test steps
 * the two sides by hand.
 */
#include "WiredTrees.h"
#include "state/ActiveZoneDisposerDescriptor.h"
#include "state/SimpleStateModelModification.h"

#include <gtest/gtest.h>

namespace
{
// Counts its deletions.
class Counted final : public Deletable
{
public:
    // The counter is held by reference and must outlive the object.
    explicit Counted(int& deletionCount) : deletions(deletionCount) {}
    ~Counted() override { ++deletions; }

private:
    int& deletions;
};

class Disposal : public ::testing::Test
{
protected:
    WiredTrees trees;
};
} // namespace

TEST_F(Disposal, ASharedObjectReleasedOnTheAudioSideDiesWhenTheMessageSideDrains)
{
    // Moving the pointer into dispose drops the test's reference, so the disposer holds the last
    // one.
    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> watch = object;

    trees.audio.meta.disposer.dispose(std::move(object));

    // Still alive after dispose, because the release waits for the UI side.
    EXPECT_FALSE(watch.expired());
    trees.drainUi();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Disposal, AnObjectSentByPointerIsDeletedOnceOnTheReceivingSideWhateverItsEpoch)
{
    int deletions = 0;
    // Moves the UI context one epoch ahead so the pointer arrives from a different epoch; it must
    // still be deleted.
    trees.uiContext.setEpoch(trees.uiContext.getEpoch() + 1);

    trees.audio.meta.disposer.dispose(new Counted(deletions));
    EXPECT_EQ(deletions, 0);
    trees.drainUi();
    // Draining the audio side as well checks that the object is not sent back for a second
    // deletion.
    trees.drainAudio();

    EXPECT_EQ(deletions, 1);
}

TEST_F(Disposal, TheInactiveDisposerLetsGoAtOnce)
{
    int deletions = 0;
    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> watch = object;

    trees.ui.meta.disposer.dispose(new Counted(deletions));
    trees.ui.meta.disposer.dispose(object);
    // Once the test's reference is gone, expiry proves the disposer kept no copy.
    object.reset();

    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(watch.expired());
    // Nothing was queued for the audio side either.
    EXPECT_EQ(trees.audioQueue.getPendingCount(), 0);
}

TEST_F(Disposal, ModificationsAppliedOnTheAudioSideAreReleasedOnTheMessageSide)
{
    trees.ui.meta.dirty.getDirectModifier().setValue(true, StateUpdateContext{});
    auto modification =
        std::make_shared<SimpleStateModelModification<juce::String>>(trees.ui.meta.title.getId(), "name");
    std::weak_ptr<SimpleStateModelModification<juce::String>> watch = modification;
    trees.ui.meta.title.getModifier().recordModification(std::move(modification), StateUpdateContext{0x3});
    // The flag is cleared before draining, so a true value at the end could only come from the
    // drains.
    trees.ui.meta.dirty.getDirectModifier().setValue(false, StateUpdateContext{});

    // Applying the modification on the audio side passes it to the audio disposer, which keeps it
    // until the UI side drains.
    trees.drainAudio();
    EXPECT_EQ(trees.audio.meta.title.getValue(), "name");
    EXPECT_FALSE(watch.expired()) << "an update for the disposer carries it to the message side";
    trees.drainUi();

    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(trees.ui.meta.dirty.getValue()) << "disposal traffic leaves the dirty flag alone";
}

TEST_F(Disposal, ALoadKeepsEachTreesOwnDisposerAndSendsTheReplacedRootAcross)
{
    auto loaded = std::make_shared<Document>();
    std::weak_ptr<Document> watch = loaded;

    // The loaded document outlives the audio drain and is freed only after the UI drain, while
    // each tree keeps its own disposer's active flag.
    trees.load(std::move(loaded));
    trees.drainAudio();

    EXPECT_TRUE(trees.audio.meta.disposer.isActive());
    EXPECT_FALSE(trees.ui.meta.disposer.isActive());
    EXPECT_FALSE(watch.expired());
    trees.drainUi();
    EXPECT_TRUE(watch.expired());
}

TEST(ActiveZoneDisposer, ClonesKeepTheActiveFlagWhileNewDisposersStartInactive)
{
    ActiveZoneDisposer disposer;
    disposer.setActive(true);
    auto const& descriptor = ActiveZoneDisposer::getStaticTypeDescriptor();
    // createInstance hands over a raw pointer, which the unique_ptr then owns.
    std::unique_ptr<ActiveZoneDisposer> created(
        static_cast<ActiveZoneDisposer*>(descriptor.createInstance()));

    // clone copies the active flag, while createInstance gives an inactive disposer.
    EXPECT_TRUE(dynamic_cast<ActiveZoneDisposer&>(*disposer.clone()).isActive());
    EXPECT_FALSE(created->isActive());
    EXPECT_EQ(descriptor.getName(), "ActiveZoneDisposerDescriptor");
    EXPECT_FALSE(disposer.keepsAudioData());
    EXPECT_EQ(disposer.getMaxLogSteps(nullptr), 0);
    EXPECT_FALSE(disposer.reservedQuery());
}
