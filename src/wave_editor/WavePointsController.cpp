/*
 * Handles hovering, candidate points, factor changes and deletion of wave points. updateHover
 * picks an existing point within the hover radius, or else a soft candidate on the sampled curve
 * near the pointer, and reports it in a status tip. Factor changes and deletions edit the wave
 * directly, or through a scratch modification when the wave holds a selection. notifyPointReplaced
 * is then called with the old and new point. A press can schedule a factor change that tick
 * applies after a delay, and the point menu offers the same edits.
 */
#include "wave_editor/WavePointsController.h"

#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "state/WaveStateModel.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/services/UiModifierState.h"
#include "wave_editor/WaveCurveSampler.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WaveSelectionPointEdit.h"
#include "wave_editor/WaveSnapContext.h"

#include <cmath>
#include <limits>

namespace
{
constexpr EventId tipEvent = 1;

bool holdsSelection(WaveStateModel const& wave)
{
    return wave.getData()->selection != nullptr;
}
} // namespace

WavePointsController::WavePointsController(WaveStateModel& waveToEdit, WaveGuiUtil& gui,
                                           WaveSnapContext& snap, WaveEditTarget target,
                                           PenActiveTest penActiveTest, WaveCurveSampler& curveSampler)
    : TimerSlave(*gui.getServiceProvider()), wave(waveToEdit), guiUtil(gui), snapContext(snap),
      editTarget(target), penActive(std::move(penActiveTest)), sampler(curveSampler)
{
}

WavePointsController::~WavePointsController() = default;

WavePoint const* WavePointsController::findHovered(juce::Point<int> position) const
{
    if (!guiUtil.hasDrawingArea())
        return nullptr;
    WavePoint const* found = nullptr;
    // Each point is measured at its rounded pixel with the distance truncated to whole pixels; on
    // equal distances the earlier point wins.
    int best = std::numeric_limits<int>::max();
    for (auto const& point : wave.getPoints())
    {
        auto const pixel = guiUtil.pixelOf(point->x, point->y);
        auto const distance = static_cast<int>(
            std::hypot(static_cast<double>(pixel.x - position.x), static_cast<double>(pixel.y - position.y)));
        if (distance <= hoverRadius && distance < best)
        {
            best = distance;
            found = point.get();
        }
    }
    return found;
}

std::optional<WavePoint> WavePointsController::findCandidate(juce::Point<int> position)
{
    if (!guiUtil.hasDrawingArea())
        return std::nullopt;
    auto const area = guiUtil.getDrawingArea();
    int const width = area.getWidth();
    int const period = WaveGuiUtil::period;
    // Only times whose columns lie within candidateRadius pixels of the pointer are scanned;
    // hasDrawingArea above keeps width above zero. Example: width 400 makes each pixel span 20.48
    // times.
    int const from = juce::jlimit(0, period, (position.x - candidateRadius - area.getX()) * period / width);
    int const to = std::min((position.x + candidateRadius - area.getX()) * period / width, period);
    sampler.fill();
    // Squared distances order the same as distances; no root per time position.
    auto const left = static_cast<float>(area.getX());
    auto const top = static_cast<float>(area.getY());
    auto const w = static_cast<float>(width);
    auto const h = static_cast<float>(area.getHeight());
    auto const mx = static_cast<float>(position.x);
    auto const my = static_cast<float>(position.y);
    float best = static_cast<float>(candidateRadius * candidateRadius);
    std::optional<WavePoint> found;
    for (int x = from; x < to; ++x)
    {
        float const y = sampler.valueAt(x);
        float const dx = left + w * static_cast<float>(x) / static_cast<float>(period) - mx;
        float const dy = top + (0.5f - 0.5f * y) * h - my;
        float const distance = dx * dx + dy * dy;
        // The first sample exactly at the radius is accepted; later ones must be strictly nearer,
        // so the earliest of equally near times wins.
        if (distance < best || (!found && distance <= best))
        {
            best = distance;
            // Candidates are soft points at the curve's sampled value.
            found = WavePoint{x, y, WavePoint::soft};
        }
    }
    return found;
}

