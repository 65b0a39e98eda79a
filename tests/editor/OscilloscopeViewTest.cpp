/*
 * Tests how OscilloscopeView paints buffered envelopes and when it asks for repaints. The fixture
 * registers ProductStyles, and viewOf builds a fresh view with one styled layer reading an
 * OscilloscopeBuffer, sizes it 163 px high and ticks it once. Painting goes through
 * PaintedImage::of, and the tests read alpha per pixel column: the span of painted rows, or the
 * alpha at one pixel. They cover colour blending, silence and reset pictures, clipping at scales 1
 * and 2, mono against stereo, the mapping of columns to entries, repaint counting, and painting
 * while another thread writes the buffers.
 */
#include "editor/OscilloscopeView.h"

#include "audio/OscilloscopeBuffer.h"
#include "editor/ProductStyles.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
using Layer = Defs::OscilloscopeLayer;

// The product's view in the size the editor gives it: 381 x 163, centre line at 81.5, amplitude 80.5.
class OscilloscopeViewTest : public ::testing::Test
{
protected:
    // The sheet is registered before any view exists, because every StyleWrapper built in these
    // tests points into ProductStyles.
    OscilloscopeViewTest() { domain.registerSheet(std::make_unique<ProductStyles>()); }

    // Each call destroys the previous view, so a returned reference is valid only until the next
    // call.
    OscilloscopeView& viewOf(Layer layer, OscilloscopeBuffer& buffer, int width = 381)
    {
        view = std::make_unique<OscilloscopeView>(domain.services());
        view->setStyle(StyleWrapper(&ProductStyles::oscilloscope));
        view->addLayer(std::make_unique<OscilloscopeView::Layer>(
            domain.services(), buffer,
            StyleWrapper(&ProductStyles::oscilloscopeLayer, std::tuple<Layer>{layer})));
        view->setSize(width, 163);
        // One tick takes the picture. The repaint test shows that nothing is painted before the
        // first tick.
        view->timerCallback();
        return *view;
    }

    static void fill(OscilloscopeBuffer& buffer, float min, float max)
    {
        // Every column of every channel gets the same envelope.
        for (int channel = 0; channel < OscilloscopeBuffer::numChannels; ++channel)
            for (int i = 0; i < buffer.columnCount; ++i)
                buffer.write(channel, i, min, max);
    }

    // The rows of the column that hold any paint.
    static juce::Range<int> paintedRows(juce::Image const& image, int column)
    {
        // The range grows to cover every painted row, gaps included, and stays empty when nothing
        // in the column has alpha.
        juce::Range<int> rows;
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt(column, y).getAlpha() > 0)
                rows = rows.isEmpty() ? juce::Range<int>(y, y + 1)
                                      : rows.getUnionWith(juce::Range<int>(y, y + 1));
        return rows;
    }

    static int alphaAt(juce::Image const& image, int x, int y) { return image.getPixelAt(x, y).getAlpha(); }

    UiDomainInstance domain;
    std::unique_ptr<OscilloscopeView> view;
};

// Counts the repaints a component asks for.
struct RepaintCounter : juce::CachedComponentImage
{
    void paint(juce::Graphics&) override {}
    // A full invalidation counts as one repaint, the same as a partial one.
    bool invalidateAll() override { return invalidate({}); }
    bool invalidate(juce::Rectangle<int> const&) override
    {
        ++repaints;
        return true;
    }
    void releaseResources() override {}

    int repaints = 0;
};
} // namespace

TEST_F(OscilloscopeViewTest, LayersDrawTheirColourWithFiveEighthsOfItsAlpha)
{
    // Five eighths of the alpha, rounded: 0xCC = 204 gives 127.5, which becomes 0x80, and 0x66 =
    // 102 gives 63.75, which becomes 0x40. RGB is unchanged.
    EXPECT_EQ(OscilloscopeView::combinedColour(juce::Colour(0xCC282828u)), juce::Colour(0x80282828u));
    EXPECT_EQ(OscilloscopeView::combinedColour(juce::Colour(0xCCBAB5BAu)), juce::Colour(0x80BAB5BAu));
    EXPECT_EQ(OscilloscopeView::combinedColour(juce::Colour(0x66FFE12Eu)), juce::Colour(0x40FFE12Eu));
}

