/*
 * Implements the wave component: the constructor builds helpers that share the wave model,
 * settings, sampler and edit target, and puts the grid and curve layers under the point handles
 * this class paints itself. A press picks a gesture into currentGesture. Drags and the release go
 * to that gesture, and the release puts defaultGesture back. A press held long or dragged far can
 * swap in a rubber-band selection gesture instead. Hover goes to the pen controller while the pen
 * is active, and to the points controller otherwise. A wave change that is not a user-tree change,
 * or that is one of sub-kind 3, ends the gesture and sets gestureAborted, so the rest of that
 * press is ignored.
 */
#include "wave_editor/WaveControl.h"

#include "document/WaveSettingsState.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "state/StateFunctionListener.h"
#include "state/WaveStateModel.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/services/UiModifierState.h"
#include "ui/style/Attributes.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControlDefaultGesture.h"
#include "wave_editor/WaveControlGestureCreateSelection.h"
#include "wave_editor/WaveControlGestureDragExistingPoint.h"
#include "wave_editor/WaveControlGestureDragNewPoint.h"
#include "wave_editor/WaveControlGestureDragPen.h"
#include "wave_editor/WaveControlGestureDragSelection.h"
#include "wave_editor/WaveControlGestureSelectionCancelled.h"

#include <cstdlib>

namespace Marks = Attributes::WaveControl;

namespace
{
// The id under which the tip is posted: with the wave tip text when the pointer enters, and with
// an empty text when it leaves.
constexpr EventId tipEvent = 1;

// Fills a circle of the given diameter centred on the point.
void fillDisc(juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(centre));
}

// Strokes a circle of the given diameter, centred on the point, with the given line thickness.
void drawRing(juce::Graphics& g, juce::Point<float> centre, float diameter, float thickness)
{
    g.drawEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(centre), thickness);
}
} // namespace

// Members initialise in their declaration order in the header, not in the order of this list. Each
// helper is therefore built after the ones it is given: snapContext before selectionConfig,
// selectionConfig before selectionController, gestureContext before the default gesture, and
// nextWaveY before the curve that reads its pointer.
WaveControl::WaveControl(ServiceProvider& services, WaveStateModel& wave, WaveSettingsState& waveSettings,
                         PenProvider const& pens, bool, std::unique_ptr<NextWaveYProvider> nextWaveYProvider)
    : ConfigurableElement(services), EventResponder(services, ServiceDomain::ui), model(wave),
      settings(waveSettings), sampler(wave, 1, nullptr), editTarget{wave}, guiUtil(services, wave, *this),
      gridUtil(waveSettings, false), selectionConfig(makeSelectionConfig()),
      pointsController(
          wave, guiUtil, snapContext, editTarget,
          [this](juce::ModifierKeys modifiers) { return isPenActive(modifiers); }, sampler),
      editUtil(services, editTarget, selectionController, guiUtil, snapContext, waveSettings),
      penController(pens, guiUtil, gridUtil, sampler, editTarget, waveSettings,
                    [this] { pointsController.forgetHover(); }),
      gestureContext{wave,          guiUtil,     gridUtil, snapContext, selectionController, pointsController,
                     penController, waveSettings},
      defaultGesture(std::make_shared<WaveControlDefaultGesture>(gestureContext)),
      currentGesture(defaultGesture), nextWaveY(std::move(nextWaveYProvider)),
      grid(services, gridUtil, WaveGrid::defaultPainter), curve(services, wave, nextWaveY.get())
{
    // After any menu closes, the hover is recomputed where the pointer now is.
    guiUtil.onMenuClosed = [this] { menuClosed(); };
    // The default wave menu; it is public and can be replaced or cleared, and both callers check
    // it before use.
    onWaveMenu = [this](juce::Point<int> screen) { editUtil.showPopup(screen, *this, popupSetup); };
    auto& buffered = services.getService<BufferedImageHandler>(ServiceDomain::ui);
    buffered.add(&grid);
    // The grid is added before the curve, so the curve lies above it.
    addAndMakeVisible(grid);
    addAndMakeVisible(curve);
    curve.setInsets(guiUtil.insets);
    curve.updatePath();
    curve.setAlwaysOnTop(true);
    // The listeners and the two event subscriptions come last, once every member they touch
    // exists.
    registerListeners();
    subscribe(resourcesReleased);
    subscribe(preparedToPlay);
    buffered.add(this);
}

