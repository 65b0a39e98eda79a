/*
 * Checks the three ways a label text gets its content, from fixed text, a formatter or the value's
 * own text, and what each returns without a value.
 */
#include "ui/elements/LabelText.h"

#include "audio/ProductInstance.h"

#include <gtest/gtest.h>

TEST(LabelText, ShowsTheFixedTextTheFormattedValueOrTheValuesOwnText)
{
    ProductInstance instance;
    auto& loopLength = instance.uiDocument().loopLength;
    // On the loop length, index 2 has the normalised value 2/3.
    loopLength.setIndex(2, {});

    LabelText const fixed("MIX");
    LabelText const normalised(
        std::function<juce::String(float)>([](float v) { return juce::String(v, 3); }));
    LabelText const indexed(
        std::function<juce::String(int)>([](int i) { return "step " + juce::String(i); }));
    // An empty float function means the label takes the value's own text.
    LabelText const ownText{std::function<juce::String(float)>()};

    EXPECT_EQ(fixed.getText(&loopLength), "MIX");
    EXPECT_EQ(fixed.getText(nullptr), "MIX");
    EXPECT_EQ(normalised.getText(&loopLength), "0.667");
    EXPECT_EQ(indexed.getText(&loopLength), "step 2");
    EXPECT_EQ(ownText.getSource(), LabelText::Source::VALUE_TEXT);
    EXPECT_EQ(ownText.getText(&loopLength), loopLength.getValueText());
    EXPECT_TRUE(ownText.getText(&loopLength).isNotEmpty());
    // Without a value only the fixed text shows; every other source gives an empty string.
    for (auto const* text : {&normalised, &indexed, &ownText})
        EXPECT_EQ(text->getText(nullptr), "");
}
