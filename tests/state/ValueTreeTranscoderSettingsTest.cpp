/*
 * Checks which ServiceProvider a ValueTreeTranscoderSettings uses: it uses the registry it is
 * given, or gets one of its own when given none. On destruction it removes the shared registration
 * only when that registration points at itself.
 */
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

TEST(ValueTreeTranscoderSettings, EndsItsOwnRegistrationOnlyAndMakesARegistryWhenGivenNone)
{
    auto const registry = std::make_shared<ServiceProvider>();
    auto settings = std::make_unique<ValueTreeTranscoderSettings>(registry);
    ValueTreeTranscoderSettings other;

    EXPECT_EQ(settings->getServiceProvider(), registry.get());
    EXPECT_NE(other.getServiceProvider(), nullptr);

    registry->registerExternalService(ServiceDomain::shared, ValueTreeTranscoderSettings::interfaceName(),
                                      settings.get());
    // Destroying the registered settings clears its shared entry.
    settings.reset();
    EXPECT_EQ(registry->findService<ValueTreeTranscoderSettings>(ServiceDomain::shared), nullptr);

    registry->registerExternalService(ServiceDomain::shared, ValueTreeTranscoderSettings::interfaceName(),
                                      &other);
    {
        // This settings object was never registered, so destroying it must leave the entry that
        // points at other in place.
        ValueTreeTranscoderSettings const passing{registry};
    }
    EXPECT_EQ(registry->findService<ValueTreeTranscoderSettings>(ServiceDomain::shared), &other);
}
