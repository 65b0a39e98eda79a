/*
 * Tests that the buffered image handler turns component image caching on and off for every
 * registered component, including ones added while it is already on. It also checks that the
 * handler forgets a component once it is deleted.
 */
#include "ui/services/BufferedImageHandler.h"

#include <gtest/gtest.h>

namespace
{
bool isCached(juce::Component const& component)
{
    return component.getCachedComponentImage() != nullptr;
}
} // namespace

TEST(BufferedImageHandler, RegisteredComponentsFollowTheSwitch)
{
    BufferedImageHandler handler;
    juce::Component early;
    handler.add(&early);
    EXPECT_FALSE(isCached(early));

    handler.setBuffered(true);
    EXPECT_TRUE(isCached(early));
    juce::Component late;
    handler.add(&late);
    // A component registered while buffering is on is cached at once, without another setBuffered
    // call.
    EXPECT_TRUE(isCached(late));

    handler.setBuffered(false);
    EXPECT_FALSE(isCached(early));
    EXPECT_FALSE(isCached(late));
}

TEST(BufferedImageHandler, ADeletedComponentIsForgotten)
{
    BufferedImageHandler handler;
    auto component = std::make_unique<juce::Component>();
    auto* address = component.get();
    handler.add(address);
    component.reset();

    // The handler notices the deletion by itself, so the stale address no longer counts as
    // registered.
    EXPECT_FALSE(handler.isRegistered(address));
    handler.setBuffered(true); // touches no freed component
}
