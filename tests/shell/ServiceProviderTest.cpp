/*
 * Tests ServiceProvider, which keeps services by interface name within each domain, runs waiting
 * requests when a service arrives, owns some services and only points at others, and tears domains
 * down in reverse order. Probe logs its own destruction. It can also log whether a watched name
 * still resolves in the audio domain as it dies, which reveals the teardown order. The last test
 * shows that copies of a provider share their services, which are destroyed only when the last
 * copy goes.
 */
#include "shell/ServiceProvider.h"
#include "shell/DestructionService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

class Probe : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(Probe)

    Probe(std::string probeName, Log& destructionLog, ServiceProvider* registry = nullptr,
          const char* watchedName = nullptr)
        : name(std::move(probeName)), log(destructionLog), provider(registry), watched(watchedName)
    {
    }

    ~Probe() override
    {
        log.emplace_back(name);
        // What a dying service still finds in its domain.
        if (provider != nullptr)
        {
            // Looks up the watched name in the audio domain, passing false, and logs whether a
            // service is still registered there at this moment.
            auto* entry = provider->findOrCreateEntry(ServiceDomain::audio, watched, false);
            log.emplace_back((entry != nullptr && entry->service != nullptr ? "sees " : "no ") +
                             std::string(watched));
        }
    }

    std::string name;

private:
    Log& log;
    ServiceProvider* provider;
    const char* watched;
};

// Registered under its base's name, as the product processor is.
class DerivedProbe : public Probe
{
public:
    using Probe::Probe;
};

class Other : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(Other)
};

TEST(ServiceProvider, FindsServicesByInterfaceNameAndDomain)
{
    Log log;
    ServiceProvider registry;
    // A DerivedProbe is registered under Probe's interface name and is found through it.
    registry.addService<Probe>(ServiceDomain::audio, std::make_unique<DerivedProbe>("p", log));

    EXPECT_EQ(registry.getService<Probe>(ServiceDomain::audio).name, "p");
    EXPECT_EQ(registry.findService<Probe>(ServiceDomain::message), nullptr);
    EXPECT_EQ(registry.findService<Other>(ServiceDomain::audio), nullptr);
    // findService answers nullptr for an absent service, while getService throws std::logic_error.
    EXPECT_THROW(registry.getService<Other>(ServiceDomain::audio), std::logic_error);
}

TEST(ServiceProvider, WaitingRequestsRunInOrderTheMomentTheServiceArrives)
{
    Log log;
    ServiceProvider registry;
    Other other;
    // This request adds another request from inside its own callback. The expected log shows the
    // service is already findable when callbacks run, and the nested request runs before the
    // second one, which was queued earlier.
    registry.addServiceListener<Other>(
        ServiceDomain::shared,
        [&](Other& service)
        {
            log.emplace_back(registry.findService<Other>(ServiceDomain::shared) == &service
                                 ? "first, registered"
                                 : "first, not registered");
            registry.addServiceListener<Other>(ServiceDomain::shared,
                                               [&](Other&) { log.emplace_back("nested"); });
        });
    registry.addServiceListener<Other>(ServiceDomain::shared, [&](Other&) { log.emplace_back("second"); });
    EXPECT_EQ(registry.findService<Other>(ServiceDomain::shared), nullptr);

    registry.registerExternalService(ServiceDomain::shared, Other::interfaceName(), &other);
    EXPECT_EQ(log, (Log{"first, registered", "nested", "second"}));

    // A request made after the service exists runs at once.
    registry.addServiceListener<Other>(ServiceDomain::shared, [&](Other&) { log.emplace_back("late"); });
    EXPECT_EQ(log.back(), "late");
}

TEST(ServiceProvider, FillServiceDelayedFillsThePointerBeforeCallingOn)
{
    ServiceProvider registry;
    Other other;
    Other* plain = nullptr;
    Other* withCallback = nullptr;
    Other* seenByCallback = nullptr;
    const juce::Identifier name{"ExplicitName"};
    registry.fillServiceDelayed(plain, ServiceDomain::ui, name);
    // The callback reads withCallback itself, so it also checks that the pointer was filled before
    // the callback was called.
    registry.fillServiceDelayed(withCallback, ServiceDomain::ui, name,
                                [&](Other&) { seenByCallback = withCallback; });

    registry.registerExternalService(ServiceDomain::ui, name, &other);

    EXPECT_EQ(plain, &other);
    EXPECT_EQ(withCallback, &other);
    EXPECT_EQ(seenByCallback, &other);
}