// The selection box goes first; the members then go in reverse order, the gestures (which may record a
// drag's last step) before the helpers they use.
WaveControl::~WaveControl()
{
    selectionController.deleteSelection();
}

// A drag of the selection box runs as a gesture of its own, so the whole drag is one edit-log step.
WaveSelection::Config WaveControl::makeSelectionConfig()
{
    // The selection-box callbacks do three things: switch to a drag-selection gesture, return to
    // the default gesture, and open the wave menu at a screen position. They capture this and
    // reach pointsController and gestureContext, so they are only safe to run after construction
    // has finished.
    return {editTarget.model,
            guiUtil,
            snapContext,
            {},
            [this]
            {
                // As on every path that takes the pointer away from the hovered point, the pending
                // factor is applied first.
                pointsController.applyPendingFactor();
                currentGesture = std::make_shared<WaveControlGestureDragSelection>(gestureContext);
            },
            [this] { currentGesture = defaultGesture; },
            [this](juce::Point<int> screen)
            {
                pointsController.applyPendingFactor();
                if (onWaveMenu)
                    onWaveMenu(screen);
            }};
}

ConfigurableKind const& WaveControl::kind() const
{
    // Built once on first use and shared by every instance.
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Marks::kind);
    return effective;
}

void WaveControl::registerListeners()
{
    // The argument is ignored; shift and the edit mode only change what isPenActive returns, so a
    // repaint is all that is needed.
    auto const repaintAll = [this](auto const&) { repaint(); };
    listeners.push_back(std::make_unique<StateFunctionListener>(
        model, [this](StateUpdateContext const& context) { waveChanged(context); }));
    auto& modifiers = getServices().getService<UiModifierState>(ServiceDomain::ui);
    listeners.push_back(std::make_unique<StateFunctionListener>(modifiers.shiftDown, repaintAll));
    listeners.push_back(std::make_unique<StateFunctionListener>(settings.editMode, repaintAll));
}

// Only the editor's own edits come as user-tree changes of another sub-kind than 3; anything else ends
// the gesture in progress.
void WaveControl::waveChanged(StateUpdateContext const& context)
{
    // The selection box is refreshed from the model and the component repainted in either case.
    if (context.getReason() != StateUpdateContext::userTree || context.getSubKind() == 3)
        endGesture();
    selectionController.updateFromModel();
    repaint();
}

void WaveControl::endGesture()
{
    // Unlike the hover-leaving paths, the pending factor is cleared here, not applied.
    // gestureAborted makes mouseDrag, mouseUp and mouseDoubleClick ignore the rest of the current
    // press until the next mouseDown.
    currentGesture = defaultGesture;
    pointsController.forgetHover();
    pointsController.clearPendingFactor();
    pointsController.showTip(false);
    guiUtil.showPointer();
    gestureAborted = true;
}

juce::ModifierKeys WaveControl::currentModifiers() const
{
    return getServices().getService<UiModifierState>(ServiceDomain::ui).current();
}

void WaveControl::handleEvent(Event const& event)
{
    // Any other event id is ignored. bypassed is true after resourcesReleased and false after
    // preparedToPlay.
    if (event.getId() != resourcesReleased && event.getId() != preparedToPlay)
        return;
    bypassed = event.getId() == resourcesReleased;
    curve.setBypassed(bypassed);
    // The curve is a child component, so it is repainted on its own as well as this component.
    curve.repaint();
    repaint();
}

void WaveControl::mouseEnter(juce::MouseEvent const&)
{
    guiUtil.eventFactory.post(StringEvent(tipEvent, Texts::getInstance().waveTip.getText()));
}

void WaveControl::mouseExit(juce::MouseEvent const&)
{
    guiUtil.eventFactory.post(StringEvent(tipEvent, {}));
    // Only repaints when something was hovered, so that moving out of an idle control costs
    // nothing.
    if (pointsController.getHoveredPoint() != nullptr || pointsController.getCandidate().has_value())
    {
        pointsController.forgetHover();
        pointsController.applyPendingFactor();
        pointsController.showTip(false);
        repaint();
    }
    if (penController.shown)
    {
        penController.shown = false;
        repaint();
    }
}