void WavePointsController::updateHover(juce::ModifierKeys modifiers, juce::Point<int> position)
{
    bool const pen = penActive(modifiers);
    auto const* previous = hoveredPoint.get();
    // With the pen active nothing is hovered and no candidate is sought.
    auto const* hovered = pen ? nullptr : findHovered(position);
    if (hovered != previous)
    {
        hoveredPoint.set(hovered);
        // A change of hover applies any pending factor change at once instead of waiting for the
        // timer.
        applyPendingFactor();
    }
    bool const hadCandidate = candidate.has_value();
    candidate.reset();
    if (hovered == nullptr && !pen)
        candidate = findCandidate(position);
    // Only when something was or is highlighted do the tip and the picture update, so moving over
    // empty space does neither.
    if (previous != nullptr || hovered != nullptr || hadCandidate || candidate.has_value())
    {
        showTip(false);
        guiUtil.component.repaint();
    }
}

void WavePointsController::showTip(bool force)
{
    if (!guiUtil.component.isShowing())
        return;
    // An unforced tip is posted only while the pointer lies in the active area.
    if (!force && !guiUtil.getActiveArea().contains(guiUtil.pointerPosition()))
        return;
    auto const& texts = Texts::getInstance();
    std::optional<WavePoint> subject = candidate;
    // A hovered point takes precedence over the candidate.
    if (auto const* hovered = hoveredPoint.get())
        subject = *hovered;
    if (!subject)
    {
        guiUtil.eventFactory.post(StringEvent(tipEvent, texts.waveTip.getText()));
        return;
    }
    // Example: x 4096 and y 0.5 show as "0.500" and "0.75", with y mapped from -1..1 to 0..1.
    auto const xValue = juce::String(static_cast<double>(subject->x) / WaveGuiUtil::period, 3);
    auto const yValue = juce::String(0.5 * static_cast<double>(subject->y) + 0.5, 2);
    guiUtil.eventFactory.post(StringEvent(
        tipEvent, texts.wavePosition.format({{"xValue", xValue}, {"yValue", yValue}, {"yLabel", "y"}})));
}

WavePoint const* WavePointsController::changePointFactor(WavePoint const* point, int factor)
{
    // A point no longer in the wave yields null and no edit.
    if (!WaveControlSafePoint::isIn(wave, point))
        return nullptr;
    WavePoint const value{point->x, point->y, factor};
    WavePoint const* replacement = nullptr;
    // With a selection the edit runs on a scratch model, so WaveSelectionPointEdit::follow can
    // update it for the replacement within the same modification.
    if (holdsSelection(wave))
        WaveStateModel::modify(editTarget.model,
                               [&](WaveStateModel& scratch)
                               {
                                   replacement = scratch.getModifier().replacePoint(point, value, {});
                                   WaveSelectionPointEdit::follow(scratch, point, replacement);
                               });
    else
        replacement = wave.getModifier().replacePoint(point, value, StateUpdateContext{});
    // Runs on both paths, after the edit is done.
    notifyPointReplaced(point, replacement);
    return replacement;
}

void WavePointsController::deletePoint(WavePoint const* point)
{
    if (!WaveControlSafePoint::isIn(wave, point))
        return;
    if (holdsSelection(wave))
        WaveStateModel::modify(editTarget.model,
                               [&](WaveStateModel& scratch)
                               {
                                   scratch.getModifier().removePoint(point, {});
                                   WaveSelectionPointEdit::follow(scratch, point, nullptr);
                               });
    else
        wave.getModifier().removePoint(point, StateUpdateContext{});
    notifyPointReplaced(point, nullptr);
}

