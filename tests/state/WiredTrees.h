#pragma once

#include "TestComposite.h"
#include "shell/ImmediateTaskQueue.h"
#include "state/ActiveZoneDisposer.h"
#include "state/AudioModificationDispatcher.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelRootUpdate.h"
#include "state/StateModelTreeLoggingRoot.h"
#include "state/UserModificationDispatcher.h"
#include "state/WaveStateModel.h"

// The document's bookkeeping: its own subtree with data on both sides but no edit log.
struct Meta final : TestComposite<Meta, StateModelTreeLoggingRoot<ComplexStateModel>>
{
    static constexpr char const* typeName = "Meta";
    static void describe(Builder& builder);

    SimpleStateModel<bool> dirty;
    ActiveZoneDisposer disposer;
    SimpleStateModel<juce::String> title;
    SimpleStateModel<bool> editorOpen;
};

// A drawn shape: a subtree with data on both sides and an edit log of 100 steps on the message side.
struct Shape final : TestComposite<Shape, StateModelTreeLoggingRoot<ComplexStateModel>>
{
    static constexpr char const* typeName = "Shape";
    static void describe(Builder& builder);

    int getMaxLogSteps(void const*) const override { return 100; }

    SimpleStateModel<int> count;
    SimpleStateModel<float> curve;
};

struct Document final : TestComposite<Document>
{
    static constexpr char const* typeName = "Document";
    static void describe(Builder& builder);

    SimpleStateModel<float> level;
    Meta meta;
    Shape shape;
    SimpleStateModel<int> note; // flagged not to mark the document dirty
    WaveStateModel wave;
};

// An audio-side and a message-side document wired as an instance wires them: numbered trees with the
// dispatchers' recording modifiers, update contexts and factories on the queues "audio" and "ui" (and
// the message side's direct factory on "iui"), linked both ways, the audio disposer active and the
// message tree assigned from the audio tree.
class WiredTrees
{
public:
    static constexpr int parameterCount = 12;

    WiredTrees();
    // Drains both queues and unwires, as the message domain's teardown does.
    ~WiredTrees();

    // Replaces both documents by loaded through the message side's direct factory, as a load does.
    void load(std::shared_ptr<Document const> loaded);
    // Runs the message side's timer tick and the audio side's next block, in that order.
    void drainUi() { uiQueue.process(); }
    void drainAudio() { audioQueue.process(); }

    Document audio, ui;
    ModuleStateModelEnvironment audioEnvironment{"audio"}, uiEnvironment{"ui"};
    StateModelUpdateFactoryContext audioContext{audio, audioEnvironment.getTargetProvider(),
                                                &audio.meta.disposer};
    StateModelUpdateFactoryContext uiContext{ui, uiEnvironment.getTargetProvider(), &ui.meta.disposer};
    StateModelUpdateFactory* audioFactory = new StateModelUpdateFactory(audioContext, parameterCount);
    StateModelUpdateFactory* uiFactory = new StateModelUpdateFactory(uiContext, parameterCount);
    StateModelUpdateFactory* directFactory = new StateModelUpdateFactory(uiContext, parameterCount);
    std::shared_ptr<AudioModificationDispatcher> audioDispatcher;
    std::shared_ptr<UserModificationDispatcher> userDispatcher;
    TaskQueue audioQueue{1000}, uiQueue{1000};
    ImmediateTaskQueue immediateUiQueue{2};
};
