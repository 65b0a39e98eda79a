#pragma once

#include "state/BoolState.h"
#include "state/StateModelModification.h"
#include "ui/base/ConfigurableElement.h"
#include "ui/elements/Control.h"
#include "ui/elements/TipClient.h"
#include "ui/style/AttributeList.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class StateListener;
class WaveGuiUtil;
class WaveSelectionController;
class WaveStateModel;
struct WaveSelectionData;
struct WaveSnapContext;

// The box around a wave's selected points, with four corner and four edge handles. Dragging the box
// or a handle moves its corners within limits; the selected points are then placed anew inside the
// quadrilateral of the corners, always from where they were when the selection was made, so nothing
// drifts over a drag. The box follows the selection kept in the wave's data.
class WaveSelection : public ConfigurableElement, public Control
{
public:
    struct Config
    {
        WaveStateModel& model;
        WaveGuiUtil& geometry;
        WaveSnapContext& snapContext;
        AttributeList style;
        // A press on the box or a handle starts a drag, and its release ends it.
        std::function<void()> onDragStart;
        std::function<void()> onDragEnd;
        // A secondary press on the box, at this screen position.
        std::function<void(juce::Point<int>)> onPopup;
    };

    // One corner movement of a drag: the corner moves on the axis (0 time, 1 value) by factor times
    // the delta, bounded by the positions of the corners low and high on that axis.
    struct HandleTarget
    {
        int corner;
        int axis;
        int low;
        int high;
        float factor;

        bool operator==(HandleTarget const&) const = default;
    };
    using Targets = std::vector<HandleTarget>;

    // Ids 0..3 are the box's corners (top-left clockwise), 4..7 the midpoints of the edges (top, right,
    // bottom, left) and 8..11 the limits of the wave's area, 9 the upper and 11 the lower one.
    struct Corner
    {
        virtual ~Corner() = default;

        int id = 0;
        juce::Point<float> position; // (time, value)
        int previous = 0;
        int next = 0;
    };

    class Handle;

    struct HandleCorner : Corner
    {
        bool isRight = false;
        bool isTop = false;
        juce::Point<float> direction; // on screen, y down
        juce::Point<float> pixel;
        juce::Point<float> start;
        Handle* handle = nullptr;
        // In the box's own coordinates.
        juce::Point<float> arm1, centre, arm2;
    };

    struct Edge
    {
        int index;
        int axis; // the axis the edge runs along
        int cornerA;
        int midpoint;
        int cornerB;
        int low;
        int high;
        Handle* handle = nullptr;
        juce::Point<float> centre;
    };

    // A square of side HANDLE_HOVER_SIZE that scales, tilts or shears the box when dragged.
    class Handle : public HxComponent
    {
    public:
        explicit Handle(WaveSelection& owner);

        void mouseEnter(juce::MouseEvent const& event) override;
        void mouseExit(juce::MouseEvent const& event) override;
        void mouseDown(juce::MouseEvent const& event) override;
        void mouseDrag(juce::MouseEvent const& event) override;
        void mouseUp(juce::MouseEvent const& event) override;
        void paint(juce::Graphics& g) override;

        // The list that the keys select.
        Targets const& targetsFor(bool option, bool control) const;

        Targets plainTargets;
        Targets optionTargets;
        Targets controlTargets;
        Targets controlOptionTargets;

    private:
        WaveSelection& owner;
        bool hovered = false;
    };

    WaveSelection(WaveSelectionController& controller, Config const& config);
    ~WaveSelection() override;