TEST_F(OscilloscopeViewTest, SilenceAndResetShowALineForInputAndOutputAndNothingForTheSidechain)
{
    struct Case
    {
        char const* name;
        Layer layer;
        bool reset;
        juce::Range<int> rows; // empty: nothing painted
        int alpha;             // the line's, at column 190
    };
    // A silent stereo picture is two overlapping lines; the reset picture is one, half a pixel lower.
    for (auto const& c : {Case{"input, silent", Layer::Input, false, {81, 82}, 0xC0},
                          Case{"output, silent", Layer::Output, false, {81, 82}, 0xC0},
                          Case{"sidechain, silent", Layer::Sidechain, false, {}, 0},
                          Case{"input, reset", Layer::Input, true, {82, 83}, 0x80},
                          Case{"output, reset", Layer::Output, true, {82, 83}, 0x80},
                          Case{"sidechain, reset", Layer::Sidechain, true, {}, 0}})
    {
        SCOPED_TRACE(c.name);
        OscilloscopeBuffer buffer;
        fill(buffer, 0.0f, 0.0f);
        // The reset is requested before the first tick, so that tick draws the reset picture
        // instead of the buffer contents.
        if (c.reset)
            buffer.requestReset();
        auto const image = PaintedImage::of(viewOf(c.layer, buffer));
        // The first, middle and last columns must all agree.
        for (int column : {0, 190, 380})
            EXPECT_EQ(paintedRows(image, column), c.rows) << "column " << column;
        if (!c.rows.isEmpty())
        {
            // The tolerance of 2 allows for rounding when the layers are blended.
            EXPECT_NEAR(alphaAt(image, 190, c.rows.getStart()), c.alpha, 2);
        }
    }
}

TEST_F(OscilloscopeViewTest, AFullScaleColumnFillsTheBandAndIsClippedToIt)
{
    OscilloscopeBuffer buffer;
    fill(buffer, -0.25f, 0.25f);
    // Only column 200 is full scale, in both channels. Every other column holds ±0.25.
    for (int channel = 0; channel < 2; ++channel)
        buffer.write(channel, 200, -1.0f, 1.0f);
    for (int scale : {1, 2})
    {
        SCOPED_TRACE(scale);
        // At scale 2 the image is twice as large, so column 200 becomes pixel column 400.
        auto const image = PaintedImage::of(viewOf(Layer::Output, buffer), static_cast<float>(scale));
        auto const rowsOf = [scale](float top, float bottom)
        {
            // Logical positions become device rows by taking the floor of the top and the ceiling
            // of the bottom: 162.5 at scale 1 gives row 163, and at scale 2 gives 325.
            return juce::Range<int>(static_cast<int>(std::floor(top * static_cast<float>(scale))),
                                    static_cast<int>(std::ceil(bottom * static_cast<float>(scale))));
        };
        // From yc - A - 0.5 = 0.5 to yc + A + 0.5 = 162.5, clipped to the band that starts at row 1.
        EXPECT_EQ(paintedRows(image, 200 * scale), rowsOf(1.0f, 162.5f));
        // A quarter of the amplitude plus half a pixel.
        EXPECT_EQ(paintedRows(image, 100 * scale), rowsOf(81.5f - 20.125f - 0.5f, 81.5f + 20.125f + 0.5f));
    }
}

TEST_F(OscilloscopeViewTest, AMonoPictureDrawsOneEnvelope)
{
    OscilloscopeBuffer mono(1);
    OscilloscopeBuffer stereo;
    fill(mono, -0.5f, 0.5f);
    fill(stereo, -0.5f, 0.5f);
    // One channel draws one envelope at about 0x80 at row 81, inside the ±0.5 band. Two channels
    // overlap to about 0xC0.
    EXPECT_NEAR(alphaAt(PaintedImage::of(viewOf(Layer::Input, mono)), 190, 81), 0x80, 2);
    EXPECT_NEAR(alphaAt(PaintedImage::of(viewOf(Layer::Input, stereo)), 190, 81), 0xC0, 2);
}

