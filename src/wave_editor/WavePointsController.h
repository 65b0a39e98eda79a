#pragma once

#include "state/WavePoint.h"
#include "ui/services/TimerSlave.h"
#include "wave_editor/WaveControlSafePoint.h"
#include "wave_editor/WaveEditTarget.h"
#include "wave_editor/WavePointsOwner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

class CallbackPopupMenu;
class WaveCurveSampler;
class WaveGuiUtil;
class WaveStateModel;
struct WaveSnapContext;

// The wave editor's authority on single points: which point the pointer is over, where a new point would
// go on the curve when it is over none, the position tip, the point menu and the curve-type change a
// click schedules. Every replacement or removal of a point it makes is broadcast to the point references.
class WavePointsController : public WavePointsOwner, public TimerSlave
{
public:
    using PenActiveTest = std::function<bool(juce::ModifierKeys)>;
    using Clock = std::function<juce::int64()>;

    static constexpr int hoverRadius = 7;
    // The most points a wave may hold.
    static constexpr int maxPoints = 10;
    static constexpr int candidateRadius = hoverRadius;
    // How long after the press a click's curve-type change waits for a double-click.
    static constexpr juce::int64 pendingDelayMs = 301;

    // The candidate search reads the curve through the editor's sampler.
    WavePointsController(WaveStateModel& wave, WaveGuiUtil& guiUtil, WaveSnapContext& snapContext,
                         WaveEditTarget editTarget, PenActiveTest penActive, WaveCurveSampler& sampler);
    ~WavePointsController() override;

    // Finds the hovered point within the hover radius (the earlier one on a tie) or, over none, the
    // candidate on the curve; neither while the pen is active.
    void updateHover(juce::ModifierKeys modifiers, juce::Point<int> position);
    // Posts the position of the hovered point or the candidate, or the general tip, to the tip line;
    // unless forced only while the pointer is over the active area.
    void showTip(bool force);
    // The point now in the wave; null when the point is not in it.
    WavePoint const* changePointFactor(WavePoint const* point, int factor);
    void deletePoint(WavePoint const* point);
    // Posts the refusal of another point to the tip line; true when the wave is full.
    bool refuseInsertionWhenFull() const;

    // A click's change: applied by the first tick at least pendingDelayMs after the press, or earlier.
    void schedulePendingFactor(WavePoint const* point, juce::int64 pressTimeMs, int factor);
    void applyPendingFactor();
    void clearPendingFactor() { pendingPoint.clear(); }

    // The point menu of the hovered point, at a screen position.
    void showPointPopup(juce::Point<int> screenPosition);
    // The point menu's rows: the curve types, the one the point has ticked, and its deletion.
    void fillPointMenu(CallbackPopupMenu& menu, WavePoint const* point);

    // Forgets the hovered point and the candidate, e.g. when the pointer leaves.
    void forgetHover();
    void tick() override;

    WavePoint const* getHoveredPoint() { return hoveredPoint.get(); }
    void setHoveredPoint(WavePoint const* point) { hoveredPoint.set(point); }
    std::optional<WavePoint> const& getCandidate() const { return candidate; }
    void deleteCandidate() { candidate.reset(); }
    WavePoint const* getMenuPoint() { return menuPoint.get(); }
    WavePoint const* getPendingPoint() { return pendingPoint.get(); }
    int getPendingFactor() const { return pendingFactor; }

    // The event of the last insertion; the double-click rule reads its time.
    void setInsertionEvent(juce::MouseEvent const& event);
    juce::MouseEvent const* getInsertionEvent() const { return insertionEvent.get(); }

    // Wall-clock milliseconds; tests put their own clock in.
    void setClock(Clock newClock) { clock = std::move(newClock); }

private:
    std::optional<WavePoint> findCandidate(juce::Point<int> position);
    WavePoint const* findHovered(juce::Point<int> position) const;
    juce::ModifierKeys currentModifiers() const;

    WaveStateModel& wave;
    WaveGuiUtil& guiUtil;
    WaveSnapContext& snapContext;
    WaveEditTarget const editTarget;
    PenActiveTest penActive;
    WaveControlSafePoint hoveredPoint{*this, wave};
    std::unique_ptr<juce::MouseEvent> insertionEvent;
    std::optional<WavePoint> candidate;
    WaveCurveSampler& sampler;
    WaveControlSafePoint menuPoint{*this, wave};
    WaveControlSafePoint pendingPoint{*this, wave};
    juce::int64 pendingTime = 0;
    int pendingFactor = -1;
    Clock clock{[] { return juce::Time::currentTimeMillis(); }};
};
