#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <unordered_map>
#include <vector>

// One SVG drawing whose drawn colours are recoloured from the slots of a palette. The colour space says
// which slot a drawn colour belongs to and how a slot's colour replaces it. Recolouring always starts from
// the colours drawn in the file, so setting a slot again never compounds.
class Svg : public juce::DrawableComposite
{
public:
    class IndexedColourSpace;

    // One recolourable colour of the drawing: a plain fill or stroke colour, or one stop of a gradient.
    struct ColourTarget
    {
        juce::Colour drawnColour;
        int stopIndex = -1;     // -1: `target` is a juce::Colour, else a juce::ColourGradient
        void* target = nullptr; // points into the drawables this Svg owns
    };

    // A copy of `drawing` (its whole tree) with no palette in the one-slot joined-alpha space.
    Svg(const juce::DrawableComposite& drawing, juce::Rectangle<int> contentArea);
    ~Svg() override;

    void setColour(int slot, juce::Colour colour);
    // Another space empties the palette; the current colours stay until the next setColour.
    void setColourSpace(const IndexedColourSpace& space);
    const IndexedColourSpace& getColourSpace() const noexcept { return *colourSpace; }

    // The drawing's natural size and position, from the view box of the file.
    juce::Rectangle<int> getContentArea() const noexcept { return contentArea; }
    const std::vector<ColourTarget>& getTargets() const noexcept { return targets; }
    // Where the drawing's coordinate origin lies within this component.
    juce::Point<int> getOriginInComponent() const noexcept { return originRelativeToComponent; }

    // A new Svg with the current colours that still recolours from the colours drawn in the file.
    std::unique_ptr<juce::Drawable> createCopy() const override;

private:
    Svg(const Svg& other);

    void collectTargets(juce::Component& component);
    void buildTargetsByIndex();
    void recolour(ColourTarget& target, juce::Colour paletteColour) const;

    juce::Rectangle<int> contentArea;
    std::unordered_map<int, juce::Colour> palette;
    const IndexedColourSpace* colourSpace;
    std::vector<ColourTarget> targets;
    std::unique_ptr<std::vector<std::vector<ColourTarget*>>> targetsByIndex;

    JUCE_LEAK_DETECTOR(Svg)
};