TEST(ServiceProvider, EmptyRequestIsRefusedWhenMade)
{
    ServiceProvider registry;
    // An empty function is refused with std::bad_function_call when the request is added, not
    // later when the service arrives.
    EXPECT_THROW(registry.addServiceListener<Other>(ServiceDomain::shared, {}), std::bad_function_call);
    EXPECT_THROW(registry.addServiceListener(ServiceDomain::shared, Other::interfaceName(), {}),
                 std::bad_function_call);
}

TEST(ServiceProvider, ClearingDropsRequestsThatNeverRanUncalled)
{
    ServiceProvider registry;
    auto token = std::make_shared<int>(0);
    // The lambda holds a copy of token; a use count of 1 after clearing shows the stored request
    // was destroyed without running.
    registry.addServiceListener<Other>(ServiceDomain::message, [token](Other&) { ++*token; });

    registry.clearDomain(ServiceDomain::message);

    EXPECT_EQ(token.use_count(), 1);
    Other other;
    registry.registerExternalService(ServiceDomain::message, Other::interfaceName(), &other);
    EXPECT_EQ(*token, 0);
}

TEST(ServiceProvider, ReplacingARegistrationDestroysTheOwnedServiceOnce)
{
    Log log;
    ServiceProvider registry;
    registry.addService<Probe>(ServiceDomain::audio, std::make_unique<Probe>("owned", log));
    Probe external{"external", log};

    // Replacing the owned Probe with an external one destroys the owned one once; clearing later
    // must not destroy the external one, which the test itself owns.
    registry.registerExternalService(ServiceDomain::audio, Probe::interfaceName(), &external);
    EXPECT_EQ(log, Log{"owned"});
    EXPECT_EQ(&registry.getService<Probe>(ServiceDomain::audio), &external);

    registry.clearDomain(ServiceDomain::audio);
    EXPECT_EQ(log, Log{"owned"});
    EXPECT_EQ(registry.findService<Probe>(ServiceDomain::audio), nullptr);
}

TEST(ServiceProvider, ClearsADomainFromTheLastRegistrationToTheFirst)
{
    Log log;
    ServiceProvider registry;
    // Registered in the order first, second, third; first watches Third, and second watches Probe,
    // the name first is registered under.
    registry.addService<Probe>(ServiceDomain::audio,
                               std::make_unique<Probe>("first", log, &registry, "Third"));
    registry.registerService(ServiceDomain::audio, "Second",
                             std::make_unique<Probe>("second", log, &registry, "Probe"));
    registry.registerService(ServiceDomain::audio, "Third", std::make_unique<Probe>("third", log));
    // Clearing another domain destroys nothing here.
    registry.clearDomain(ServiceDomain::message);
    EXPECT_TRUE(log.empty());

    registry.clearDomain(ServiceDomain::audio);

    // Reverse order: third goes first, second still sees first under Probe, and first no longer
    // sees Third.
    EXPECT_EQ(log, (Log{"third", "second", "sees Probe", "first", "no Third"}));
    // The domain takes new registrations after it has been cleared.
    registry.addService<Probe>(ServiceDomain::audio, std::make_unique<Probe>("again", log));
    EXPECT_EQ(registry.getService<Probe>(ServiceDomain::audio).name, "again");
}

TEST(ServiceProvider, LastHandleTearsDownDomainThreeToZero)
{
    Log log;
    auto registry = std::make_unique<ServiceProvider>();
    for (auto domain :
         {ServiceDomain::shared, ServiceDomain::audio, ServiceDomain::message, ServiceDomain::ui})
    {
        // Each probe is named after its domain's integer value; the expected log shows ui as 3 and
        // the domains destroyed from 3 down to 0.
        const auto index = std::to_string(static_cast<int>(domain));
        registry->addService<Probe>(domain, std::make_unique<Probe>("domain " + index, log));
    }
    registry->registerService(
        ServiceDomain::message, "MessageDomainDestructionService",
        std::make_unique<DestructionService>([&] { log.emplace_back("destruction service"); }));
    // The copy is a second handle on the same services: dropping the first handle destroys
    // nothing, and the copy still finds them.
    auto secondHandle = std::make_unique<ServiceProvider>(*registry);

    registry.reset();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(secondHandle->getService<Probe>(ServiceDomain::ui).name, "domain 3");

    secondHandle.reset();
    // In the message domain the destruction service was registered after its probe, so it runs
    // between domain 3's probe and domain 2's.
    EXPECT_EQ(log, (Log{"domain 3", "destruction service", "domain 2", "domain 1", "domain 0"}));
}
} // namespace
