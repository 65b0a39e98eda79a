/*
 * Wraps a copied drawable tree and records, once, every plain fill, plain stroke colour and
 * gradient stop in it together with its drawn colour. setColour writes palette colours straight
 * into those recorded places. The colour space decides which targets a slot reaches and what final
 * colour each one gets. With more than one slot, a per-slot index of targets is built on first use
 * and dropped when the space changes.
 */
#include "ui/elements/Svg.h"

#include "ui/elements/SvgIndexedColourSpace.h"

namespace
{
// JUCE hands out a shape's fills as const references only; the shapes are ours, so writing through
// them is sound, and it saves a FillType copy per recoloured colour.
juce::Colour* colourOf(const juce::FillType& fill)
{
    return const_cast<juce::Colour*>(&fill.colour);
}
} // namespace

Svg::Svg(const juce::DrawableComposite& drawing, juce::Rectangle<int> area)
    : juce::DrawableComposite(drawing), contentArea(area),
      colourSpace(&IndexedColourSpace::SINGLE_JOIN_ALPHA())
{
    collectTargets(*this);
}

Svg::Svg(const Svg& other)
    : juce::DrawableComposite(other), contentArea(other.contentArea), palette(other.palette),
      colourSpace(other.colourSpace)
{
    // Collecting again in the copied tree yields pointers into the copy in the same order. The
    // copy's colours are the current ones, though, so the drawn colours are taken from the
    // source's targets by position.
    collectTargets(*this);
    jassert(targets.size() == other.targets.size());
    for (size_t i = 0; i < std::min(targets.size(), other.targets.size()); ++i)
        targets[i].drawnColour = other.targets[i].drawnColour;
}

Svg::~Svg() = default;

std::unique_ptr<juce::Drawable> Svg::createCopy() const
{
    return std::unique_ptr<juce::Drawable>(new Svg(*this));
}

void Svg::collectTargets(juce::Component& component)
{
    // Only shapes carry fills; other drawables are just walked through.
    if (auto* shape = dynamic_cast<juce::DrawableShape*>(&component))
    {
        const auto& fill = shape->getFill();
        if (auto* gradient = fill.gradient.get())
        {
            for (int stop = 0; stop < gradient->getNumColours(); ++stop)
                targets.push_back({gradient->getColour(stop), stop, gradient});
        }
        else if (fill.isColour())
        {
            targets.push_back({fill.colour, -1, colourOf(fill)});
        }

        const auto& stroke = shape->getStrokeFill();
        if (stroke.isColour())
            targets.push_back({stroke.colour, -1, colourOf(stroke)});
    }

    // Only drawable children belong to the drawing's tree.
    for (auto* child : component.getChildren())
        if (dynamic_cast<juce::Drawable*>(child) != nullptr)
            collectTargets(*child);
}

void Svg::setColour(int slot, juce::Colour colour)
{
    palette[slot] = colour;

    // With one slot or none, every target is recoloured; with none, the space gives back the drawn
    // colour.
    if (colourSpace->paletteSize() <= 1)
    {
        for (auto& target : targets)
            recolour(target, colour);
        return;
    }

    // The slot comes from style data: one the space does not have recolours nothing.
    if (slot < 0 || slot >= colourSpace->paletteSize())
        return;
    // Reached only when the space has several slots.
    if (targetsByIndex == nullptr)
        buildTargetsByIndex();
    for (auto* target : (*targetsByIndex)[static_cast<size_t>(slot)])
        recolour(*target, colour);
}

void Svg::setColourSpace(const IndexedColourSpace& space)
{
    // The same space, by address, keeps both the index and the palette.
    if (&space == colourSpace)
        return;
    colourSpace = &space;
    targetsByIndex.reset();
    palette.clear();
}

void Svg::buildTargetsByIndex()
{
    targetsByIndex = std::make_unique<std::vector<std::vector<ColourTarget*>>>(
        static_cast<size_t>(colourSpace->paletteSize()));
    for (auto& target : targets)
        (*targetsByIndex)[static_cast<size_t>(colourSpace->indexOf(target.drawnColour))].push_back(&target);
}

void Svg::recolour(ColourTarget& target, juce::Colour paletteColour) const
{
    // Computed from the drawn colour, not the current one.
    const auto colour = colourSpace->finalColour(target.drawnColour, paletteColour);
    if (target.stopIndex < 0)
    {
        *static_cast<juce::Colour*>(target.target) = colour;
        return;
    }
    auto& gradient = *static_cast<juce::ColourGradient*>(target.target);
    // A stop beyond the gradient's current stops is left alone.
    if (target.stopIndex < gradient.getNumColours())
        gradient.setColour(target.stopIndex, colour);
}
