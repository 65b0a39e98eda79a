/*
 * Tests that one load updates both the message-side document held by TransmitterFixture and an
 * audio-side PluginState. Each side has its own update factory and task queue, and the two
 * factories are linked to each other. The message side applies a load at once. The audio side
 * receives it as a queued update that runs only when its queue is processed.
 */
#include "document/TransmitterFixture.h"
#include "shell/TaskQueue.h"

namespace
{
// The audio side's live document beside the fixture's message side, wired as an instance wires them:
// the message side posts through a direct factory whose delegate is linked with the audio factory.
class BothTrees : public TransmitterFixture
{
protected:
    BothTrees()
    {
        // `audio` and `audioEnvironment` are already constructed here, because members are built
        // in declaration order before the constructor body runs.
        audioEnvironment.applyTo(audio);
        // The queues take ownership of the factories; the raw pointers stay usable for linking and
        // unlinking while the queues live.
        audioQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(audioFactory));
        updateFactory->setDelegate(*messageFactory);
        messageQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(messageFactory));
        // Both directions are linked, so an update made by either factory reaches the other side.
        audioFactory->link(*messageFactory);
        messageFactory->link(*audioFactory);
        audio.metaData.disposer.setActive(true);
    }
    ~BothTrees() override
    {
        // Unlinking comes first, so that processing the queues afterwards runs the tasks still
        // pending without sending new ones across.
        messageFactory->unlinkAll();
        audioFactory->unlinkAll();
        audioQueue.process();
        messageQueue.process();
    }

    PluginState audio{services.get()};
    ModuleStateModelEnvironment audioEnvironment{"audio"};
    // Declared after `audio` and `audioEnvironment` because it is built from both, and members are
    // initialised in declaration order.
    StateModelUpdateFactoryContext audioContext{audio, audioEnvironment.getTargetProvider(), nullptr};
    StateModelUpdateFactory* audioFactory = new StateModelUpdateFactory(audioContext, 12);
    TaskQueue audioQueue{100};
    StateModelUpdateFactory* messageFactory = new StateModelUpdateFactory(context, 12);
    TaskQueue messageQueue{100};
};
} // namespace

TEST_F(BothTrees, ALoadReplacesBothDocumentsWithOneUpdateAndKeepsTheirEditorFlagAndDisposers)
{
    StateUpdateContext change;
    live.mix.getModifier().setValue(0.2f, change);
    // The document is saved while mix is 0.2. The later changes to mix and the editor flags only
    // make a difference that the load must undo or keep.
    auto const bytes = save(PluginStateTransmitter::Format::Zip, "Loaded");
    live.mix.getModifier().setValue(0.9f, change);
    live.metaData.editorOpen.getModifier().setValue(true, change);
    audio.metaData.editorOpen.getModifier().setValue(true, change);

    auto result = transmitter.loadStateDocument(requestOf(bytes));
    transmitter.completeLoad(result);
    EXPECT_FLOAT_EQ(live.mix.getValue(), 0.2f);
    // The audio side still holds its untouched value of 1.0 until its queue runs the update from
    // the message side.
    EXPECT_FLOAT_EQ(audio.mix.getValue(), 1.0f);
    audioQueue.process();

    for (auto* document : {&live, &audio})
    {
        EXPECT_FLOAT_EQ(document->mix.getValue(), 0.2f);
        EXPECT_EQ(document->metaData.programName.getValue(), "Loaded");
        EXPECT_FALSE(document->metaData.pluginStateDirty.getValue());
        // editorOpen was set to true after the save and remains true after the load.
        EXPECT_TRUE(document->metaData.editorOpen.getValue());
    }
    EXPECT_TRUE(audio.metaData.disposer.isActive());
    EXPECT_FALSE(live.metaData.disposer.isActive());
    // An epoch of 1 on each context shows that each side took exactly one update for the load.
    EXPECT_EQ(audioContext.getEpoch(), 1);
    EXPECT_EQ(context.getEpoch(), 1);
}
