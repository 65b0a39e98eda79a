/*
 * Paints the editor's grid through a replaceable painter, by default paintGrid, and registers
 * itself with the grid util for its lifetime. paintGrid draws its layers from finest to broadest,
 * so coarser lines land on top. Each colour comes from the style's current variant or a built-in
 * fallback, and note-grid mode swaps the value rows for note rows.
 */
#include "wave_editor/WaveGrid.h"

#include "ui/style/Attributes.h"
#include "wave_editor/WaveGridUtil.h"

namespace Grid = Attributes::WaveGrid;

// The member function pointer becomes a callable that takes the grid as its first argument.
WaveGrid::Painter const WaveGrid::defaultPainter = &WaveGrid::paintGrid;

WaveGrid::WaveGrid(ServiceProvider& serviceProvider, WaveGridUtil& gridUtil, Painter painterToUse)
    : ConfigurableElement(serviceProvider), util(gridUtil), painter(std::move(painterToUse))
{
    setInterceptsMouseClicks(false, false);
    util.attachGrid(this);
}

WaveGrid::~WaveGrid()
{
    util.attachGrid(nullptr);
}

ConfigurableKind const& WaveGrid::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Grid::kind);
    return effective;
}

void WaveGrid::paint(juce::Graphics& g)
{
    // An empty painter leaves the grid blank.
    if (painter)
        painter(this, g);
}

void WaveGrid::setInsets(juce::BorderSize<int> newInsets)
{
    if (newInsets == insets)
        return;
    insets = newInsets;
    repaint();
}

juce::Colour WaveGrid::colourOr(ConfigurableAttribute<AttributeType::COLOUR> const& attribute,
                                juce::uint32 fallback) const
{
    // An attribute missing from the current variant, or stored with another type, gives the
    // fallback.
    auto const* stored = getVariants()[static_cast<size_t>(getVariantIndex())].find(attribute.getId());
    if (stored != nullptr)
        if (auto const* colour = stored->get<AttributeType::COLOUR>())
            return *colour;
    return juce::Colour(fallback);
}

void WaveGrid::paintGrid(juce::Graphics& g)
{
    bool const notes = util.isNoteGridMode();
    // lastRow puts a line at a full step on the inner area's last pixel row: with an inner height
    // of 101, quarter lines fall at 0, 25, 50, 75 and 100 below the top inset.
    int const h = getHeight() - insets.getTop() - insets.getBottom();
    float const lastRow = static_cast<float>(h - 1);

    g.setColour(colourOr(Grid::NARROW, 0x08FFFFFF));
    verticalLines(g, util.timeCells());
    if (!notes)
        horizontalLines(g, util.valueCells());

    g.setColour(colourOr(Grid::MEDIUM, 0x0DFFFFFF));
    verticalLines(g, util.d1 * util.d2);
    if (!notes)
        horizontalLines(g, util.v1 * util.v2);

    // The centre and fifth fallbacks are 0, a fully transparent colour, so those lines appear only
    // when the style sets them.
    auto const centre = colourOr(Grid::CENTER, 0);
    if (!notes && centre.getAlpha() != 0)
    {
        g.setColour(centre);
        horizontalLinesAt(g, lastRow * 0.5f, 1, 1, 1);
    }

    g.setColour(colourOr(Grid::WIDE_VERTICAL, 0x14FFFFFF));
    verticalLines(g, util.d1);

    if (!notes)
    {
        g.setColour(colourOr(Grid::WIDE_HORIZONTAL, 0x14FFFFFF));
        horizontalLinesAt(g, lastRow * 0.25f, 0, 4, 1);
    }

    auto const fifth = colourOr(Grid::PERFECT_FIFTH, 0);
    // Lines fall at k = 5, 17, 29 and so on, up to fifthCells; in note mode that is k 5 and 17 of
    // 24.
    int const fifthCells = notes ? 24 : util.valueCells();
    if (fifth.getAlpha() != 0 && fifthCells > 4)
    {
        g.setColour(fifth);
        horizontalLinesAt(g, lastRow / static_cast<float>(fifthCells), 5, fifthCells, 12);
    }

    if (notes)
    {
        g.setColour(colourOr(Grid::NOTE_LINES, 0x2BFFFFFF));
        horizontalLines(g, 24);
        // Eighth lines, k 0 to 8, are drawn over the 24 note rows.
        horizontalLinesAt(g, lastRow * 0.125f, 0, 8, 1);
    }
}

void WaveGrid::verticalLines(juce::Graphics& g, int count) const
{
    int const h = getHeight() - insets.getTop() - insets.getBottom();
    int const span = h - insets.getTop();
    if (span <= 0 || count <= 0)
        return;
    // Draws count + 1 lines from the left inset to the right one: an inner width of 400 and a
    // count of 8 give x offsets 0, 50, ..., 400, each truncated to whole pixels.
    float const step =
        static_cast<float>(getWidth() - insets.getLeft() - insets.getRight()) / static_cast<float>(count);
    float x = static_cast<float>(insets.getLeft());
    for (int i = 0; i <= count; ++i, x += step)
        g.fillRect(static_cast<int>(x), insets.getTop(), 1, span);
}

void WaveGrid::horizontalLines(juce::Graphics& g, int count) const
{
    if (count <= 0)
        return;
    int const h = getHeight() - insets.getTop() - insets.getBottom();
    // Draws count + 1 rows, including the top and last rows.
    horizontalLinesAt(g, static_cast<float>(h - 1) / static_cast<float>(count), 0, count, 1);
}

// Lines at top + k·step for k = first, first + stride, ... up to last.
void WaveGrid::horizontalLinesAt(juce::Graphics& g, float step, int first, int last, int stride) const
{
    // The lines are one pixel wider than the inner area.
    int const width = (getWidth() - insets.getRight() + 1) - insets.getLeft();
    if (width <= 0)
        return;
    // y advances in floats and is truncated only when each line is filled, so fractional steps do
    // not drop a pixel per row.
    float y = static_cast<float>(insets.getTop()) + step * static_cast<float>(first);
    for (int k = first; k <= last; k += stride, y += step * static_cast<float>(stride))
        g.fillRect(insets.getLeft(), static_cast<int>(y), width, 1);
}
