#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <utility>

// Keeps JUCE's message manager and singletons alive for the whole test run; the test programs' mains.
class JuceTestEnvironment : public ::testing::Environment
{
public:
    // Runs every test of the program; `afterStart` runs once JUCE is up.
    static int run(int argc, char** argv, std::function<void()> afterStart = {})
    {
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::AddGlobalTestEnvironment(new JuceTestEnvironment(std::move(afterStart)));
        return RUN_ALL_TESTS();
    }

    void SetUp() override
    {
        juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        if (afterStart)
            afterStart();
    }

    void TearDown() override { juce.reset(); }

private:
    explicit JuceTestEnvironment(std::function<void()> onStart) : afterStart(std::move(onStart)) {}

    std::function<void()> afterStart;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};
