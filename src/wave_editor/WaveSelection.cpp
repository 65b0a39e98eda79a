/*
 * Draws and drives the box around selected wave points: four corner handles and four edge handles
 * whose positions, in wave time (0..8192) and value (-1..1), bound a quadrilateral the selected
 * points are mapped into. Activation collects the points (all movable ones, or those in a rubber
 * band), fits the corners to their bounding box, records the selection in the model and may glide
 * the box into place. The box and each handle carry target lists, built from the selection's
 * capabilities, saying which corner moves on which axis between which limit corners. A drag turns
 * pointer travel into a delta, shrinks it to the limits, moves the corners and rewrites every
 * selected point by bilinear placement; model changes return through updateFromData.
 */
#include "wave_editor/WaveSelection.h"

#include "document/WaveSettingsState.h"
#include "services/Texts.h"
#include "shell/ServiceProvider.h"
#include "state/StateFunctionListener.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveSelectionData.h"
#include "state/WaveSelectionIndexing.h"
#include "state/WaveStateModel.h"
#include "ui/controls/HxMouse.h"
#include "ui/services/UiModifierState.h"
#include "ui/style/Attributes.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WaveSelectionController.h"
#include "wave_editor/WaveSnapContext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace Marks = Attributes::WaveSelection;

namespace
{
// Index in corners of the limit at (0, -1), the lowest time and value any target may reach.
constexpr int lowerLimit = 11;
// Index in corners of the limit at (8192, 1), the highest time and value any target may reach.
constexpr int upperLimit = 9;
// No event's keys equal it, so the first drag step after a press re-anchors.
constexpr int noModifiers = 0x70;
constexpr int glideMilliseconds = 200;
// The corners of the wave's area, as the limit corners 8..11 hold them.
constexpr std::array<juce::Point<float>, 4> limitPositions{
    {{0.0f, 1.0f}, {8192.0f, 1.0f}, {8192.0f, -1.0f}, {0.0f, -1.0f}}};

// axis is the axis the edge runs along (0 time, 1 value), cornerA and cornerB its ends in
// clockwise order, midpoint the id of its midpoint corner, low and high the corners holding its
// lower and upper end along that axis.
struct EdgeRow
{
    int axis, cornerA, midpoint, cornerB, low, high;
};
constexpr std::array<EdgeRow, 4> edgeTable{{{0, 0, 4, 1, 0, 1},   // top
                                            {1, 1, 5, 2, 2, 1},   // right
                                            {0, 2, 6, 3, 3, 2},   // bottom
                                            {1, 3, 7, 0, 3, 0}}}; // left

// Writable access, so limitDelta and applyTargets can change one coordinate of a point in place.
float& along(juce::Point<float>& point, int axis)
{
    return axis == 0 ? point.x : point.y;
}

float along(juce::Point<float> const& point, int axis)
{
    return axis == 0 ? point.x : point.y;
}

juce::Point<float> unitToward(juce::Point<float> from, juce::Point<float> to)
{
    auto const distance = from.getDistanceFrom(to);
    // Coincident points give a zero vector rather than a division by zero.
    return distance > 0.0f ? (to - from) / distance : juce::Point<float>();
}

juce::Point<int> roundToEven(juce::Point<float> point)
{
    // std::nearbyint in the default rounding mode sends halves to the even neighbour.
    return {static_cast<int>(std::nearbyint(point.x)), static_cast<int>(std::nearbyint(point.y))};
}

juce::Point<float> pointAlong(juce::Point<float> from, juce::Point<float> to, float distance)
{
    return from + unitToward(from, to) * distance;
}

int effectiveKeys(juce::ModifierKeys keys)
{
    // Buttons are stripped so that only a change of modifier keys counts as a new key state during
    // a drag.
    return keys.withoutMouseButtons().getRawFlags();
}

WaveStateModel::Points const& pointsOf(WaveStateModel const& wave)
{
    return wave.getData()->points;
}
} // namespace

// Runs the activation's completion once the box has stopped gliding.
class WaveSelection::AnimationListener : public juce::ChangeListener
{
public:
    AnimationListener(WaveSelection& box, BoolState& state) : owner(box), active(state)
    {
        animator().addChangeListener(this);
    }

    ~AnimationListener() override { animator().removeChangeListener(this); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        // The animator broadcasts for every component it moves, so completion waits until this box
        // no longer animates.
        if (animator().isAnimating(&owner))
            return;
        // Detached before completing, so later broadcasts of the animator cannot run the
        // completion twice.
        animator().removeChangeListener(this);
        owner.completeActivation(active);
    }

private:
    static juce::ComponentAnimator& animator() { return juce::Desktop::getInstance().getAnimator(); }

    WaveSelection& owner;
    BoolState& active;
};

WaveSelection::Handle::Handle(WaveSelection& box) : HxComponent(box.getServices()), owner(box) {}

void WaveSelection::Handle::mouseEnter(juce::MouseEvent const&)
{
    hovered = true;
    repaint();
}

void WaveSelection::Handle::mouseExit(juce::MouseEvent const&)
{
    hovered = false;
    repaint();
}

void WaveSelection::Handle::mouseDown(juce::MouseEvent const& event)
{
    owner.beginDrag(*this, event);
}

// Alt counts as option and Ctrl as control when choosing the handle's target list.
void WaveSelection::Handle::mouseDrag(juce::MouseEvent const& event)
{
    owner.selectionChangeWithMouseDrag(targetsFor(event.mods.isAltDown(), event.mods.isCtrlDown()), *this,
                                       event);
}

