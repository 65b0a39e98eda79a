/*
 * Tests the default value, cloning and adapter listener handles of a simple state model with a
 * default, using a minimal bool state whose adapter methods are fixed stubs.
 */
#include "state/SimpleStateModelWithDefault.h"

#include <gtest/gtest.h>

namespace
{
// Empty converter type; the state only holds a shared pointer to it.
struct NoConverter
{
};

// The least adapter a state with a default needs; its value operations are not under test here.
class FlagState final : public SimpleStateModelWithDefault<bool, NoConverter>
{
public:
    // The default is true, held apart from the current value that tests set to false.
    FlagState() : SimpleStateModelWithDefault(true, std::make_shared<NoConverter const>()) {}

    bool isContinuous() const override { return false; }
    int getNumValues() const override { return 2; }
    float getDefaultNormalisedValue() const override { return 1.0f; }
    float getNormalisedValue() const override { return getValue() ? 1.0f : 0.0f; }
    void setNormalisedValue(float, StateUpdateContext const&) override {}
    juce::String getTextForNormalisedValue(float) const override { return {}; }
    int getDefaultIndex() const override { return 1; }
    int getIndex() const override { return getValue() ? 1 : 0; }
    void setIndex(int, StateUpdateContext const&) override {}
    int getNextIndex() const override { return 0; }
    int getPreviousIndex() const override { return 0; }
    juce::String getTextForIndex(int) const override { return {}; }
    void beginChangeGesture() override {}
    void endChangeGesture() override {}
    juce::String getValueText() const override { return {}; }
};
} // namespace

TEST(SimpleStateModelWithDefault, KeepsItsDefaultAndClonesAsAPlainModel)
{
    FlagState state;
    state.getModifier().setValue(false, StateUpdateContext{});

    // The clone must be a plain SimpleStateModel<bool> holding the current false, not a FlagState.
    auto clone = state.clone();

    EXPECT_TRUE(state.getDefaultValue());
    EXPECT_EQ(&state.getStateModel(), &state.getSimpleStateModel());
    EXPECT_EQ(typeid(*clone), typeid(SimpleStateModel<bool>));
    EXPECT_FALSE(static_cast<SimpleStateModel<bool>&>(*clone).getValue());
}

TEST(SimpleStateModelWithDefault, ValueAdapterListenerFollowsTheStateUntilItsHandleIsDeleted)
{
    for (auto const callNow : {false, true})
    {
        FlagState state;
        state.setDefaultContext(StateUpdateContext{StateUpdateContext::userTree});
        std::vector<std::pair<int, std::uint32_t>> calls;

        // With callNow, the callback also runs once at creation, giving index 1 and context bits 3
        // from the userTree default.
        auto handle =
            state.createValueAdapterListener(callNow, [&](ValueAdapter& adapter, StateUpdateContext context)
                                             { calls.emplace_back(adapter.getIndex(), context.getBits()); });
        // 0x100 is reported as 0x103, because a zero reason takes the default.
        state.getModifier().setValue(false, StateUpdateContext{0x100});
        // Deleting the handle stops the callbacks, so the later set to true is not seen.
        handle.reset();
        state.getModifier().setValue(true, StateUpdateContext{1});

        auto expected = std::vector<std::pair<int, std::uint32_t>>{{0, 0x103}};
        if (callNow)
            expected.insert(expected.begin(), {1, 3});
        EXPECT_EQ(calls, expected);
    }
}

TEST(SimpleStateModelWithDefault, AdapterListenerHandleOutlivesTheState)
{
    auto state = std::make_unique<FlagState>();
    int calls = 0;
    // The handle is reset only after the state is destroyed; the test expects this to be harmless
    // and the one change made before it to be counted.
    auto handle = state->createAdapterListener(false, [&](ValueAdapter&) { ++calls; });

    state->getModifier().setValue(false, StateUpdateContext{});
    state.reset();
    handle.reset();

    EXPECT_EQ(calls, 1);
}
