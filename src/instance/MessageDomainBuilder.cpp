/*
 * Fills the message registry domain from the product factory in an order that each step relies on.
 * The builder keeps the message-side document, its environment and the update and event factories
 * in unique_ptrs until the registry or a queue takes them over. It also keeps raw pointers
 * (messageUpdates, directMessageUpdates, directMessageEvents) so that later steps can still reach
 * those objects after ownership has moved. Once build returns, the registry owns everything, and
 * the registered teardown holds references into the audio and message domains.
 */
#include "instance/MessageDomainBuilder.h"

#include "document/PluginStateBase.h"
#include "document/TransmitTarget.h"
#include "instance/MessageDomainTeardown.h"
#include "instance/ProductFactoryBase.h"
#include "shell/CollectingEventFactory.h"
#include "shell/DestructionService.h"
#include "shell/EventDispatcher.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/TaskQueueSizes.h"
#include "state/AudioModificationDispatcher.h"
#include "state/ModuleStateModelEnvironmentFactory.h"
#include "state/StateModelUpdateFactory.h"
#include "state/UserModificationDispatcherEnvironment.h"
#include "state/UserModificationDispatcherFactory.h"

namespace
{
constexpr auto shared = ServiceDomain::shared;
constexpr auto message = ServiceDomain::message;
} // namespace

// The parameter count is read once from the identity and passed to both update factories.
MessageDomainBuilder::MessageDomainBuilder(ProductFactoryBase& productFactory)
    : factory(productFactory), parameterCount(productFactory.getIdentity().parameterCount)
{
}

MessageDomainBuilder::~MessageDomainBuilder() = default;

void MessageDomainBuilder::build()
{
    // Every step up to the move into the registry dereferences document, so it must be created
    // first.
    document = factory.createState();
    // The environment supplies the target provider that the update context needs, so it must exist
    // before registerUpdateTransport; registerEnvironment later hands it to the registry.
    environment = factory.getService<ModuleStateModelEnvironmentFactory>(shared).create("ui");
    // Order matters: registerEnvironment registers the target provider that registerQueues looks
    // up, and registerQueues moves directEvents and the update factories away, so only the raw
    // pointers stay usable from there on.
    registerUpdateTransport();
    registerEvents();
    registerEnvironment();
    registerQueues();
    linkWithTheAudioSide();
    takeTheAudioSideDocument();
    // The reference is taken before the move, so that TransmitTarget can point at the document
    // once the registry owns it.
    auto& liveDocument = *document;
    factory.addService(message, std::move(document));
    // The product's message services are added only once the document, queues and event dispatcher
    // are in the message domain.
    factory.createMessageServices();
    factory.addService(
        message, std::make_unique<TransmitTarget>(*directMessageUpdates, liveDocument, directMessageEvents));
    // The teardown is registered last, because it needs both queues and the user dispatcher to
    // exist.
    registerTeardown();
}

void MessageDomainBuilder::registerUpdateTransport()
{
    // The document's disposer is shared by the update context and the default user dispatcher.
    auto& disposer = document->metaData.disposer;
    // Both update factories keep a reference to this context, so moving it into the registry
    // afterwards leaves it alive and at the same address.
    auto context = std::make_unique<StateModelUpdateFactoryContext>(
        *document, environment->getTargetProvider(), &disposer);
    updates = std::make_unique<StateModelUpdateFactory>(*context, parameterCount);
    messageUpdates = updates.get();
    // Two factories over one context: the direct one ends up in the "iui" queue and delegates to
    // the queued one, which ends up in "ui".
    directUpdates = std::make_unique<StateModelUpdateFactory>(*context, parameterCount);
    directUpdates->setDelegate(*updates);
    directMessageUpdates = directUpdates.get();
    factory.addService(message, std::move(context));
    // Only a pointer is registered here; registerQueues moves the object itself into the "ui"
    // queue.
    factory.registerExternalService(message, StateModelUpdateFactory::interfaceName(), messageUpdates);

    // The dispatcher is shared between the environment and this builder, which later attaches it
    // to the document and links it to the audio side.
    userDispatcher = createUserDispatcher();
    environment->addEnvironment(std::make_unique<UserModificationDispatcherEnvironment>(
        userDispatcher, environment->getTargetProvider()));
    factory.registerExternalService(message, "DirectStateModelUpdateFactory", directMessageUpdates);
}

std::shared_ptr<UserModificationDispatcher> MessageDomainBuilder::createUserDispatcher()
{
    // A product factory that is present but returns null from create also falls back to the
    // default dispatcher.
    if (auto* custom = factory.findService<UserModificationDispatcherFactory>(shared))
        if (auto dispatcher = custom->create(*document, *messageUpdates))
            return dispatcher;
    return std::make_shared<UserModificationDispatcher>(
        document->metaData.disposer, &document->metaData.pluginStateDirty, *messageUpdates);
}

