#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's default look-and-feel: JUCE's own look, but every font, "Verdana" (the toolkit's typeface,
// absent on Linux) and JUCE's default names alike, resolves to the embedded DejaVu Sans, bold for bold
// fonts. So texts measure the same on every machine and no system font is ever used.
class EmbeddedFontLookAndFeel : public juce::LookAndFeel_V4, private juce::DeletedAtShutdown
{
public:
    // Makes the process's one instance the default look-and-feel and forgets typefaces resolved before;
    // does nothing when it is installed already. Message thread, JUCE's GUI initialised.
    static void install();

    juce::Typeface::Ptr getTypefaceForFont(juce::Font const& font) override;

private:
    EmbeddedFontLookAndFeel();
    ~EmbeddedFontLookAndFeel() override;

    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr bold;
};