TEST_F(OscilloscopeViewTest, AnotherWidthSpreadsItsColumnsOverTheEntriesWithoutAReset)
{
    struct Case
    {
        int column;
        int width;
        int entry;
    };
    // Columns at or beyond the width land on the last entry, 381. Column 100 of 200 lands on entry
    // 191, and a width of 0 gives entry 0.
    for (auto const& c : {Case{0, 381, 0}, Case{190, 381, 190}, Case{381, 381, 381}, Case{100, 200, 191},
                          Case{200, 200, 381}, Case{600, 600, 381}, Case{1, 600, 1}, Case{5, 0, 0}})
        EXPECT_EQ(OscilloscopeView::entryOfColumn(c.column, c.width, 382), c.entry)
            << c.column << " of " << c.width;

    OscilloscopeBuffer buffer;
    fill(buffer, 0.0f, 0.0f);
    for (int channel = 0; channel < 2; ++channel)
        buffer.write(channel, 191, -1.0f, 1.0f);
    auto const image = PaintedImage::of(viewOf(Layer::Input, buffer, 200));
    // Painting at a different width must not request a reset of the buffer.
    EXPECT_FALSE(buffer.isResetRequested());
    EXPECT_EQ(paintedRows(image, 100), juce::Range<int>(1, 163));
    // Column 100 maps to entry 191 and fills rows 1 to 162. Column 50 maps to a silent entry and
    // shows only the centre line at row 81.
    EXPECT_EQ(paintedRows(image, 50), juce::Range<int>(81, 82));
}

TEST_F(OscilloscopeViewTest, RepaintsOnEveryTickFromTheFirstAndOnceMoreWhenNoLayerIsLeft)
{
    OscilloscopeBuffer buffer;
    fill(buffer, -0.5f, 0.5f);
    view = std::make_unique<OscilloscopeView>(domain.services());
    view->addLayer(std::make_unique<OscilloscopeView::Layer>(
        domain.services(), buffer,
        StyleWrapper(&ProductStyles::oscilloscopeLayer, std::tuple<Layer>{Layer::Input})));
    view->setBounds(0, 0, 381, 163);
    view->setVisible(true);
    EXPECT_TRUE(paintedRows(PaintedImage::of(*view), 190).isEmpty()) << "nothing before the first tick";

    auto* counter = new RepaintCounter;
    // The component takes ownership of the counter and deletes it, so the raw pointer is used only
    // while the view lives.
    view->setCachedComponentImage(counter);
    // Counting starts at zero after attaching, whatever repaints the attachment itself caused.
    counter->repaints = 0;
    for (int tick = 1; tick <= 3; ++tick)
    {
        view->timerCallback();
        EXPECT_EQ(counter->repaints, tick);
    }
    // With the only layer disabled, two ticks add just one repaint, four in all, and the view then
    // stops drawing.
    view->getLayers().front()->enabled = false;
    view->timerCallback();
    view->timerCallback();
    EXPECT_EQ(counter->repaints, 4);
    EXPECT_FALSE(view->isDrawing());
}

// Shown race-free by design: every field of the picture is atomic. Run under ThreadSanitizer it reports
// nothing; without it, the paint never reads outside the picture however the writer moves.
TEST_F(OscilloscopeViewTest, PaintsWhileTheAudioSideWritesThePicture)
{
    // Buffers are indexed by the layer's value, so Input, Output and Sidechain must map to 0
    // through 2.
    std::array<OscilloscopeBuffer, 3> buffers;
    view = std::make_unique<OscilloscopeView>(domain.services());
    for (auto layer : {Layer::Input, Layer::Output, Layer::Sidechain})
        view->addLayer(std::make_unique<OscilloscopeView::Layer>(
            domain.services(), buffers[static_cast<size_t>(layer)],
            StyleWrapper(&ProductStyles::oscilloscopeLayer, std::tuple<Layer>{layer})));
    view->setSize(381, 163);
    view->timerCallback();

    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            // Every round, each buffer clears itself on a pending reset, gets a new level from 0
            // to 0.99 in all columns, and is published at a position that moves each round. Every
            // seventh round also asks for a reset, so the painter meets resets, moving positions
            // and changing levels.
            for (int round = 0; !done.load(); ++round)
                for (auto& buffer : buffers)
                {
                    if (buffer.takeResetRequest())
                        buffer.clear();
                    auto const level = static_cast<float>(round % 100) / 100.0f;
                    for (int i = 0; i < buffer.columnCount; ++i)
                        for (int channel = 0; channel < 2; ++channel)
                            buffer.write(channel, i, -level, level);
                    buffer.publish(round % buffer.columnCount, 0.5f);
                    if (round % 7 == 0)
                        buffer.requestReset();
                }
        });
    // Fifty paints run while the writer keeps going.
    for (int paint = 0; paint < 50; ++paint)
        PaintedImage::of(*view);
    // The writer must stop and be joined before the buffers and the view are destroyed, since it
    // keeps writing to the buffers the view reads.
    done = true;
    writer.join();
    // The test passes simply by finishing without a crash.
    SUCCEED();
}
