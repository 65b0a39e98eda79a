/*
 * Declares the test document's members and wires an audio-side and a message-side copy together.
 * The constructor builds each side's dispatcher and environment and hands each factory to its
 * queue. It then links the two sides both ways and copies the audio tree into the message tree.
 * The destructor drains and unwires in a fixed order, and load posts a whole-document replacement.
 */
#include "WiredTrees.h"

#include "state/AudioModificationDispatcherEnvironment.h"
#include "state/NoDirtyFlag.h"
#include "state/UserModificationDispatcherEnvironment.h"

void Meta::describe(Builder& builder)
{
    builder.addMember("dirty", &Meta::dirty)
        .addMember("disposer", &Meta::disposer)
        .addMember("title", &Meta::title)
        .addMember("editorOpen", &Meta::editorOpen)
        .markTransient();
}

void Shape::describe(Builder& builder)
{
    builder.addMember("count", &Shape::count).addMember("curve", &Shape::curve);
}

void Document::describe(Builder& builder)
{
    builder.addMember("level", &Document::level)
        .addMember("meta", &Document::meta)
        .addMember("shape", &Document::shape)
        .addMember("note", &Document::note);
    // The flag goes to the last member added so far, which is "note"; moving this line below
    // "wave" would flag "wave" instead.
    builder.getClassDescriptor().getMembers().back()->addFlag(NoDirtyFlag::get());
    builder.addMember("wave", &Document::wave);
}

WiredTrees::WiredTrees()
{
    audioDispatcher = std::make_shared<AudioModificationDispatcher>(audio.meta.disposer, *audioFactory);
    audioEnvironment.addEnvironment(
        std::make_unique<AudioModificationDispatcherEnvironment>(audioDispatcher));
    audioEnvironment.applyTo(audio);
    audioQueue.setName("audio");
    // From here the queue owns the factory, while the raw pointer stays in use for wiring; the
    // same holds for uiFactory and directFactory below.
    audioQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(audioFactory));

    userDispatcher =
        std::make_shared<UserModificationDispatcher>(ui.meta.disposer, &ui.meta.dirty, *uiFactory);
    uiEnvironment.addEnvironment(std::make_unique<UserModificationDispatcherEnvironment>(
        userDispatcher, uiEnvironment.getTargetProvider()));
    uiEnvironment.applyTo(ui);
    directFactory->setDelegate(*uiFactory);
    uiQueue.setName("ui");
    uiQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(uiFactory));
    immediateUiQueue.setName("iui");
    immediateUiQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(directFactory));

    // Each dispatcher sends to the other side's factory, so edits made on one tree reach the
    // other.
    userDispatcher->setPeer(audioFactory);
    audioDispatcher->setPeer(uiFactory);
    audioFactory->link(*uiFactory);
    uiFactory->link(*audioFactory);
    // load stamps its update with this epoch plus one.
    uiContext.setEpoch(audioContext.getEpoch());

    audio.meta.disposer.setActive(true);
    ui.getDirectModifier().assignFrom(audio, StateUpdateContext{audio.getDefaultContext().getReason()});
}

WiredTrees::~WiredTrees()
{
    audioQueue.process();
    uiQueue.process();
    uiFactory->unlinkAll();
    uiQueue.process();
    // The queues are declared after the dispatchers, so they and their factories are destroyed
    // first; clearing the peers here keeps the dispatchers from holding pointers to them.
    userDispatcher->setPeer(nullptr);
    audioDispatcher->setPeer(nullptr);
    audioQueue.process();
    uiQueue.process();
}

void WiredTrees::load(std::shared_ptr<Document const> loaded)
{
    // The update goes through directFactory, whose queue is immediateUiQueue, and its lambda
    // assigns the whole root from the loaded document.
    auto& update = directFactory->takeRootUpdate();
    update.setup(StateUpdateContext{StateUpdateContext::forced}, std::move(loaded), uiContext.getEpoch() + 1,
                 [](StateUpdateContext const& context, StateModel const& source, StateModel& root)
                 { root.getDirectModifier().assignFrom(source, context); },
                 {});
    directFactory->post(&update);
}