// The message side posts through the instance-wide events; its failure texts join their collection.
void MessageDomainBuilder::registerEvents()
{
    // This needs the concrete EventDispatcher; any other implementation makes the reference cast
    // throw std::bad_cast.
    auto& dispatcher = dynamic_cast<EventDispatcher&>(factory.getService<AbstractEventDispatcher>(shared));
    auto& events = factory.getService<EventFactory>(shared);
    directEvents = std::make_unique<CollectingEventFactory>(dispatcher);
    directEvents->subscribe(CollectingEventFactory::failureId);
    directEvents->setDelegate(events);
    directMessageEvents = directEvents.get();
    factory.registerExternalService(message, AbstractEventDispatcher::interfaceName(), &dispatcher);
    factory.registerExternalService(message, "DirectEventFactory", directMessageEvents);
    factory.registerExternalService(message, EventFactory::interfaceName(), &events);
}

void MessageDomainBuilder::registerEnvironment()
{
    // The environment is applied and the dispatcher rooted at the document before the environment
    // moves; the targets reference stays valid after the move.
    environment->applyTo(*document);
    userDispatcher->attachRoot(*document);
    auto& targets = environment->getTargetProvider();
    factory.addService(message, std::move(environment));
    factory.registerExternalService(message, StateModelTreeTargetProvider::interfaceName(), &targets);
}

void MessageDomainBuilder::registerQueues()
{
    auto& models = factory.getService<StateModelTreeTargetProvider>(message);
    // Capacity grows with the model tree: with 10 models the queue gets the base count plus 20
    // carriers.
    auto queue = std::make_unique<TaskQueue>(TaskQueueSizes::baseCarrierCount +
                                             2 * static_cast<int>(models.getModelCount()));
    queue->addSource(factory.getService<EventFactory>(shared));
    // After this, updates is null; messageUpdates still points at the object, which the queue now
    // owns.
    queue->addOwnedSource(std::move(updates));
    queue->setName("ui");
    factory.addService(message, std::move(queue));

    auto immediate = std::make_unique<ImmediateTaskQueue>(TaskQueueSizes::immediateCarrierCount);
    immediate->addOwnedSource(std::move(directEvents));
    immediate->addOwnedSource(std::move(directUpdates));
    immediate->setName("iui");
    factory.addService(message, std::move(immediate));
}

void MessageDomainBuilder::linkWithTheAudioSide()
{
    // Events are linked in both directions between the audio and shared factories.
    auto& audioEvents = factory.getService<EventFactory>(ServiceDomain::audio);
    auto& sharedEvents = factory.getService<EventFactory>(shared);
    audioEvents.link(sharedEvents);
    sharedEvents.link(audioEvents);

    auto& audioUpdates = factory.getService<StateModelUpdateFactory>(ServiceDomain::audio);
    // Each side's dispatcher gets the other side's update factory as its peer;
    // MessageDomainTeardown sets both back to null.
    userDispatcher->setPeer(&audioUpdates);
    factory.getService<AudioModificationDispatcher>(ServiceDomain::audio).setPeer(messageUpdates);
    audioUpdates.link(*messageUpdates);
    messageUpdates->link(audioUpdates);
    // The message context starts at the audio context's epoch, so both sides count from the same
    // value.
    factory.getService<StateModelUpdateFactoryContext>(message).setEpoch(
        factory.getService<StateModelUpdateFactoryContext>(ServiceDomain::audio).getEpoch());
}

void MessageDomainBuilder::takeTheAudioSideDocument()
{
    // The audio document's disposer is switched on before the message document copies it, tagged
    // with the reason from the audio document's default context.
    auto& audioDocument = factory.getService<PluginStateBase>(ServiceDomain::audio);
    audioDocument.metaData.disposer.setActive(true);
    document->getDirectModifier().assignFrom(
        audioDocument, StateUpdateContext{audioDocument.getDefaultContext().getReason()});
}

void MessageDomainBuilder::registerTeardown()
{
    // Parts holds references, so every service named here must outlive the DestructionService that
    // runs it.
    MessageDomainTeardown teardown({factory, factory.getService<TaskQueue>(ServiceDomain::audio),
                                    factory.getService<TaskQueue>(message), *messageUpdates,
                                    factory.getService<AudioModificationDispatcher>(ServiceDomain::audio),
                                    *userDispatcher});
    factory.registerService(message, "MessageDomainDestructionService",
                            std::make_unique<DestructionService>(teardown));
}