void WaveSelection::Handle::mouseUp(juce::MouseEvent const&)
{
    owner.endDrag(*this);
}

WaveSelection::Targets const& WaveSelection::Handle::targetsFor(bool option, bool control) const
{
    if (option && control)
        return controlOptionTargets;
    if (option)
        return optionTargets;
    return control ? controlTargets : plainTargets;
}

void WaveSelection::Handle::paint(juce::Graphics& g)
{
    // A hovered handle fills its whole square; otherwise a centred square of HANDLE_SIZE (default
    // 4): in a 5-pixel handle the offset is (5 - 4) / 2 = 0.
    int const side = hovered ? getWidth() : owner.intAttribute(Marks::HANDLE_SIZE, 4);
    int const offset = hovered ? 0 : (getWidth() - side) / 2;
    juce::Rectangle<int> const square(offset, offset, side, side);
    g.setColour(owner.getAttribute(Marks::HANDLE_FILL));
    g.fillRect(square);
    g.setColour(owner.getAttribute(Marks::HANDLE_OUTLINE));
    g.drawRect(square, 1);
}

WaveSelection::WaveSelection(WaveSelectionController& selectionController, Config const& configuration)
    : ConfigurableElement(*configuration.geometry.getServiceProvider()),
      Control(*configuration.geometry.getServiceProvider()), controller(selectionController),
      model(configuration.model), geometry(configuration.geometry), snapContext(configuration.snapContext),
      config(configuration)
{
    // Corners and edges come first because buildHandles hangs handles on them, and the variants
    // must be set before buildHandles reads the hover size from them.
    buildCorners();
    setVariants(AttributeListSet{config.style});
    setVariant(0);
    setTip(Texts::getInstance().waveMoveResizeSelection.getText());
    buildHandles();
    listenToModifierKeys();
    geometry.component.addAndMakeVisible(this);
}

WaveSelection::~WaveSelection()
{
    // Stops the glide before the listener goes, so no completion can reach a box being destroyed.
    juce::Desktop::getInstance().getAnimator().cancelAnimation(this, false);
    animationListener.reset();
    keyListeners.clear();
}

ConfigurableKind const& WaveSelection::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Marks::kind);
    return effective;
}

