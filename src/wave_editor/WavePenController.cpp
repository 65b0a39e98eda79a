/*
 * Drives the pen tool. updatePreview moves or resizes a preview rectangle snapped to the grid, in
 * fractions of the drawing area. applyPen turns the current pen's control points into wave points
 * inside that rectangle and splices them into the wave. Splicing keeps the points outside the
 * rectangle and adds hard edge points where the existing curve meets the stroke. The whole wave is
 * then rebuilt in one pass. Each applied stroke's size is remembered for the next placement, and a
 * pen other than the last applied one gives zero memories a default size.
 */
#include "wave_editor/WavePenController.h"

#include "audio/WaveSpline.h"
#include "document/WaveSettingsState.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/StringEvent.h"
#include "state/WaveStateModel.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveCurveSampler.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr EventId penStatusEvent = 1;
// The number of value steps the preview's y snaps to when the note grid is shown and not ignored.
constexpr int noteValueSteps = 24;

// The nearest integer, halves away from zero.
float nearest(float a)
{
    // Adding just under one half, with a's sign, before truncating rounds halves away from zero:
    // 2.5 becomes 3, -2.5 becomes -3, and 2.4999 stays 2.
    return std::trunc(a + std::copysign(0.49999997f, a));
}

float sign(float a)
{
    return a > 0.0f ? 1.0f : a < 0.0f ? -1.0f : 0.0f;
}

int timeOf(float fraction)
{
    // Fractions past 1 are held at the period; negative fractions are not clamped.
    return std::min(static_cast<int>(fraction * WaveSpline::period), WaveSpline::period);
}

float valueOf(float fraction)
{
    // Fraction 0 at the top maps to 1, 0.5 to 0 and 1 to -1.
    return 1.0f - 2.0f * fraction;
}

bool nearlyEqual(float a, float b)
{
    return std::abs(a - b) < 0.01f;
}
} // namespace

WavePenController::WavePenController(PenProvider const& penProvider, WaveGuiUtil& gui, WaveGridUtil& grid,
                                     WaveCurveSampler& curveSampler, WaveEditTarget target,
                                     WaveSettingsState& waveSettings, std::function<void()> forgetHovered)
    : pens(penProvider), sampler(curveSampler), editTarget(target), guiUtil(gui), gridUtil(grid),
      settings(waveSettings), forgetHover(std::move(forgetHovered))
{
}

int WavePenController::currentPenIndex() const
{
    return pens.indexFor(settings.editMode.getValue());
}

WavePen const& WavePenController::currentPen() const
{
    return pens.penFor(settings.editMode.getValue());
}

int WavePenController::valueSteps() const
{
    // With the note grid shown and not ignored, y snaps to 24 steps down the area's height;
    // otherwise to the grid's value cells.
    return settings.showNoteGrid.getValue() && !gridUtil.ignoreNoteGrid ? noteValueSteps
                                                                        : gridUtil.valueCells();
}

float WavePenController::quantisedWidth(float width) const
{
    auto const cells = static_cast<float>(gridUtil.timeCells());
    // Example with 64 time cells: width -0.1 becomes -nearest(6.4)/64 = -6/64; widths beyond a
    // whole cycle are held at ±1.
    return sign(width) * std::clamp(nearest(std::abs(width) * cells) / cells, 0.0f, 1.0f);
}

void WavePenController::updatePreview(int x, int y, bool resizing)
{
    auto const area = guiUtil.getDrawingArea();
    // An empty area would make the fractions below divide by zero.
    if (area.isEmpty())
        return;
    auto const cells = static_cast<float>(gridUtil.timeCells());
    auto const steps = static_cast<float>(valueSteps());
    float const fx = static_cast<float>(x - area.getX()) / static_cast<float>(area.getWidth());
    float const fy = static_cast<float>(y - area.getY()) / static_cast<float>(area.getHeight());
    float const xq = std::clamp(nearest(fx * cells) / cells, 0.0f, 1.0f);
    float const yq = nearest(fy * steps) / steps;
    // Quantising again keeps the remembered width on the grid when the triplet setting changed
    // since the last stroke.
    rememberedWidth = quantisedWidth(rememberedWidth);

    float nx = x0, ny = y0, nw = 0.0f, nh = 0.0f;
    if (resizing)
    {
        // Resizing keeps the start corner, and the width turns negative when the pointer is left
        // of it. The height is clamped so the far corner stays within 0..1.
        nw = xq - x0;
        nh = std::clamp(yq - y0, -y0, 1.0f - y0);
    }
    else
    {
        nx = xq;
        ny = std::clamp(yq, 0.0f, 1.0f);
        bool const newPen = currentPenIndex() != lastPen;
        // A new pen with nothing remembered defaults to d3 cells wide (4/64 on the plain grid) and
        // a quarter of the height upward, as h is negative.
        nw = newPen && rememberedWidth == 0.0f ? static_cast<float>(gridUtil.d3) / cells : rememberedWidth;
        nh = newPen && rememberedHeight == 0.0f ? -0.25f : rememberedHeight;
        // Clamped so the rectangle stays within 0..1 on either side of the start corner.
        nw = std::clamp(nw, -nx, 1.0f - nx);
        nh = std::clamp(nh, -ny, 1.0f - ny);
    }
    if (nw == 0.0f && !currentPen().allowsZeroWidth())
        nw = nx == 1.0f ? -1.0f / cells : 1.0f / cells;

    // Unchanged previews cause no repaint.
    if (nx == x0 && ny == y0 && nw == w && nh == h)
        return;
    x0 = nx;
    y0 = ny;
    w = nw;
    h = nh;
    guiUtil.component.repaint();
}

