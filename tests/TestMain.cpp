#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "services/MemoryPreferenceStore.h"

namespace
{
// JUCE's message manager and singletons live for the whole test run; the user's own preferences
// are never touched.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>());
    }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JuceEnvironment());
    return RUN_ALL_TESTS();
}
