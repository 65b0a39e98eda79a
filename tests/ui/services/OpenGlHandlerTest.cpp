/*
 * Tests that adding the OpenGL handler to the ui domain switches on image buffering through the
 * buffered image handler, both for components registered before it and for those registered after.
 * OpenGL itself stays off.
 */
#include "ui/services/OpenGlHandler.h"

#include "shell/ServiceProvider.h"
#include "ui/services/BufferedImageHandler.h"

#include <gtest/gtest.h>

TEST(OpenGlHandler, TurnsBufferingOnForComponentsBeforeAndAfterIt)
{
    ServiceProvider services;
    services.addService(ServiceDomain::ui, std::make_unique<BufferedImageHandler>());
    auto& images = services.getService<BufferedImageHandler>(ServiceDomain::ui);
    juce::Component before;
    images.add(&before);

    // The OpenGL handler is added after the image handler and takes it from the same provider.
    services.addService(ServiceDomain::ui, std::make_unique<OpenGlHandler>(services));
    juce::Component after;
    images.add(&after);

    EXPECT_FALSE(services.getService<OpenGlHandler>(ServiceDomain::ui).useOpenGl) << "until the product asks";
    EXPECT_NE(before.getCachedComponentImage(), nullptr);
    EXPECT_NE(after.getCachedComponentImage(), nullptr);
    // The ui services are cleared while both components still exist.
    services.clearDomain(ServiceDomain::ui);
}