bool WavePointsController::refuseInsertionWhenFull() const
{
    // Below maxPoints insertion is allowed; at or above it the limit is posted as the tip.
    if (static_cast<int>(wave.getPoints().size()) < maxPoints)
        return false;
    auto const text = Texts::getInstance().waveTooManyPoints.format({{"maxPoints", juce::String(maxPoints)}});
    guiUtil.eventFactory.post(StringEvent(tipEvent, text));
    return true;
}

// Only remembers; tick applies the change after the delay, or a change of hover applies it
// earlier.
void WavePointsController::schedulePendingFactor(WavePoint const* point, juce::int64 pressTimeMs, int factor)
{
    pendingPoint.set(point);
    pendingTime = pressTimeMs;
    pendingFactor = factor;
}

void WavePointsController::applyPendingFactor()
{
    if (auto const* point = pendingPoint.get())
    {
        // Cleared before the change, so the change and anything it triggers see no pending point.
        pendingPoint.clear();
        changePointFactor(point, pendingFactor);
    }
    pendingPoint.clear();
}

void WavePointsController::tick()
{
    // Waits until pendingDelayMs have passed since the press, measured with clock().
    if (pendingPoint.get() == nullptr || clock() - pendingTime < pendingDelayMs)
        return;
    applyPendingFactor();
    // Hover is recomputed because the edit replaced the point object.
    updateHover(currentModifiers(), guiUtil.pointerPosition());
}

juce::ModifierKeys WavePointsController::currentModifiers() const
{
    return getServiceProvider().getService<UiModifierState>(ServiceDomain::ui).current();
}

void WavePointsController::forgetHover()
{
    // Drops both so no highlight is left on a point an edit is about to replace.
    hoveredPoint.clear();
    candidate.reset();
}

void WavePointsController::setInsertionEvent(juce::MouseEvent const& event)
{
    // The event is copied, so it outlives the caller's event.
    insertionEvent = std::make_unique<juce::MouseEvent>(event);
}

void WavePointsController::showPointPopup(juce::Point<int> screenPosition)
{
    auto const* point = hoveredPoint.get();
    if (point == nullptr)
        return;
    // Held until the menu closes.
    menuPoint.set(point);
    auto& serviceProvider = *guiUtil.getServiceProvider();
    CallbackPopupMenu menu(serviceProvider, serviceProvider.getService<HxLookAndFeel>(ServiceDomain::ui));
    fillPointMenu(menu, point);
    // The safe pointer lets the callback notice that the editor was deleted while the menu was
    // open and then touch nothing of this controller.
    juce::Component::SafePointer<juce::Component> editor(&guiUtil.component);
    menu.showMenuAsync(juce::PopupMenu::Options()
                           .withTargetComponent(&guiUtil.component)
                           .withTargetScreenArea({screenPosition.x, screenPosition.y, 1, 1}),
                       [this, editor]
                       {
                           if (editor == nullptr)
                               return;
                           menuPoint.clear();
                           if (guiUtil.onMenuClosed)
                               guiUtil.onMenuClosed();
                       });
}

void WavePointsController::fillPointMenu(CallbackPopupMenu& menu, WavePoint const* point)
{
    auto const factorItem = [&](int factor, juce::String const& text)
    {
        // Each item is ticked when it matches the point's current factor.
        menu.addItem([this, point, factor] { changePointFactor(point, factor); }, text, true,
                     point->factor == factor);
    };
    menu.addSectionHeader("ANGLE");
    factorItem(WavePoint::soft, "Soft (click to toggle)");
    factorItem(WavePoint::medium, "Medium (Shift-click)");
    factorItem(WavePoint::hard, "Hard (click to toggle)");
    menu.addSectionHeader("DELETE");
    // The first point cannot be deleted when the snap context fixes it.
    bool const fixed = snapContext.firstPointFixed && wave.getPoints().front().get() == point;
    menu.addItem([this, point] { deletePoint(point); }, "Delete (double-click)", !fixed);
    menu.markLastItem();
}
