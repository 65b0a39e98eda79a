#pragma once

#include "state/WavePoint.h"
#include "wave_editor/WaveEditTarget.h"

#include <functional>
#include <vector>

class PenProvider;
class WaveCurveSampler;
class WaveGridUtil;
class WaveGuiUtil;
class WavePen;
class WaveSettingsState;

// The pen: a preview rectangle whose start corner follows the pointer on the finest grid, resized by
// dragging, and the stroke that replaces the wave's points under it by the pen's shape. The rectangle
// is kept in fractions of the drawing area (x0, w along the width, y0, h down the height; w and h
// signed). The size of the last stroke is remembered for the next placement.
class WavePenController
{
public:
    static constexpr int maxPoints = 10;

    // The stroke's edges read the curve through the editor's sampler. forgetHover makes the points
    // controller let go of its hovered point before a stroke.
    WavePenController(PenProvider const& pens, WaveGuiUtil& guiUtil, WaveGridUtil& gridUtil,
                      WaveCurveSampler& sampler, WaveEditTarget editTarget, WaveSettingsState& settings,
                      std::function<void()> forgetHover = {});

    // Not resizing, the start corner moves to the grid point nearest (x, y) in the component's pixels
    // and takes the remembered size; resizing, the far corner follows (x, y).
    void updatePreview(int x, int y, bool resizing);
    // Replaces the wave's points under the rectangle by the pen's shape, as one recorded change; more
    // than ten points are refused with a status text.
    void applyPen();

    // The pen "editMode" picks.
    WavePen const& currentPen() const;

    bool shown = false;
    float x0 = 0.0f;
    float y0 = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

private:
    struct Stroke
    {
        std::vector<WavePoint> points;
        bool vertical = false;
        bool horizontal = false;
    };

    int currentPenIndex() const;
    int valueSteps() const;
    float quantisedWidth(float width) const;
    Stroke buildStroke() const;
    std::vector<WavePoint> combine(Stroke const& stroke);
    float curveValueAt(int time) const;

    PenProvider const& pens;
    WaveCurveSampler& sampler;
    WaveEditTarget const editTarget;
    WaveGuiUtil& guiUtil;
    WaveGridUtil& gridUtil;
    WaveSettingsState& settings;
    std::function<void()> forgetHover;
    int lastPen = -1;
    float rememberedWidth = 0.0f;
    float rememberedHeight = 0.0f;
};
