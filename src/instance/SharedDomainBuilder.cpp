/*
 * Fills the shared domain in a fixed order: services of the instance, the event dispatcher and
 * factory, the worker handler with its update check, and the product's shared services last so
 * they can use all of these. Later registrations fetch earlier ones from the registry, so
 * reordering the steps breaks lookups.
 */
#include "instance/SharedDomainBuilder.h"

#include "audio/AudioMath.h"
#include "document/FilePathManager.h"
#include "instance/ProductFactoryBase.h"
#include "services/ConnectEndpoint.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "services/UpdateCheck.h"
#include "shell/CollectingEventFactory.h"
#include "shell/EventDispatcher.h"
#include "shell/HostInfo.h"
#include "shell/WorkerHandler.h"
#include "state/ModuleStateModelEnvironmentFactory.h"

namespace
{
constexpr int defaultBlockSize = 4096;
constexpr double defaultSampleRate = 44100.0;
} // namespace

void SharedDomainBuilder::build()
{
    registerServicesOfTheInstance();
    registerEvents();
    registerWorkers();
    factory.createSharedServices();
}

void SharedDomainBuilder::registerServicesOfTheInstance()
{
    // Registered first because AudioMath below fetches it from the registry.
    factory.addService(ServiceDomain::shared,
                       std::make_unique<Preferences>(&factory, factory.getIdentity().bundleId));
    auto audioMath =
        std::make_unique<AudioMath>(factory, &factory.getService<Preferences>(ServiceDomain::shared));
    // Prepared with 4096 samples at 44100 Hz so it is usable before any host settings arrive.
    audioMath->prepare(defaultBlockSize, defaultSampleRate);
    factory.addService(ServiceDomain::shared, std::move(audioMath));
    factory.addService(ServiceDomain::shared, std::make_unique<HostInfo>());
    auto filePaths = std::make_unique<FilePathManager>();
    // The raw pointer is taken before the move; the registry owns the object afterwards and the
    // environment factory keeps pointing at it.
    auto* defaultEnvironment = filePaths.get();
    factory.addService(ServiceDomain::shared, std::move(filePaths));
    factory.addService(ServiceDomain::shared,
                       std::make_unique<ModuleStateModelEnvironmentFactory>(defaultEnvironment));
}

void SharedDomainBuilder::registerEvents()
{
    auto dispatcher = std::make_unique<EventDispatcher>();
    // The event factory holds a reference to the dispatcher, which stays at the same address after
    // being moved into the registry.
    auto events = std::make_unique<CollectingEventFactory>(*dispatcher);
    events->subscribe(CollectingEventFactory::failureId);
    // Registered under the interface types, which is how other services fetch them.
    factory.addService<AbstractEventDispatcher>(ServiceDomain::shared, std::move(dispatcher));
    factory.addService<EventFactory>(ServiceDomain::shared, std::move(events));
}

void SharedDomainBuilder::registerWorkers()
{
    factory.addService(ServiceDomain::shared, std::make_unique<WorkerHandler>(factory));
    // Done before the update check is created.
    initialiseTexts();
    auto& workers = factory.getService<WorkerHandler>(ServiceDomain::shared);
    auto& updateCheck = workers.addWorker(std::make_unique<UpdateCheck>(
        factory, factory.getService<EventFactory>(ServiceDomain::shared), workers,
        factory.getService<Preferences>(ServiceDomain::shared), ConnectEndpoint::getUrl()));
    // The worker handler owns the update check, so it is added by pointer only, under its
    // interface name.
    factory.registerExternalService(ServiceDomain::shared, UpdateCheck::interfaceName(),
                                    dynamic_cast<UpdateCheck*>(&updateCheck));
}

void SharedDomainBuilder::initialiseTexts()
{
    // Texts is process-wide: only the first instance initialises it, from binary data.
    auto& texts = Texts::getInstance();
    if (!texts.isInitialised())
        texts.initialise({TextSourceKind::BinaryData, {}}, false);
}
