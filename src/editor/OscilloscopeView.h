#pragma once

#include "ui/base/Configurable.h"
#include "ui/base/ConfigurableElement.h"
#include "ui/services/TimerSlave.h"

#include <memory>
#include <vector>

class OscilloscopeBuffer;
class StyleWrapper;

// Behind the wave display: the recent input, output and sidechain of the plugin as bands of minimum and
// maximum per pixel column, read from the pictures the audio side writes. The view only copies and
// draws; it repaints from the instance timer and takes no mouse input.
class OscilloscopeView : public ConfigurableElement, public TimerSlave
{
public:
    // One picture drawn in its own colour.
    class Layer : public Configurable
    {
    public:
        Layer(ServiceProvider const& services, OscilloscopeBuffer& buffer, StyleWrapper const& style);

        ConfigurableKind const& kind() const override;

        OscilloscopeBuffer& buffer;
        bool enabled = true;
    };

    struct Column
    {
        float min = 0.0f;
        float max = 0.0f;
    };

    explicit OscilloscopeView(ServiceProvider& serviceProvider);

    // Layers draw in the order they were added, later ones on top.
    void addLayer(std::unique_ptr<Layer> layer);
    std::vector<std::unique_ptr<Layer>> const& getLayers() const { return layers; }

    void paint(juce::Graphics& g) override;
    ConfigurableKind const& kind() const override;
    void tick() override;

    // The layer colour as the combined view draws it: its alpha times 0.625.
    static juce::Colour combinedColour(juce::Colour colour);
    // The buffer entry a pixel column shows: the view's columns 0..width spread over all the entries.
    static int entryOfColumn(int column, int width, int entries);

    bool isDrawing() const { return drawing; }

private:
    void paintLayer(juce::Graphics& g, Layer const& layer);
    void copyColumns(OscilloscopeBuffer const& buffer, int channel, std::vector<Column>& columns) const;
    void drawChannel(juce::Graphics& g, Layer const& layer, std::vector<Column> const& columns, float centre,
                     float amplitude) const;

    std::vector<std::unique_ptr<Layer>> layers;
    bool drawing = false;
    float const gain = 1.0f;
    // Working copies that keep their storage between paints.
    std::vector<Column> leftColumns;
    std::vector<Column> rightColumns;
};