    void mouseDown(juce::MouseEvent const& event) override;
    void mouseDrag(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;
    bool hitTest(int x, int y) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void moved() override;
    ConfigurableKind const& kind() const override;

    // Turns the box drawn so far into a selection of the points it covers (every point unless
    // fromRubberBand), recorded in the wave's data; a pending step that only removed the previous
    // selection is taken back first, so both make one step. Abandons the box when it is too small
    // or covers no point: the controller then deletes it.
    void activateForModel(BoolState& active, bool fromRubberBand, bool animate,
                          StateModelModification const* pending);
    // Places the handles and the outline; the box's bounds in the wave editor.
    juce::Rectangle<int> computeBounds();
    void updateFromData(WaveSelectionData const& data);
    // The box around the data's positions: its corners and bounds.
    static void fitToPositions(WaveSelectionData& data);

    void beginDrag(juce::Component& pressed, juce::MouseEvent const& event);
    void endDrag(juce::Component& pressed);
    // One drag step over the targets.
    void selectionChangeWithMouseDrag(Targets const& targets, juce::Component& pressed,
                                      juce::MouseEvent const& event);
    // Runs change on the selection and places the selected points anew, as one change of the wave.
    void performModificationForSelectedPoints(std::function<void(WaveSelectionData&)> const& change);
    // Moves the box by a delta (time, value) within its limits, then runs change as above.
    void move(juce::Point<float> delta, std::function<void(WaveSelectionData&)> const& change);
    void flipHorizontal();
    void flipVertical();
    // A (time, value) on the grid.
    juce::Point<float> snapPoint(juce::Point<float> point) const;

    void updateCapabilities(WaveSelectionData const& data);
    void buildTargets();

    bool isCreating() const { return creating; }
    bool isDragging() const { return dragging; }
    bool areHandlesShown() const { return handlesShown; }
    HandleCorner const& getHandleCorner(int id) const { return handleCorners[static_cast<size_t>(id)]; }
    Edge const& getEdge(int index) const { return edges[static_cast<size_t>(index)]; }
    juce::Path const& getOutline() const { return outline; }
    Targets const& getMoveTargets() const { return moveTargets; }
    // HANDLE_HOVER_SIZE and PADDING of the style, 5 and 3 when it has none.
    int hoverSize() const;
    int paddingSize() const;

private:
    class AnimationListener;

    void buildCorners();
    void buildHandles();
    void listenToModifierKeys();
    void refreshHandles();
    void takeOverCorners(WaveSelectionData const& data);
    void completeActivation(BoolState& active);
    void abandon();
    bool recordSelection(WaveSelectionData const& data, StateModelModification const* pending);
    WaveSelectionData buildSelectionData(bool fromRubberBand) const;
    juce::Point<int> pixelOf(juce::Point<float> position) const;
    juce::Point<int> toEditor(juce::Component const& source, juce::Point<float> position) const;
    Targets const& boxTargetsFor(juce::ModifierKeys keys) const;
    bool isSnapping(juce::ModifierKeys keys) const;
    void reanchor(juce::Point<int> position, bool snapping);
    juce::Point<float> limitDelta(juce::Point<float> delta, Targets const& targets) const;
    void applyTargets(juce::Point<float> delta, Targets const& targets);
    void copyCornersInto(WaveSelectionData& data) const;
    void addCornerTarget(Targets& list, int corner, Edge const& edge, bool toMidpoint) const;
    void addEdgeFreeTargets(Targets& list, Edge const& edge) const;
    void addCornerDragTargets(Targets& list, int corner, bool toMidpoint) const;
    void buildCornerHandleTargets(Edge const& edge);
    void buildEdgeHandleTargets(Edge const& edge);
    int intAttribute(TypedAttributeId<AttributeType::INT> const& attribute, int fallback) const;

    WaveSelectionController& controller;
    WaveStateModel& model;
    WaveGuiUtil& geometry;
    WaveSnapContext& snapContext;
    Config const& config;

    bool creating = true;
    bool dragging = false;
    bool updating = false;

    juce::Point<int> pressOrigin;
    juce::Point<float> pressPointer;
    juce::Point<int> anchor;
    int lastModifiers = 0;

    bool handlesShown = false;
    bool optionDown = false;
    bool controlDown = false;

    std::unique_ptr<AnimationListener> animationListener;
    std::array<Edge, 4> edges;

    bool canSkew = true;
    bool canScaleX = false;
    bool canScaleY = false;

    juce::Path outline;
    std::vector<std::unique_ptr<StateListener>> keyListeners;
    std::vector<Handle*> handles;

    std::array<HandleCorner, 4> handleCorners;
    std::array<Corner, 4> midpoints;
    std::array<Corner, 4> limits;
    std::array<Corner*, 12> corners{};

    Targets moveTargets;
    Targets moveXTargets;
    Targets moveYTargets;
};
