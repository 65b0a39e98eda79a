/*
 * Loads the two embedded font files into typefaces once, in the constructor, and serves them as
 * the default look-and-feel's typefaces. The choice between them rests on the bold flag alone.
 */
#include "ui/services/EmbeddedFontLookAndFeel.h"

#include "resources/EmbeddedResources.h"

namespace
{
// The one installed instance; install() returns early while it is set, and the destructor clears
// it.
EmbeddedFontLookAndFeel* installed = nullptr;

juce::Typeface::Ptr load(EmbeddedResource const& font)
{
    auto const bytes = font.bytes();
    return juce::Typeface::createSystemTypefaceFor(bytes.data(), bytes.size());
}
} // namespace

EmbeddedFontLookAndFeel::EmbeddedFontLookAndFeel()
    : regular(load(EmbeddedResources::DejaVuSans_ttf)), bold(load(EmbeddedResources::DejaVuSans_Bold_ttf))
{
}

// Deleted at shutdown before the desktop, which install() made sure exists first.
EmbeddedFontLookAndFeel::~EmbeddedFontLookAndFeel()
{
    // JUCE's default is reset only when it still points here, so a look-and-feel set later is left
    // alone.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    installed = nullptr;
}

void EmbeddedFontLookAndFeel::install()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (installed != nullptr)
        return;
    juce::Desktop::getInstance();
    installed = new EmbeddedFontLookAndFeel();
    juce::LookAndFeel::setDefaultLookAndFeel(installed);
    // Typefaces cached earlier were resolved without this look-and-feel; clearing the cache sends
    // later lookups through getTypefaceForFont.
    juce::Typeface::clearTypefaceCache();
}

juce::Typeface::Ptr EmbeddedFontLookAndFeel::getTypefaceForFont(juce::Font const& font)
{
    // Italic or underlined fonts that are not bold get the regular typeface.
    return font.isBold() ? bold : regular;
}