void WaveControl::mouseMove(juce::MouseEvent const& event)
{
    hoverAt(event.getPosition());
}

void WaveControl::hoverAt(juce::Point<int> position)
{
    auto const modifiers = currentModifiers();
    // While the pen is active and inside the active area, only the pen preview follows the pointer
    // and the points hover is left as it was. Elsewhere the preview flag is dropped and the points
    // hover is updated.
    if (isPenActive(modifiers) && guiUtil.getActiveArea().contains(position))
    {
        pointsController.applyPendingFactor();
        if (!penController.shown)
        {
            penController.shown = true;
            repaint();
        }
        penController.updatePreview(position.x, position.y, false);
        return;
    }
    hidePenPreview();
    pointsController.updateHover(modifiers, position);
}

void WaveControl::menuClosed()
{
    // The pointer may have moved while the menu was open; the hover is refreshed only if it is
    // still over this component.
    auto const position = guiUtil.pointerPosition();
    if (getLocalBounds().contains(position))
        hoverAt(position);
    repaint();
}

void WaveControl::mouseDown(juce::MouseEvent const& event)
{
    // Each new press clears the abort flag. A right button takes precedence over the left.
    gestureAborted = false;
    if (event.mods.isRightButtonDown())
        secondaryPress(event);
    else if (event.mods.isLeftButtonDown())
        primaryPress(event);
    // After any press on a hovered point, the insertion candidate is dropped so it is not drawn
    // next to the point.
    if (pointsController.getHoveredPoint() != nullptr)
    {
        pointsController.deleteCandidate();
        repaint();
    }
}

void WaveControl::secondaryPress(juce::MouseEvent const& event)
{
    // Returns to the default gesture without calling the running gesture's mouseUp. The point's
    // popup opens when a point is hovered, and the wave menu otherwise.
    currentGesture = defaultGesture;
    auto const screen = localPointToGlobal(event.getPosition());
    pointsController.applyPendingFactor();
    if (pointsController.getHoveredPoint() != nullptr)
        pointsController.showPointPopup(screen);
    else if (onWaveMenu)
        onWaveMenu(screen);
}

// Only the flag: the next paint leaves the preview out.
void WaveControl::hidePenPreview()
{
    penController.shown = false;
}

void WaveControl::primaryPress(juce::MouseEvent const& event)
{
    // The hover is recomputed with the press's own modifiers and position. Then the first match
    // wins: hovered point, candidate, existing selection, pen. With none of these, or when the
    // candidate is refused because the wave is full, currentGesture is left as it was.
    hidePenPreview();
    pointsController.updateHover(event.mods, event.getPosition());
    if (pointsController.getHoveredPoint() != nullptr)
        currentGesture = std::make_shared<WaveControlGestureDragExistingPoint>(gestureContext, event);
    else if (pointsController.getCandidate().has_value())
    {
        if (!pointsController.refuseInsertionWhenFull())
            currentGesture = std::make_shared<WaveControlGestureDragNewPoint>(gestureContext, event);
    }
    else if (selectionController.getSelection() != nullptr)
        currentGesture = std::make_shared<WaveControlGestureSelectionCancelled>(gestureContext);
    else if (isPenActive(event.mods))
        currentGesture = std::make_shared<WaveControlGestureDragPen>(gestureContext, event);
}

void WaveControl::mouseDrag(juce::MouseEvent const& event)
{
    // The left button must still be held; drags after a wave change from elsewhere are dropped.
    if (gestureAborted || !event.mods.isLeftButtonDown())
        return;
    // The rubber band can replace the gesture mid-drag; the new gesture then receives this same
    // event.
    if (startsRubberBand(event))
        startRubberBand(event);
    // A local copy of the shared pointer keeps the gesture alive while its handler runs, even when
    // its edits lead to currentGesture being replaced.
    auto const gesture = currentGesture;
    gesture->mouseDrag(event);
    if (gesture->redrawsCurveWhileDragging())
        curve.updatePath();
}

