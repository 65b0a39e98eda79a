/*
 * Tests that the embedded font look and feel resolves Verdana, the JUCE default font and the
 * default monospaced font to the embedded DejaVu Sans faces. Text widths are checked against fonts
 * built directly from the embedded bytes.
 */
#include "ui/services/EmbeddedFontLookAndFeel.h"

#include "resources/EmbeddedResources.h"
#include "ui/services/CreateFont.h"

#include <gtest/gtest.h>

namespace
{
// Builds a font straight from a resource's bytes at the given height, with no lookup by name.
juce::Font embedded(EmbeddedResource const& resource, float height)
{
    auto const bytes = resource.bytes();
    return juce::Font(juce::Typeface::createSystemTypefaceFor(bytes.data(), bytes.size())).withHeight(height);
}
} // namespace

// The test program installs it at start, as the editor does before it builds anything.
TEST(EmbeddedFontLookAndFeel, ResolvesVerdanaAndJucesDefaultsToTheEmbeddedFaces)
{
    auto* installed = &juce::LookAndFeel::getDefaultLookAndFeel();
    EmbeddedFontLookAndFeel::install();
    // The default look and feel object stays the same one, since the test program already
    // installed it.
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), installed);

    auto const regular = createFont(2, 0).getTypefacePtr();
    EXPECT_EQ(regular->getName(), "DejaVu Sans");
    EXPECT_EQ(createFont(2, juce::Font::bold).getTypefacePtr()->getStyle(), "Bold");
    EXPECT_EQ(juce::Font(12.0f).getTypefacePtr(), regular);
    // Plain fonts and default monospaced fonts resolve to the very same typeface object as
    // Verdana.
    EXPECT_EQ(juce::Font(juce::Font::getDefaultMonospacedFontName(), 12.0f, 0).getTypefacePtr(), regular);

    auto const text = juce::String("Sidechain MIX 100 %");
    // Index 2 is 14 high and index 5 is 19, so each width is compared with the embedded face at
    // that height.
    EXPECT_FLOAT_EQ(createFont(2, 0).getStringWidthFloat(text),
                    embedded(EmbeddedResources::DejaVuSans_ttf, 14.0f).getStringWidthFloat(text));
    EXPECT_FLOAT_EQ(createFont(5, juce::Font::bold).getStringWidthFloat(text),
                    embedded(EmbeddedResources::DejaVuSans_Bold_ttf, 19.0f).getStringWidthFloat(text));
}
