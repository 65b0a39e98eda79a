/*
 * Fills the audio service domain in an order the members depend on: the document and a module
 * environment named "audio" are made first, the event factories and update transport are built and
 * registered against them, then the queues take over the factories and the environment is handed
 * to the registry. build then adds the host-parameter handler, hands over the document and lets
 * the product add its audio services. Pointers registered as external services stay valid because
 * the registry or a queue owns what they point to.
 */
#include "instance/AudioDomainBuilder.h"

#include "audio/DawParameterHandler.h"
#include "audio/DawParameterUpdateFactory.h"
#include "document/PluginStateBase.h"
#include "instance/ProductFactoryBase.h"
#include "shell/EventDispatcher.h"
#include "shell/EventFactory.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/TaskQueueSizes.h"
#include "state/AudioModificationDispatcherEnvironment.h"
#include "state/ModuleStateModelEnvironmentFactory.h"
#include "state/StateModelUpdateFactory.h"

#include <algorithm>

namespace
{
constexpr auto audio = ServiceDomain::audio;
} // namespace

AudioDomainBuilder::AudioDomainBuilder(ProductFactoryBase& productFactory)
    : factory(productFactory), parameterCount(productFactory.getIdentity().parameterCount)
{
}

AudioDomainBuilder::~AudioDomainBuilder() = default;

AbstractEventDispatcher& AudioDomainBuilder::build()
{
    document = factory.createState();
    // The environment factory comes from the shared domain, so it must be registered there before
    // build runs.
    environment =
        factory.getService<ModuleStateModelEnvironmentFactory>(ServiceDomain::shared).create("audio");
    registerEvents();
    registerUpdateTransport();
    registerQueues();
    factory.addService(audio, std::make_unique<DawParameterHandler>(factory, factory.getIdentity()));
    // Must follow registerUpdateTransport, which reads the document through the member; after this
    // move the member is empty.
    factory.addService(audio, std::move(document));
    factory.createAudioServices();
    return factory.getService<AbstractEventDispatcher>(audio);
}

void AudioDomainBuilder::registerEvents()
{
    auto dispatcher = std::make_unique<EventDispatcher>();
    // Its tasks are dismissed on the audio thread; the texts forwarded to it are freed by the next
    // message-side post.
    events = std::make_unique<EventFactory>(*dispatcher, EventFactory::PayloadRelease::onRetake);
    // The direct factory delegates to the queued one, so both feed the same dispatcher while
    // serving different queues.
    directEvents = std::make_unique<EventFactory>(*dispatcher);
    directEvents->setDelegate(*events);
    factory.addService<AbstractEventDispatcher>(audio, std::move(dispatcher));
    factory.registerExternalService(audio, EventFactory::interfaceName(), events.get());
    factory.registerExternalService(audio, "DirectEventFactory", directEvents.get());
}

void AudioDomainBuilder::registerUpdateTransport()
{
    auto& disposer = document->metaData.disposer;
    // The update context keeps the document's disposer, so released update payloads go through the
    // document's metadata.
    auto context = std::make_unique<StateModelUpdateFactoryContext>(
        *document, environment->getTargetProvider(), &disposer);
    updates = std::make_unique<StateModelUpdateFactory>(*context, parameterCount);
    factory.addService(audio, std::move(context));
    factory.registerExternalService(audio, StateModelUpdateFactory::interfaceName(), updates.get());
    parameterUpdates = std::make_unique<DawParameterUpdateFactory>(parameterCount);
    factory.registerExternalService(audio, DawParameterUpdateFactory::interfaceName(),
                                    parameterUpdates.get());

    auto dispatcher = std::make_shared<AudioModificationDispatcher>(disposer, *updates);
    environment->addEnvironment(std::make_unique<AudioModificationDispatcherEnvironment>(dispatcher));
    // Applies the environment, now including the modification dispatcher, to the document before
    // any queue exists.
    environment->applyTo(*document);
    factory.registerExternalService(audio, AudioModificationDispatcher::interfaceName(), dispatcher.get());
}

// "audio" has room for every model and every host parameter to change at once.
void AudioDomainBuilder::registerQueues()
{
    // Read before the environment is moved into the registry below.
    const auto models = static_cast<int>(environment->getTargetProvider().getModelCount());
    factory.addService(audio, std::move(environment));

    auto queue =
        std::make_unique<TaskQueue>(TaskQueueSizes::baseCarrierCount + 2 * std::max(models, parameterCount));
    // After these moves the factory members are empty; the queue owns the factories whose pointers
    // were registered earlier.
    queue->addOwnedSource(std::move(events));
    queue->addOwnedSource(std::move(updates));
    queue->addOwnedSource(std::move(parameterUpdates));
    queue->setName("audio");
    factory.addService(audio, std::move(queue));

    auto immediate = std::make_unique<ImmediateTaskQueue>(TaskQueueSizes::immediateCarrierCount);
    immediate->addOwnedSource(std::move(directEvents));
    immediate->setName("iaudio");
    factory.addService(audio, std::move(immediate));
}