bool WaveControl::startsRubberBand(juce::MouseEvent const& event) const
{
    if (!currentGesture->canStartSelection(event))
        return false;
    // For example, a press held 250 ms starts the band. A move of 100.4 px within 150 ms rounds to
    // 100 and does not start it, but 100.6 px rounds to 101 and does. A press of exactly 200 ms is
    // not enough, since the delay test is strict.
    auto const distance = juce::roundToInt(event.position.getDistanceFrom(event.mouseDownPosition));
    return event.getLengthOfMousePress() > rubberBandDelayMs || distance >= rubberBandDistance;
}

void WaveControl::startRubberBand(juce::MouseEvent const& event)
{
    // What the interrupted gesture had already changed is handed to the selection gesture.
    auto const continued = currentGesture->continuedModification(event);
    currentGesture = std::make_shared<WaveControlGestureCreateSelection>(gestureContext, continued);
    auto& box = selectionController.createSelection();
    // The box starts 1 by 1 at the pointer, moved back by half its padding. For example, a padding
    // of 10 puts it at x − 5, y − 5.
    int const offset = -(box.paddingSize() / 2);
    box.setBounds(event.getPosition().x + offset, event.getPosition().y + offset, 1, 1);
}

void WaveControl::mouseUp(juce::MouseEvent const& event)
{
    if (gestureAborted || !event.mods.isLeftButtonDown())
        return;
    // Every left release returns to the default gesture, after the copy's own mouseUp has run.
    auto const gesture = currentGesture;
    gesture->mouseUp(event);
    currentGesture = defaultGesture;
}

void WaveControl::mouseDoubleClick(juce::MouseEvent const& event)
{
    // Double-clicks are dropped while the pen is active, and are only passed on for the left
    // button held alone.
    if (gestureAborted || isPenActive(event.mods))
        return;
    if (event.mods.isLeftButtonDown() && !event.mods.isRightButtonDown() && !event.mods.isMiddleButtonDown())
        currentGesture->mouseDoubleClick(event);
}

void WaveControl::resized()
{
    // An open selection box is re-placed from its own bounds computation before the layers are
    // laid out.
    if (auto* box = selectionController.getSelection())
        box->setBounds(box->computeBounds());
    layoutLayers();
    curve.setSize(getWidth(), getHeight());
}

void WaveControl::layoutLayers()
{
    auto const& insets = guiUtil.insets;
    grid.setInsets({0, insets.getLeft(), 0, insets.getRight()});
    // For example, with a height of 200 and top and bottom insets of 10 and 20, the grid sits at y
    // = 10 with a height of 171.
    grid.setBounds(0, insets.getTop(), getWidth(), getHeight() - insets.getTopAndBottom() + 1);
}

bool WaveControl::hitTest(int x, int y)
{
    // When the component takes clicks itself, only its active area counts. When it takes none,
    // children are tested only inside that area.
    bool const inActiveArea = guiUtil.getActiveArea().contains(x, y);
    bool selfClicks = false;
    bool childClicks = false;
    getInterceptsMouseClicks(selfClicks, childClicks);
    if (selfClicks)
        return inActiveArea;
    if (!childClicks || !inActiveArea)
        return false;
    // Tests the top-most child first.
    for (int i = getNumChildComponents(); --i >= 0;)
    {
        auto* child = getChildComponent(i);
        // The child's own test: contains() would ask this component again through its parent.
        auto const local = child->getLocalPoint(this, juce::Point<int>(x, y));
        if (child->isVisible() && child->getLocalBounds().contains(local) && child->hitTest(local.x, local.y))
            return true;
    }
    return false;
}

void WaveControl::enablementChanged()
{
    // A disabled control hides its selection box; paintOverChildren leaves the points out too.
    if (auto* box = selectionController.getSelection())
        box->setVisible(isEnabled());
    repaint();
}

bool WaveControl::isPenActive(juce::ModifierKeys modifiers) const
{
    // An edit mode of 0 or below, or a selection box on screen, rules the pen out whatever gesture
    // runs.
    if (settings.editMode.getValue() <= 0 || selectionController.getSelection() != nullptr)
        return false;
    return currentGesture->isPen() || (currentGesture->isIdle() && !modifiers.isAnyModifierKeyDown());
}

