/*
 * Tests that the message-domain builder uses a user-modification dispatcher from a factory the
 * product registers in the shared domain, and falls back to the framework's own dispatcher when
 * that factory returns none. Domains builds the domains in the order the builders need. The shared
 * domain is built first with the product factory registered. The dispatcher factory is registered
 * next, then the audio domain is built, and the message domain last. The tests then edit the
 * message-side document and check that the edit reaches the chosen dispatcher and marks the state
 * dirty.
 */
#include "instance/MessageDomainBuilder.h"

#include "document/PluginState.h"
#include "instance/AudioDomainBuilder.h"
#include "instance/ProductFactory.h"
#include "instance/SharedDomainBuilder.h"
#include "state/StateModelUpdateFactory.h"
#include "state/UserModificationDispatcher.h"
#include "state/UserModificationDispatcherFactory.h"

#include <gtest/gtest.h>

namespace
{
// A product's own dispatcher: the framework's, counting what it is handed.
class CountingDispatcher : public UserModificationDispatcher
{
public:
    using UserModificationDispatcher::UserModificationDispatcher;

    // Records the document the builder attaches, so the test can check it is the message-side one.
    void attachRoot(StateModel& document) override { root = &document; }
    void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                       StateValueVariant const& value) override
    {
        ++simpleChanges;
        // Forwards to the framework's handling after counting, so the dirty flag is still set as
        // without a product dispatcher.
        UserModificationDispatcher::receiveSimple(context, modifier, value);
    }

    StateModel* root = nullptr;
    int simpleChanges = 0;
};

class CustomDispatchers : public UserModificationDispatcherFactory
{
public:
    explicit CustomDispatchers(bool makeOne) : makes(makeOne) {}

    std::shared_ptr<UserModificationDispatcher> create(StateModel& document,
                                                       StateModelUpdateFactory& origin) override
    {
        // Returning null leaves the builder with the framework's dispatcher.
        if (!makes)
            return nullptr;
        // The cast throws if the document is not a PluginState. The dispatcher is given that
        // document's disposer and dirty flag.
        auto& state = dynamic_cast<PluginState&>(document);
        made = std::make_shared<CountingDispatcher>(state.metaData.disposer, &state.metaData.pluginStateDirty,
                                                    origin);
        return made;
    }

    bool makes;
    std::shared_ptr<CountingDispatcher> made;
};

// The domains of an instance, with a dispatcher factory of the product's in the shared domain.
struct Domains
{
    explicit Domains(bool makeOne) : dispatchers(makeOne)
    {
        // The factory registers itself as the shared product factory before the shared domain is
        // built from it.
        factory.registerExternalService(ServiceDomain::shared, ProductFactoryBase::interfaceName(), &factory);
        SharedDomainBuilder(factory).build();
        // Registered after the shared build and before the audio and message domains, so the
        // message-domain builder can find it.
        factory.registerExternalService(ServiceDomain::shared,
                                        UserModificationDispatcherFactory::interfaceName(), &dispatchers);
        AudioDomainBuilder(factory).build();
        factory.initMessageDomain();
    }

    ~Domains()
    {
        // The message domain is cleared before the audio domain it was built against.
        factory.clearDomain(ServiceDomain::message);
        factory.clearDomain(ServiceDomain::audio);
    }

    PluginState& uiDocument()
    {
        return dynamic_cast<PluginState&>(factory.getService<PluginStateBase>(ServiceDomain::message));
    }

    // Declared before the factory, so it is destroyed after the factory and outlives the services
    // that hold its dispatcher.
    CustomDispatchers dispatchers;
    ProductFactory factory;
};
} // namespace

TEST(MessageDomainBuilder, AProductsDispatcherTakesTheEditsOfTheMessageSide)
{
    Domains domains(true);
    ASSERT_NE(domains.dispatchers.made, nullptr);
    auto& dispatcher = *domains.dispatchers.made;
    EXPECT_EQ(dispatcher.root, &domains.uiDocument());
    // The dispatcher's peer is the audio domain's update factory, the side its edits go to.
    EXPECT_EQ(dispatcher.getPeer(),
              &domains.factory.getService<StateModelUpdateFactory>(ServiceDomain::audio));
    domains.uiDocument().bandOn.getModifier().setValue(true, StateUpdateContext{});
    EXPECT_EQ(dispatcher.simpleChanges, 1);
    EXPECT_TRUE(domains.uiDocument().metaData.pluginStateDirty.getValue());
}

TEST(MessageDomainBuilder, WithoutADispatcherOfTheProductsTheFrameworksOwnDispatches)
{
    Domains domains(false);
    EXPECT_EQ(domains.dispatchers.made, nullptr);
    domains.uiDocument().bandOn.getModifier().setValue(true, StateUpdateContext{});
    EXPECT_TRUE(domains.uiDocument().metaData.pluginStateDirty.getValue());
}