void WaveSelection::buildCorners()
{
    // Outward directions in pixel space for corners 0..3: top-left, top-right, bottom-right,
    // bottom-left.
    static constexpr std::array<juce::Point<float>, 4> directions{
        {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
    // corners holds the handle corners at 0..3, the edge midpoints at 4..7 and the area's limits
    // at 8..11; targets name corners by these indexes.
    for (int i = 0; i < 4; ++i)
    {
        auto const index = static_cast<size_t>(i);
        auto& corner = handleCorners[index];
        corner.id = i;
        // Clockwise neighbours: corner 0 has previous 3 and next 1.
        corner.previous = (i + 3) % 4;
        corner.next = (i + 1) % 4;
        corner.isRight = i == 1 || i == 2;
        corner.isTop = i < 2;
        corner.direction = directions[index];
        corners[index] = &corner;

        auto const& row = edgeTable[index];
        // The edge's handle stays null until buildHandles.
        edges[index] = {i, row.axis, row.cornerA, row.midpoint, row.cornerB, row.low, row.high, nullptr, {}};
        midpoints[index] = Corner{};
        midpoints[index].id = 4 + i;
        midpoints[index].previous = row.cornerA;
        midpoints[index].next = row.cornerB;
        corners[index + 4] = &midpoints[index];

        limits[index].id = 8 + i;
        limits[index].position = limitPositions[index];
        // The limits link among themselves, as 11, 8, 9, 10 around the area.
        limits[index].previous = 8 + (i + 3) % 4;
        limits[index].next = 8 + (i + 1) % 4;
        corners[index + 8] = &limits[index];
    }
}

void WaveSelection::buildHandles()
{
    int const side = hoverSize();
    auto const add = [this, side]
    {
        auto* handle = new Handle(*this);
        handle->setSize(side, side);
        addChildComponent(handle);
        handles.push_back(handle);
        return handle;
    };
    for (auto& edge : edges)
    {
        // Each edge adds the handle of its starting corner and its own, giving eight handles in
        // the order corner 0, edge 0, corner 1, edge 1 and so on.
        handleCorners[static_cast<size_t>(edge.cornerA)].handle = add();
        edge.handle = add();
    }
}

void WaveSelection::listenToModifierKeys()
{
    // Alt and Ctrl changes show or hide handles at once, since the visible set depends on which
    // target lists are non-empty.
    auto& keys = getServices().getService<UiModifierState>(ServiceDomain::ui);
    keyListeners.push_back(std::make_unique<StateFunctionListener>(keys.altDown,
                                                                   [this, &keys](auto const&)
                                                                   {
                                                                       optionDown = keys.altDown.getValue();
                                                                       refreshHandles();
                                                                   }));
    keyListeners.push_back(std::make_unique<StateFunctionListener>(keys.ctrlDown,
                                                                   [this, &keys](auto const&)
                                                                   {
                                                                       controlDown = keys.ctrlDown.getValue();
                                                                       refreshHandles();
                                                                   }));
    // The current keys are read once here; later changes arrive through the listeners.
    optionDown = keys.altDown.getValue();
    controlDown = keys.ctrlDown.getValue();
}

void WaveSelection::refreshHandles()
{
    // A handle shows only while handles are shown and it has targets for the keys now held.
    for (auto* handle : handles)
        handle->setVisible(handlesShown && !handle->targetsFor(optionDown, controlDown).empty());
}

int WaveSelection::intAttribute(TypedAttributeId<AttributeType::INT> const& attribute, int fallback) const
{
    // Reads the attribute from the current variant; the fallback serves when it is absent or not
    // an INT.
    auto const* stored = getVariants()[static_cast<size_t>(getVariantIndex())].find(attribute.getId());
    auto const* value = stored != nullptr ? stored->get<AttributeType::INT>() : nullptr;
    return value != nullptr ? *value : fallback;
}

int WaveSelection::hoverSize() const
{
    return intAttribute(Marks::HANDLE_HOVER_SIZE, 5);
}

int WaveSelection::paddingSize() const
{
    return intAttribute(Marks::PADDING, 3);
}

// Activation

void WaveSelection::activateForModel(BoolState& active, bool fromRubberBand, bool animate,
                                     StateModelModification const* pending)
{
    int const hover = hoverSize();
    // A rubber band no larger than a handle on both sides counts as a click and deletes the box.
    if (fromRubberBand && getWidth() <= hover && getHeight() <= hover)
        return abandon();
    auto const data = buildSelectionData(fromRubberBand);
    if (data.points.empty())
        return abandon();
    // A false result means the box is already deleted, so nothing here may touch it.
    if (!recordSelection(data, pending))
        return;
    takeOverCorners(data);
    if (!animate)
    {
        setBounds(computeBounds());
        completeActivation(active);
        return;
    }
    // The listener keeps the active state and calls completeActivation once the glide of
    // glideMilliseconds ends.
    animationListener = std::make_unique<AnimationListener>(*this, active);
    juce::Desktop::getInstance().getAnimator().animateComponent(this, computeBounds(), 1.0f,
                                                                glideMilliseconds, false, 0.5, 0.5);
}

// Deletes this box.
void WaveSelection::abandon()
{
    controller.deleteSelection();
}

// False when the recording removed the box (a listener dropped the selection at once).
bool WaveSelection::recordSelection(WaveSelectionData const& data, StateModelModification const* pending)
{
    juce::Component::SafePointer<WaveSelection> alive(this);
    // While set, updateFromData ignores the model's echo of this recording.
    updating = true;
    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(model.getModifier().getData());
    auto* log = carrier != nullptr ? carrier->getLog() : nullptr;
    // When the pending modification is the redo of the log's last performed step, it is undone
    // before the selection is recorded.
    if (pending != nullptr && log != nullptr)
        if (auto const* step = log->getLastPerformedStep();
            step != nullptr && step->getRedo().get() == pending)
            log->undo();
    WaveStateModel::modify(model, [&data](WaveStateModel& wave)
                           { wave.getModifier().setSelection(&data, StateUpdateContext{}); });
    // updating stays set here: the box is gone and no member may be touched.
    if (alive == nullptr)
        return false;
    updating = false;
    return true;
}

WaveSelectionData WaveSelection::buildSelectionData(bool fromRubberBand) const
{
    WaveSelectionData data;
    auto const& points = pointsOf(model);
    auto const area = getBounds();
    for (size_t i = 0; i < points.size(); ++i)
    {
        auto const* point = points[i].get();
        // Points with factor 0, and the first point while it is fixed, are never selected.
        if (point->factor == 0 || (i == 0 && snapContext.firstPointFixed))
            continue;
        // Every movable point gets its index, inside the rubber band or not, for the sort's
        // tie-breaking later.
        data.pointIndex[point] = static_cast<int>(i);
        // The rubber band test is in pixels, against the box's current bounds.
        if (fromRubberBand && !area.contains(pixelOf({static_cast<float>(point->x), point->y})))
            continue;
        data.points.push_back(point);
        data.positions.emplace_back(static_cast<float>(point->x), point->y);
        data.factors.push_back(point->factor);
    }
    fitToPositions(data);
    return data;
}

// Each corner starts at the opposite limit and grows toward the positions: (100, 0.5) and (300,
// -0.2) give top-left (100, 0.5), top-right (300, 0.5), bottom-right (300, -0.2), bottom-left
// (100, -0.2).
void WaveSelection::fitToPositions(WaveSelectionData& data)
{
    for (size_t i = 0; i < 4; ++i)
    {
        auto& corner = data.corners[i];
        corner = limitPositions[(i + 2) % 4];
        bool const isRight = i == 1 || i == 2;
        bool const isTop = i < 2;
        for (auto const& position : data.positions)
        {
            corner.x = isRight ? std::max(corner.x, position.x) : std::min(corner.x, position.x);
            corner.y = isTop ? std::max(corner.y, position.y) : std::min(corner.y, position.y);
        }
    }
    auto const bottomLeft = data.corners[3];
    auto const topRight = data.corners[1];
    // The bounds' y is the lowest value, not the top: the example gives x 100, y -0.2, width 200,
    // height 0.7.
    data.bounds = {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

void WaveSelection::takeOverCorners(WaveSelectionData const& data)
{
    for (size_t i = 0; i < 4; ++i)
        handleCorners[i].position = data.corners[i];
    // Capabilities come first because the target lists depend on them, and the visibility refresh
    // on the target lists.
    updateCapabilities(data);
    buildTargets();
    refreshHandles();
}

void WaveSelection::completeActivation(BoolState& active)
{
    handlesShown = true;
    refreshHandles();
    // The active state is set only once the box stands at its final bounds.
    active.getModifier().setValue(true, active.getDefaultContext());
    creating = false;
    geometry.component.repaint();
}

void WaveSelection::updateFromData(WaveSelectionData const& data)
{
    // Ignores the echo of the box's own recording.
    if (updating)
        return;
    // During a drag the corners belong to the drag, so only the bounds are recomputed.
    if (!dragging)
    {
        creating = false;
        handlesShown = true;
        takeOverCorners(data);
    }
    setBounds(computeBounds());
    repaint();
}

// Layout

juce::Point<int> WaveSelection::pixelOf(juce::Point<float> position) const
{
    // Time is truncated, value 1 maps to the area's top and -1 to its bottom: with area (10, 20,
    // 400, 200), (4096, 0.5) becomes (210, 70).
    auto const area = geometry.getDrawingArea().toFloat();
    auto const time = std::trunc(position.x);
    return {static_cast<int>(std::round(area.getX() + area.getWidth() * time / 8192.0f)),
            static_cast<int>(std::round(area.getY() + area.getHeight() * (0.5f - position.y / 2.0f)))};
}

juce::Rectangle<int> WaveSelection::computeBounds()
{
    auto const pad = static_cast<float>(paddingSize());
    // Every handle corner's pixel is needed before any corner's arms, which look at both
    // neighbours.
    for (auto& corner : handleCorners)
        corner.pixel = pixelOf(corner.position).toFloat();

    std::optional<juce::Rectangle<int>> united;
    for (auto& corner : handleCorners)
    {
        auto const p = corner.pixel;
        auto const o = corner.direction * pad;
        // The centre sits pad pixels outward from the corner, diagonally.
        corner.centre = p + o;
        auto const u1 = unitToward(p, handleCorners[static_cast<size_t>(corner.previous)].pixel);
        auto const u2 = unitToward(p, handleCorners[static_cast<size_t>(corner.next)].pixel);
        juce::Point<float> const side1(o.y, -o.x);
        juce::Point<float> const side2(-o.y, o.x);
        // Each arm is three quarters of the way from the centre toward the corner pushed sideways
        // by the padding, or the centre itself; for an unskewed rectangle the two compared lengths
        // are equal, so both arms fall on the centre.
        corner.arm1 = (side1 - u1).getDistanceFromOrigin() > (-o - u1).getDistanceFromOrigin()
                          ? ((p + side1) * 3.0f + corner.centre) / 4.0f
                          : corner.centre;
        corner.arm2 = (side2 - u2).getDistanceFromOrigin() > (-o - u2).getDistanceFromOrigin()
                          ? ((p + side2) * 3.0f + corner.centre) / 4.0f
                          : corner.centre;
        corner.handle->setCentrePosition(roundToEven(corner.centre));
        auto const handleBounds = corner.handle->getBounds();
        united = united.has_value() ? united->getUnion(handleBounds) : handleBounds;
    }

    for (auto& edge : edges)
    {
        auto const& a = handleCorners[static_cast<size_t>(edge.cornerA)];
        auto const& b = handleCorners[static_cast<size_t>(edge.cornerB)];
        float const l1 = a.centre.getDistanceFrom(a.arm2);
        float const l2 = a.arm2.getDistanceFrom(b.arm1);
        float const l3 = b.arm1.getDistanceFrom(b.centre);
        // The edge handle goes halfway along the path from one corner's centre through its arm2
        // and the next corner's arm1 to that corner's centre.
        float const half = (l1 + l2 + l3) / 2.0f;
        if (l1 > 0.0f && l1 >= half)
            edge.centre = pointAlong(a.centre, a.arm2, half);
        else if (l2 > 0.0f && l1 + l2 >= half)
            edge.centre = pointAlong(a.arm2, b.arm1, half - l1);
        else if (l3 > 0.0f && l1 + l2 + l3 >= half)
            edge.centre = pointAlong(b.arm1, b.centre, half - l1 - l2);
        else
            edge.centre = a.arm2;
        edge.handle->setCentrePosition(roundToEven(edge.centre));
    }

    // united always holds a value, since the loop above ran over four corners.
    auto const origin = united->getPosition();
    auto const shift = origin.toFloat();
    // Handles, arms and edge centres move into the box's own coordinates, whose origin is the
    // union's top-left.
    for (auto* handle : handles)
        handle->setTopLeftPosition(handle->getPosition() - origin);
    for (auto& corner : handleCorners)
    {
        corner.arm1 -= shift;
        corner.centre -= shift;
        corner.arm2 -= shift;
    }
    for (auto& edge : edges)
        edge.centre -= shift;

    outline.clear();
    // The outline runs arm1, centre, arm2 around each corner, closing back at the last corner's
    // arm2.
    outline.startNewSubPath(handleCorners[3].arm2);
    for (auto const& corner : handleCorners)
    {
        outline.lineTo(corner.arm1);
        outline.lineTo(corner.centre);
        outline.lineTo(corner.arm2);
    }
    outline.closeSubPath();
    // The returned union is in the parent's coordinates, ready for setBounds or the glide.
    return *united;
}

// Painting and hit testing

void WaveSelection::paint(juce::Graphics& g)
{
    // Until activation completes, the box draws a plain rubber band inset by half a handle, at
    // least one pixel wide and high.
    if (creating)
    {
        int const hover = hoverSize();
        int const width = getWidth() - hover;
        int const height = getHeight() - hover;
        juce::Rectangle<int> const band(hover / 2, hover / 2, width < 2 ? 1 : width, height < 2 ? 1 : height);
        g.setColour(getAttribute(Marks::FILL));
        g.fillRect(band);
        g.setColour(getAttribute(Marks::OUTLINE));
        g.drawRect(band, 1);
        return;
    }
    g.setColour(getAttribute(Marks::FILL));
    g.fillPath(outline);
    g.setColour(getAttribute(Marks::OUTLINE));
    g.strokePath(outline,
                 juce::PathStrokeType(1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void WaveSelection::resized()
{
    geometry.component.repaint();
}

void WaveSelection::moved()
{
    geometry.component.repaint();
}

// Presses between the outline and the handle squares reach the wave editor beneath.
bool WaveSelection::hitTest(int x, int y)
{
    bool selfClicks = false;
    bool childClicks = false;
    getInterceptsMouseClicks(selfClicks, childClicks);
    // A box set not to take clicks, or a point outside it, passes the press on.
    if (!selfClicks || !getLocalBounds().contains(x, y))
        return false;
    if (outline.contains(static_cast<float>(x), static_cast<float>(y)))
        return true;
    // Children are tried from the top-most down, and hidden handles are skipped.
    for (int i = getNumChildComponents(); --i >= 0;)
    {
        auto* handle = getChildComponent(i);
        if (!handle->isVisible())
            continue;
        auto const local = handle->getLocalPoint(this, juce::Point<int>(x, y));
        if (handle->getLocalBounds().contains(local) && handle->hitTest(local.x, local.y))
            return true;
    }
    return false;
}

// Mouse handling

void WaveSelection::mouseDown(juce::MouseEvent const& event)
{
    // A popup press shows the cursor and opens the menu at the screen position instead of starting
    // a drag.
    if (event.mods.isPopupMenu())
    {
        showMouseCursor(*this);
        if (config.onPopup)
            config.onPopup(localPointToGlobal(event.getPosition()));
        return;
    }
    beginDrag(*this, event);
}

void WaveSelection::mouseDrag(juce::MouseEvent const& event)
{
    selectionChangeWithMouseDrag(boxTargetsFor(event.mods), *this, event);
}

WaveSelection::Targets const& WaveSelection::boxTargetsFor(juce::ModifierKeys keys) const
{
    // Alt with Ctrl moves only in time, Alt alone only in value, otherwise on both axes.
    if (keys.isAltDown())
        return keys.isCtrlDown() ? moveXTargets : moveYTargets;
    return moveTargets;
}

void WaveSelection::mouseUp(juce::MouseEvent const& event)
{
    endDrag(*this);
    // A release counts as still when the pointer is back within half a pixel of the press.
    bool const still = std::nearbyint(event.position.getDistanceFrom(event.mouseDownPosition)) == 0.0f;
    bool const clearing =
        event.mods.isShiftDown() || event.mods.isAltDown() || event.getNumberOfClicks() >= 2;
    // clearSelection deletes this box, so this must stay the last statement.
    if (still && clearing && controller.getSelection() != nullptr)
        controller.clearSelection(); // deletes this box
}

juce::Point<int> WaveSelection::toEditor(juce::Component const& source, juce::Point<float> position) const
{
    // Drag positions are measured in the editor's pixels whichever child received the event.
    return roundToEven(geometry.component.getLocalPoint(&source, position));
}

void WaveSelection::beginDrag(juce::Component& pressed, juce::MouseEvent const& event)
{
    // The pressed component's screen place and the pointer are kept so endDrag can return the
    // pointer shifted by as far as the component travelled.
    pressOrigin = pressed.getScreenPosition();
    pressPointer = getUnscaledMousePosition();
    dragging = true;
    pressed.toFront(true);
    handlesShown = false;
    refreshHandles();
    hidePointer(pressed);
    if (config.onDragStart)
        config.onDragStart();
    anchor = toEditor(*event.eventComponent, event.position);
    // A value no key state equals, so the first drag step re-anchors.
    lastModifiers = noModifiers;
}

void WaveSelection::endDrag(juce::Component& pressed)
{
    // A release without a started drag changes nothing.
    if (!dragging)
        return;
    showMouseCursor(pressed);
    handlesShown = true;
    refreshHandles();
    if (config.onDragEnd)
        config.onDragEnd();
    // The hidden pointer reappears at the press place plus the pressed component's travel, keeping
    // it over the handle.
    setUnscaledMousePosition(pressPointer + (pressed.getScreenPosition() - pressOrigin).toFloat());
    dragging = false;
}

// Transforms

bool WaveSelection::isSnapping(juce::ModifierKeys keys) const
{
    // Shift inverts the grid's snap setting.
    return keys.isShiftDown() != snapContext.gridUtil.settings.isSnapped.getValue();
}

juce::Point<float> WaveSelection::snapPoint(juce::Point<float> point) const
{
    auto const& grid = snapContext.gridUtil;
    return {static_cast<float>(grid.snapX(static_cast<int>(std::round(point.x)))), grid.snapY(point.y)};
}

void WaveSelection::reanchor(juce::Point<int> position, bool snapping)
{
    anchor = position;
    // Each corner's start is the place the drag measures from; snapped starts keep snapped corners
    // on the grid.
    for (auto& corner : handleCorners)
        corner.start = snapping ? snapPoint(corner.position) : corner.position;
    for (auto& midpoint : midpoints)
    {
        // A midpoint is the mean of its edge's two corners, snapped when snapping, and bounds
        // corners dragged toward it.
        auto const mean = (corners[static_cast<size_t>(midpoint.previous)]->position +
                           corners[static_cast<size_t>(midpoint.next)]->position) /
                          2.0f;
        midpoint.position = snapping ? snapPoint(mean) : mean;
    }
}

void WaveSelection::selectionChangeWithMouseDrag(Targets const& targets, juce::Component& pressed,
                                                 juce::MouseEvent const& event)
{
    if (!dragging)
        return;
    hidePointer(pressed);
    int const keys = effectiveKeys(event.mods);
    bool const snapping = isSnapping(event.mods);
    auto const current = toEditor(*event.eventComponent, event.position);
    // Any change of keys starts a new measurement from the current pointer and corner places, so a
    // new target list moves from where the box is.
    if (keys != lastModifiers)
    {
        lastModifiers = keys;
        reanchor(current, snapping);
    }

    // Without a drawing area no pixel maps to the wave: the box stays.
    if (!geometry.hasDrawingArea())
        return;
    auto const area = geometry.getDrawingArea();
    int const width = area.getWidth();
    float const halfHeight = static_cast<float>(area.getHeight()) * 0.5f;
    // Pixels become wave units: on a 512-pixel area 10 pixels right is 10 * 8192 / 512 = 160; on a
    // 200-pixel height 20 pixels up is 20 / 100 = 0.2.
    juce::Point<float> const wanted(static_cast<float>((current.x - anchor.x) * 8192 / width),
                                    static_cast<float>(anchor.y - current.y) / halfHeight);
    auto delta = limitDelta(wanted, targets);
    // A shrunken delta pulls the hidden pointer back by the unused pixels, so it stays over the
    // limit instead of running past it.
    if (delta != wanted)
    {
        int const cx = width * static_cast<int>(std::trunc(delta.x - wanted.x)) / 8192;
        int const cy = static_cast<int>(std::trunc(halfHeight * (wanted.y - delta.y)));
        if (cx != 0 || cy != 0)
            setUnscaledMousePosition((event.getScreenPosition() + juce::Point<int>(cx, cy)).toFloat());
    }
    if (snapping)
        delta = snapPoint(delta);
    applyTargets(delta, targets);
    // Corners are snapped again after the move, since mirrored or limited movement can leave them
    // off the grid.
    if (snapping)
        for (auto& corner : handleCorners)
            corner.position = snapPoint(corner.position);
    // Writes the new corners into the selection and re-places every selected point.
    performModificationForSelectedPoints([this](WaveSelectionData& data) { copyCornersInto(data); });
}

// Each target can only shrink the delta: the most restrictive one wins.
juce::Point<float> WaveSelection::limitDelta(juce::Point<float> delta, Targets const& targets) const
{
    for (auto const& target : targets)
    {
        // Example: a corner starting at time 8000 with factor 1 and a delta of 500 would end at
        // 8500, above the upper limit 8192, so movement becomes 192 and the shared delta shrinks
        // to 192.
        float const start = along(handleCorners[static_cast<size_t>(target.corner)].start, target.axis);
        float& share = along(delta, target.axis);
        float const d = share;
        float movement = d * target.factor;
        float const end = start + movement;
        float const low = along(corners[static_cast<size_t>(target.low)]->position, target.axis);
        float const high = along(corners[static_cast<size_t>(target.high)]->position, target.axis);
        if (low > end)
            movement = low - start;
        else if (end > high)
            movement = high - start;
        // A zero share stays zero; the check comes after the clamp so the clamp itself still runs
        // for every target.
        if (d == 0.0f)
            continue;
        float const reduced = target.factor * movement;
        if (reduced == 0.0f)
            share = 0.0f;
        else if (std::abs(reduced) < std::abs(d))
            share = reduced;
    }
    return delta;
}

void WaveSelection::applyTargets(juce::Point<float> delta, Targets const& targets)
{
    for (auto const& target : targets)
    {
        auto& corner = handleCorners[static_cast<size_t>(target.corner)];
        // Each target moves its corner on its axis from the start by the delta, reversed when the
        // factor is -1.
        along(corner.position, target.axis) =
            along(corner.start, target.axis) + target.factor * along(delta, target.axis);
    }
}

void WaveSelection::copyCornersInto(WaveSelectionData& data) const
{
    for (size_t i = 0; i < 4; ++i)
        data.corners[i] = handleCorners[i].position;
}

void WaveSelection::move(juce::Point<float> delta, std::function<void(WaveSelectionData&)> const& change)
{
    // A keyboard move measures from where the corners stand now, not from a drag's start.
    for (auto& corner : handleCorners)
        corner.start = corner.position;
    applyTargets(limitDelta(delta, moveTargets), moveTargets);
    performModificationForSelectedPoints(
        [this, &change](WaveSelectionData& data)
        {
            copyCornersInto(data);
            change(data);
        });
}

void WaveSelection::flipVertical()
{
    // A zero delta keeps the corners; only the selection-time positions are mirrored.
    move({},
         [](WaveSelectionData& data)
         {
             // Mirrors the value inside the bounds: with y -0.2 and height 0.7, value 0.5 becomes
             // -0.4 + 0.7 - 0.5 = -0.2.
             for (auto& position : data.positions)
                 position.y = 2.0f * data.bounds.getY() + data.bounds.getHeight() - position.y;
         });
}

void WaveSelection::flipHorizontal()
{
    move({},
         [](WaveSelectionData& data)
         {
             // Times are mirrored inside the bounds, then positions and factors are reversed so
             // each point takes its mirrored partner's place and factor.
             for (auto& position : data.positions)
                 position.x = 2.0f * data.bounds.getX() + data.bounds.getWidth() - position.x;
             std::reverse(data.positions.begin(), data.positions.end());
             std::reverse(data.factors.begin(), data.factors.end());
         });
}

namespace
{
// Where a position at selection time lies in the box of the current corners.
WavePoint placeInCorners(WaveSelectionData const& data, size_t i)
{
    // Bilinear placement: bounds x 100 width 200, y -0.2 height 0.7 and position (200, 0.15) give
    // u = v = 0.5; with the right corners dragged to time 500 the point lands at time 300, value
    // 0.15. A zero-width or zero-height bounds gives 0 on that axis.
    auto const& b = data.bounds;
    auto const& position = data.positions[i];
    float const u = b.getWidth() != 0.0f ? (position.x - b.getX()) / b.getWidth() : 0.0f;
    float const v = b.getHeight() != 0.0f ? (position.y - b.getY()) / b.getHeight() : 0.0f;
    auto const& [tl, tr, br, bl] = data.corners;
    float const topTime = tl.x + u * (tr.x - tl.x);
    float const bottomTime = bl.x + u * (br.x - bl.x);
    float const topValue = tl.y + u * (tr.y - tl.y);
    float const bottomValue = bl.y + u * (br.y - bl.y);
    // Time is truncated and value clamped to -1..1; the factor is the one kept at selection time.
    return {static_cast<int>(std::trunc(bottomTime + v * (topTime - bottomTime))),
            juce::jlimit(-1.0f, 1.0f, bottomValue + v * (topValue - bottomValue)), data.factors[i]};
}
} // namespace

void WaveSelection::performModificationForSelectedPoints(
    std::function<void(WaveSelectionData&)> const& change)
{
    // Read once outside, so the modification sees the setting as it was when the drag step began.
    bool const firstPointFixed = snapContext.firstPointFixed;
    WaveStateModel::modify(
        model,
        [&change, firstPointFixed](WaveStateModel& wave)
        {
            auto const& selection = wave.getData()->selection;
            if (selection == nullptr)
                return;
            // change works on a copy, stored back by setSelection at the end.
            auto data = *selection;
            change(data);
            auto const* first = pointsOf(wave).empty() ? nullptr : pointsOf(wave).front().get();
            std::vector<WavePoint> values;
            values.reserve(data.points.size());
            for (size_t i = 0; i < data.points.size(); ++i)
            {
                auto value = placeInCorners(data, i);
                // With the first point fixed, the wave's first point keeps its selection-time time
                // and every other point stays within 1..8191.
                if (firstPointFixed)
                    value.x = data.points[i] == first ? static_cast<int>(std::trunc(data.positions[i].x))
                                                      : juce::jlimit(1, 8191, value.x);
                values.push_back(value);
            }
            auto& modifier = wave.getModifier();
            // replacePoints returns the new points; the selection's index entries are moved to
            // them before the selection takes them.
            auto const replaced = modifier.replacePoints(data.points, values, StateUpdateContext{});
            for (size_t i = 0; i < replaced.size(); ++i)
                sortIndexVector(data, data.points[i], replaced[i]);
            data.points = replaced;
            auto const& index = data.pointIndex;
            // Time order, with ties in the order of the recorded indexes; a point absent from the
            // index never sorts before another at the same time.
            modifier.sortPoints(
                [&index](WavePoint const& a, WavePoint const& b)
                {
                    if (a.x != b.x)
                        return a.x < b.x;
                    auto const numberA = index.find(&a);
                    auto const numberB = index.find(&b);
                    return numberA != index.end() && numberB != index.end() &&
                           numberA->second < numberB->second;
                },
                StateUpdateContext{});
            modifier.setSelection(&data, StateUpdateContext{});
        });
}

// Capabilities and target lists

void WaveSelection::updateCapabilities(WaveSelectionData const& data)
{
    // A flat selection cannot scale on that axis: every corner target on it is left out.
    canScaleX = data.bounds.getWidth() > 0.0f;
    canScaleY = data.bounds.getHeight() > 0.0f;
    std::set<std::pair<float, float>> distinct;
    for (auto const& position : data.positions)
        distinct.emplace(position.x, position.y);
    // Skewing needs more than two distinct positions, or a selection with no height.
    canSkew = distinct.size() > 2 || data.bounds.getHeight() == 0.0f;
}

void WaveSelection::addCornerTarget(Targets& list, int corner, Edge const& edge, bool toMidpoint) const
{
    if (!(edge.axis == 0 ? canScaleX : canScaleY))
        return;
    // For corner 0 on the left edge (axis 1, low 3, high 0), high becomes the upper limit and low
    // the bottom-left corner or midpoint 7: its value stays between that corner and 1.
    int const low = edge.low == corner ? lowerLimit : (toMidpoint ? edge.midpoint : edge.low);
    int const high = edge.high == corner ? upperLimit : (toMidpoint ? edge.midpoint : edge.high);
    list.push_back({corner, edge.axis, low, high, 1.0f});
}

void WaveSelection::addEdgeFreeTargets(Targets& list, Edge const& edge) const
{
    // Both corners of the edge move freely on its axis within the area, sliding the whole edge.
    list.push_back({edge.cornerA, edge.axis, lowerLimit, upperLimit, 1.0f});
    list.push_back({edge.cornerB, edge.axis, lowerLimit, upperLimit, 1.0f});
}

void WaveSelection::addCornerDragTargets(Targets& list, int corner, bool toMidpoint) const
{
    // Corner dragging needs both axes scalable, otherwise it adds nothing.
    if (!canScaleX || !canScaleY)
        return;
    auto const edge = [this](int index) -> Edge const& { return edges[static_cast<size_t>(index % 4)]; };
    // For corner 0: it moves in value and time, the bottom-left corner follows its time and the
    // top-right its value, so the box stays rectangular about the fixed opposite corner.
    addCornerTarget(list, corner, edge(corner + 3), toMidpoint);
    addCornerTarget(list, corner, edge(corner), toMidpoint);
    addCornerTarget(list, (corner + 3) % 4, edge(corner + 2), toMidpoint);
    addCornerTarget(list, (corner + 1) % 4, edge(corner + 1), toMidpoint);
}

namespace
{
// Runs append, then makes every target it appended move the opposite way.
template <class Append>
void appendMirrored(WaveSelection::Targets& list, Append&& append)
{
    // Only targets appended here are reversed; earlier entries keep their factor.
    auto const first = list.size();
    append();
    for (auto i = first; i < list.size(); ++i)
        list[i].factor = -1.0f;
}
} // namespace

void WaveSelection::buildTargets()
{
    // The box's own move lists: every handle corner may move on each axis, anywhere within the
    // area's limits.
    moveTargets.clear();
    moveXTargets.clear();
    moveYTargets.clear();
    for (auto const& edge : edges)
    {
        HandleTarget const alongTime{edge.cornerA, 0, lowerLimit, upperLimit, 1.0f};
        HandleTarget const alongValue{edge.cornerA, 1, lowerLimit, upperLimit, 1.0f};
        moveXTargets.push_back(alongTime);
        moveYTargets.push_back(alongValue);
        moveTargets.push_back(alongTime);
        moveTargets.push_back(alongValue);
    }
    for (auto const& edge : edges)
    {
        buildCornerHandleTargets(edge);
        buildEdgeHandleTargets(edge);
    }
}

void WaveSelection::buildCornerHandleTargets(Edge const& edge)
{
    int const c = edge.cornerA;
    int const opposite = (c + 2) % 4;
    auto& handle = *handleCorners[static_cast<size_t>(c)].handle;
    for (auto* list :
         {&handle.plainTargets, &handle.optionTargets, &handle.controlTargets, &handle.controlOptionTargets})
        list->clear();

    // Plain dragging scales from the fixed opposite corner.
    addCornerDragTargets(handle.plainTargets, c, false);
    addCornerDragTargets(handle.optionTargets, c, true);
    // With option the corner stops at the midpoints and the opposite corner moves the mirrored
    // way, scaling about the centre.
    appendMirrored(handle.optionTargets, [&] { addCornerDragTargets(handle.optionTargets, opposite, true); });
    // Without skewing or time scaling the control lists stay empty, which hides the handle while
    // Ctrl is held.
    if (!canSkew || !canScaleX)
        return;
    // The corner moves on the value axis along its vertical edge.
    auto const tilt = [this](Targets& list, int corner)
    {
        for (int index : {(corner + 3) % 4, corner})
            if (edges[static_cast<size_t>(index)].axis == 1)
                addCornerTarget(list, corner, edges[static_cast<size_t>(index)], false);
    };
    tilt(handle.controlTargets, c);
    tilt(handle.controlOptionTargets, c);
    // Control with option tilts the opposite corner the mirrored way as well.
    appendMirrored(handle.controlOptionTargets, [&] { tilt(handle.controlOptionTargets, opposite); });
}

void WaveSelection::buildEdgeHandleTargets(Edge const& edge)
{
    auto const edgeAt = [this](int index) -> Edge const& { return edges[static_cast<size_t>(index % 4)]; };
    // The opposite edge: top with bottom, right with left.
    auto const& opposite = edgeAt(edge.index + 2);
    auto& handle = *edge.handle;
    for (auto* list :
         {&handle.plainTargets, &handle.optionTargets, &handle.controlTargets, &handle.controlOptionTargets})
        list->clear();
    // The edge's two corners move across it, toward the opposite edge or toward the edge's midpoints.
    auto const across = [&](Targets& list, Edge const& moving, bool toMidpoint)
    {
        addCornerTarget(list, moving.cornerA, edgeAt(moving.index + 3), toMidpoint);
        addCornerTarget(list, moving.cornerB, edgeAt(moving.index + 1), toMidpoint);
    };
    auto const shear = [&](Targets& list, Edge const& moving)
    {
        if (moving.axis == 1 && canScaleX)
            addEdgeFreeTargets(list, moving);
    };

    // Plain dragging moves the edge across, toward or away from the opposite edge.
    across(handle.plainTargets, edge, false);
    across(handle.optionTargets, edge, true);
    // With option the opposite edge moves the mirrored way, and both stop at the midpoints.
    appendMirrored(handle.optionTargets, [&] { across(handle.optionTargets, opposite, true); });
    // Without skewing the control lists stay empty and the edge handle hides while Ctrl is held.
    if (!canSkew)
        return;
    across(handle.controlTargets, edge, false);
    // For a vertical edge control adds free sliding along value, shearing the box; for a
    // horizontal edge shear adds nothing.
    shear(handle.controlTargets, edge);
    across(handle.controlOptionTargets, edge, true);
    shear(handle.controlOptionTargets, edge);
    appendMirrored(handle.controlOptionTargets,
                   [&]
                   {
                       across(handle.controlOptionTargets, opposite, true);
                       shear(handle.controlOptionTargets, opposite);
                   });
}