void WaveControl::paintOverChildren(juce::Graphics& g)
{
    // Painted in this order so that the pen preview lies over the point handles, which lie over
    // the crosshair. The handles are left out while disabled or while the pen is active.
    paintCrosshair(g);
    if (isEnabled() && !isPenActive(currentModifiers()))
        paintPoints(g);
    if (penController.shown)
        paintPenPreview(g);
}

// The pen's time range with its edge lines, and the pen's shape stretched over the preview rectangle.
void WaveControl::paintPenPreview(juce::Graphics& g)
{
    auto const area = guiUtil.getDrawingArea();
    float const left = static_cast<float>(area.getX());
    float const top = static_cast<float>(area.getY());
    float const width = static_cast<float>(area.getWidth());
    float const height = static_cast<float>(area.getHeight());
    auto const& pen = penController;
    // a and b are the pixel columns of x0 and x0 + w; w may be negative. For example, with an area
    // at x 10 and width 400, x0 0.5 and w −0.25 give a = 210, b = 110, start 110 and rangeWidth
    // 100.
    int const a = static_cast<int>(left + width * pen.x0);
    int const b = static_cast<int>(left + width * (pen.x0 + pen.w));
    int const start = pen.w >= 0.0f ? a : b;
    int const rangeWidth = std::abs(a - b);
    // The range runs down to the bottom inset, not only to the drawing area's bottom, and starts
    // one pixel below its top.
    int const bottomEdge = getHeight() - guiUtil.insets.getBottom();
    g.setColour(getAttribute(Marks::PEN_BACKGROUND));
    g.fillRect(start, area.getY() + 1, rangeWidth, bottomEdge - area.getY() - 1);
    // The edge lines are drawn only when the bottom edge lies below the area's top.
    if (area.getY() < bottomEdge)
    {
        g.setColour(getAttribute(Marks::PEN_BACKGROUND_LINE));
        g.fillRect(start, area.getY(), 1, bottomEdge - area.getY());
        g.fillRect(start + rangeWidth, area.getY(), 1, bottomEdge - area.getY());
    }

    auto const& shape = penController.currentPen();
    auto const& samples = shape.getSampleTable();
    // Maps the pen's unit square into its rectangle, whose x0, y0, w and h are fractions of the
    // drawing area.
    auto const map = [&](float u, float v)
    { return juce::Point<float>(left + width * (pen.x0 + pen.w * u), top + height * (pen.y0 + pen.h * v)); };
    auto const startPoint = map(0.0f, 0.0f);
    juce::Path path;
    path.startNewSubPath(startPoint);
    auto last = startPoint;
    int const count = static_cast<int>(samples.size());
    // Sample i sits at u = i / count, so the loop never reaches u = 1. Vertices closer than 3 px
    // to the last one drawn (squared distance under 9) are skipped.
    for (int i = 1; i < count; ++i)
    {
        auto const next =
            map(static_cast<float>(i) / static_cast<float>(count), samples[static_cast<size_t>(i)]);
        if (next.getDistanceSquaredFrom(last) >= 9.0f)
        {
            path.lineTo(next);
            last = next;
        }
    }
    // The end comes from the shape's last control point, and is appended unless the last drawn
    // vertex is already there.
    auto const& end = shape.getControlPoints().back();
    auto const endPoint = map(end.u, end.v);
    if (last != endPoint)
        path.lineTo(endPoint);
    g.setColour(getAttribute(Marks::PEN_PATH));
    g.strokePath(path, juce::PathStrokeType(2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    g.setColour(juce::Colours::black);
    // A black disc under the soft handle marks the start; a hard handle marks the end.
    fillDisc(g, startPoint, 5.0f);
    paintPointHandle(g, startPoint, WavePoint::soft, false, false);
    paintPointHandle(g, endPoint, WavePoint::hard, false, false);
}

void WaveControl::paintCrosshair(juce::Graphics& g)
{
    auto const* point = pointsController.getHoveredPoint();
    // Drawn only during a point-drag gesture with a hovered point.
    if (!currentGesture->isPointDrag() || point == nullptr)
        return;
    auto const area = guiUtil.getDrawingArea();
    auto const pixel = guiUtil.pixelOf(point->x, point->y);
    g.setColour(getAttribute(Marks::CROSSHAIRS));
    // The lines reach crosshairExtension past each side (8 px by default) and are skipped when
    // their length is not positive.
    int const height = area.getHeight() + crosshairExtension.getTopAndBottom();
    if (height > 0)
        g.fillRect(pixel.x, area.getY() - crosshairExtension.getTop(), 1, height);
    int const width = area.getWidth() + crosshairExtension.getLeftAndRight();
    if (width > 0)
        g.fillRect(area.getX() - crosshairExtension.getLeft(), pixel.y, width, 1);
}

void WaveControl::paintPoints(juce::Graphics& g)
{
    auto const* hovered = pointsController.getHoveredPoint();
    auto const* menuPoint = pointsController.getMenuPoint();
    auto const* pending = pointsController.getPendingPoint();
    // The pending point shows its pending factor rather than the one stored on the point.
    auto const shownFactor = [&](WavePoint const& point)
    { return &point == pending ? pointsController.getPendingFactor() : point.factor; };
    auto const& points = model.getPoints();
    // Two passes: other points first, then the hovered point and the menu point, so their larger
    // marks are not covered.
    for (auto const& point : points)
        if (point.get() != hovered && point.get() != menuPoint)
            paintPointHandle(g, guiUtil.positionOf(point->x, point->y), shownFactor(*point), false, false);
    // The candidate is an 8 px dot in the wave colour.
    if (auto const& candidate = pointsController.getCandidate())
    {
        g.setColour(getAttribute(Marks::WAVE));
        g.fillEllipse(
            juce::Rectangle<float>(8.0f, 8.0f).withCentre(guiUtil.positionOf(candidate->x, candidate->y)));
    }
    // The hovered point or menu point is highlighted when it is the menu point, or while the
    // running gesture redraws the curve.
    bool const dragging = currentGesture->redrawsCurveWhileDragging();
    for (auto const& point : points)
        if (point.get() == hovered || point.get() == menuPoint)
            paintPointHandle(g, guiUtil.positionOf(point->x, point->y), shownFactor(*point), true,
                             point.get() == menuPoint || dragging);
}

void WaveControl::paintPointHandle(juce::Graphics& g, juce::Point<float> position, int factor, bool hovered,
                                   bool highlighted) const
{
    // Factors outside 1 to 3 draw nothing.
    if (factor < 1 || factor > 3)
        return;
    auto const point = getAttribute(factor == 1   ? Marks::CURVE_HANDLE_POINT_1
                                    : factor == 2 ? Marks::CURVE_HANDLE_POINT_2
                                                  : Marks::CURVE_HANDLE_POINT_3);
    auto const contour = getAttribute(Marks::CURVE_HANDLE_POINT_CONTOUR);
    // The selection mark lies beneath the point's own mark, and is slightly smaller when
    // highlighted.
    if (hovered)
    {
        auto const& mark =
            highlighted ? (bypassed ? Marks::CURVE_HANDLE_SELECTION_CLICKED_BYPASS
                                    : Marks::CURVE_HANDLE_SELECTION_CLICKED)
                        : (bypassed ? Marks::CURVE_HANDLE_SELECTION_BYPASS : Marks::CURVE_HANDLE_SELECTION);
        g.setColour(getAttribute(mark));
        if (factor == 1)
            drawRing(g, position, highlighted ? 11.0f : 12.0f, highlighted ? 3.5f : 4.0f);
        else if (factor == 2)
            fillDisc(g, position, highlighted ? 15.0f : 17.0f);
        else
            fillDisc(g, position, highlighted ? 17.0f : 19.0f);
    }
    // A soft point is three thin rings (7 and 3 in the contour colour around 5 in the point
    // colour), so its centre stays hollow.
    if (factor == 1)
    {
        g.setColour(contour);
        drawRing(g, position, 7.0f, 1.0f);
        drawRing(g, position, 3.0f, 1.0f);
        g.setColour(point);
        drawRing(g, position, 5.0f, 1.0f);
        return;
    }
    // A medium or hard point is a 5 or 7 px disc, with a contour ring of 8 or 10 px around it.
    float const size = factor == 2 ? 5.0f : 7.0f;
    g.setColour(point);
    drawRing(g, position, size, 1.0f);
    g.setColour(contour);
    drawRing(g, position, factor == 2 ? 8.0f : 10.0f, 1.5f);
    g.setColour(point);
    fillDisc(g, position, size);
}