// The pen's shape in the rectangle, in ascending time.
WavePenController::Stroke WavePenController::buildStroke() const
{
    auto const& controls = currentPen().getControlPoints();
    // The start corner is always a hard point. Inner control points come only with both width and
    // height, and the end point with any size, so a zero-size rectangle gives one point. The end's
    // value uses the last control point's v.
    std::vector<WavePoint> shape{{timeOf(x0), valueOf(y0), WavePoint::hard}};
    if (w != 0.0f && h != 0.0f)
        for (size_t i = 1; i + 1 < controls.size(); ++i)
            shape.push_back(
                {timeOf(controls[i].u * w + x0), valueOf(controls[i].v * h + y0), controls[i].factor});
    if (w != 0.0f || h != 0.0f)
        shape.push_back({timeOf(x0 + w), valueOf(controls.back().v * h + y0), WavePoint::hard});
    if (w < 0.0f)
        std::reverse(shape.begin(), shape.end());
    Stroke stroke;
    // Two points without width form a jump at a single time; two points with width but no height
    // form a flat line.
    stroke.vertical = shape.size() == 2 && w == 0.0f;
    stroke.horizontal = shape.size() == 2 && h == 0.0f && w != 0.0f;
    stroke.points = std::move(shape);
    return stroke;
}

float WavePenController::curveValueAt(int time) const
{
    // Wraps the time to the period, so an end at the cycle's far edge reads the curve at time 0.
    return sampler.valueAt(time % WaveSpline::period);
}

// The wave's points left of the stroke with their edge point, the stroke, the right edge point and
// the points right of it.
std::vector<WavePoint> WavePenController::combine(Stroke const& stroke)
{
    auto const& shape = stroke.points;
    auto const& a = shape.front();
    auto const& b = shape.back();
    bool const single = shape.size() == 1;
    auto const& points = editTarget.model.getData()->points;
    // curveValueAt reads the sampler, so it is filled before the edges are computed.
    sampler.fill();

    std::vector<WavePoint> left;
    bool stopped = false;
    // At the start time, soft points are kept up to the first non-soft one. That point is replaced
    // by a hard point with its value, unless the value matches the stroke or the stroke is
    // vertical.
    for (auto const& point : points)
    {
        if (point->x < a.x)
            left.push_back(*point);
        else if (point->x == a.x && !stopped)
        {
            if (point->factor == WavePoint::soft)
                left.push_back(*point);
            else
            {
                if (!nearlyEqual(point->y, a.y) && !stroke.vertical)
                    left.push_back({a.x, point->y, WavePoint::hard});
                stopped = true;
            }
        }
    }
    // With no point at the start time, a hard point at the curve's value there makes the wave left
    // of the stroke end where the curve was; a single-point or vertical stroke skips this.
    if (!stopped && !single && !stroke.vertical)
        if (auto const v = curveValueAt(a.x); !nearlyEqual(v, a.y))
            left.push_back({a.x, v, WavePoint::hard});

    std::vector<WavePoint> right;
    for (auto const& point : points)
        if (point->x > b.x)
            right.push_back(*point);
    if (!single && !stroke.vertical)
    {
        stopped = false;
        // Scanning from the back meets the last point at the end time first; inserting at the
        // front keeps right in ascending time.
        for (auto it = points.rbegin(); it != points.rend() && !stopped; ++it)
        {
            auto const& point = **it;
            if (point.x != b.x)
                continue;
            if (point.factor == WavePoint::soft)
                right.insert(right.begin(), point);
            else
            {
                if (!nearlyEqual(point.y, b.y))
                    right.insert(right.begin(), {b.x, point.y, WavePoint::hard});
                stopped = true;
            }
        }
        if (!stopped)
            if (auto const v = curveValueAt(b.x); !nearlyEqual(v, b.y))
                right.insert(right.begin(), {b.x, v, WavePoint::hard});
    }

    std::vector<WavePoint> result = left;
    // A flat stroke adds an end only where its neighbour does not already continue at the same
    // height as a hard point, so no doubled flat points arise.
    if (stroke.horizontal)
    {
        // The wave is periodic: past either end the neighbour is the point at the other end.
        auto const* leftNeighbour = !left.empty() ? &left.back() : !right.empty() ? &right.back() : nullptr;
        auto const* rightNeighbour = !right.empty()  ? &right.front()
                                     : !left.empty() ? &left.front()
                                                     : nullptr;
        auto const continues = [](WavePoint const* neighbour, WavePoint const& end)
        { return neighbour != nullptr && neighbour->y == end.y && neighbour->factor == WavePoint::hard; };
        if (!continues(leftNeighbour, a))
            result.push_back(a);
        if (!continues(rightNeighbour, b))
            result.push_back(b);
    }
    else
        result.insert(result.end(), shape.begin(), shape.end());
    result.insert(result.end(), right.begin(), right.end());
    return result;
}

void WavePenController::applyPen()
{
    if (forgetHover)
        forgetHover();
    // The pen and the size are remembered before the point limit is checked, so a refused stroke
    // still sets the next placement.
    lastPen = currentPenIndex();
    rememberedWidth = quantisedWidth(w);
    rememberedHeight = h;
    auto const result = combine(buildStroke());
    // The whole result counts, not just the stroke, so a stroke over a busy wave can be refused.
    if (static_cast<int>(result.size()) > maxPoints)
    {
        guiUtil.eventFactory.post(StringEvent(penStatusEvent, Texts::getInstance().waveTooManyPoints.format(
                                                                  {{"maxPoints", juce::String(maxPoints)}})));
        return;
    }
    // Every resulting point, in the spliced order, is added to the scratch model that rebuild
    // passes in.
    WaveStateModel::rebuild(editTarget.model,
                            [&result](WaveStateModel& scratch)
                            {
                                for (auto const& point : result)
                                    scratch.getModifier().addPoint(point, StateUpdateContext{});
                            });
}
