/*
 * Declares, per element kind, one ConfigurableKind object and the typed attribute objects built
 * against it. Each attribute has a name string equal to its C++ name and a boolean flag. Some
 * kinds also have tables that map control states to attributes. All are inline variables, so each
 * is one object shared by every file including this header, and within a namespace each is
 * initialised after those defined above it. That is why kind comes first and every table follows
 * the attributes it names. Kinds appear in alphabetical order, the order kinds() returns.
 */
#pragma once

#include "ui/style/ConfigurableAttribute.h"
#include "ui/style/ControlStateValuesProvider.h"

#include <array>

// Every element kind of the program with the style attributes it declares: name, type and declaration
// flag. Each is one object for the whole program, built when the program loads; the per-state tables
// name the attribute that stands for each control state.
namespace Attributes
{
namespace BackgroundElement
{
// Eight attributes: seven state colours and a corner shape, all declared with true. Unlike most
// kinds, its NORMAL is also declared with true.
inline ConfigurableKind kind{"BackgroundElement"};
inline ColourAttribute const NORMAL{kind, "NORMAL", true};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
// Positions run normal, over, down, on, on-over, on-down, disabled, as the arguments show. Every
// table in this header keeps that order of seven, so a new table must too.
inline ControlStateValuesProvider<ColourAttribute const&> const colours{NORMAL,  OVER,    DOWN,    ON,
                                                                        ON_OVER, ON_DOWN, DISABLED};
} // namespace BackgroundElement

namespace BarElement
{
// Fifteen attributes: two flags, two handle sizes, seven state colours, three border sizes and
// corners. Only NORMAL is declared with false, and its state colours have no table here.
inline ConfigurableKind kind{"BarElement"};
inline BoolAttribute const ADAPT_CORNERS{kind, "ADAPT_CORNERS", true};
inline BoolAttribute const RELATIVE_AREA{kind, "RELATIVE_AREA", true};
// An unset int attribute reads as 0, the value-initialised default of AttributeValue.
inline IntAttribute const HANDLE_HEIGHT{kind, "HANDLE_HEIGHT", true};
inline IntAttribute const HANDLE_WIDTH{kind, "HANDLE_WIDTH", true};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
inline BordersAttribute const IN_ADD_BORDERS{kind, "IN_ADD_BORDERS", true};
inline BordersAttribute const IN_BORDERS{kind, "IN_BORDERS", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace BarElement

namespace Box
{
// Two attributes, a back colour and corners, both declared with true.
inline ConfigurableKind kind{"Box"};
inline ColourAttribute const BACK{kind, "BACK", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace Box

namespace EditorControl
{
// Ten attributes; CARET, TEXT and FONT are declared with false, the other seven with true.
inline ConfigurableKind kind{"EditorControl"};
inline BoolAttribute const CARET_VISIBLE{kind, "CARET_VISIBLE", true};
inline BoolAttribute const SELECT_ALL_WHEN_FOCUSED{kind, "SELECT_ALL_WHEN_FOCUSED", true};
inline BoolAttribute const STAY_FOCUSED{kind, "STAY_FOCUSED", true};
inline ColourAttribute const CARET{kind, "CARET", false};
inline ColourAttribute const SELECTED_TEXT{kind, "SELECTED_TEXT", true};
inline ColourAttribute const SELECTED_TEXT_BACK{kind, "SELECTED_TEXT_BACK", true};
inline ColourAttribute const TEXT{kind, "TEXT", false};
// A font attribute holds an optional font; when a style does not set it, it reads as emptyFont.
inline FontAttribute const FONT{kind, "FONT", false};
// An unset justification reads as defaultJustification, not as a value-initialised one.
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
} // namespace EditorControl

namespace FlatRingElement
{
// Only two colours, both declared with false, with no down, on or disabled colours.
inline ConfigurableKind kind{"FlatRingElement"};
inline ColourAttribute const BACK{kind, "BACK", false};
inline ColourAttribute const BACK_OVER{kind, "BACK_OVER", false};
} // namespace FlatRingElement

namespace FrameElement
{
inline ConfigurableKind kind{"FrameElement"};
// An unset THICKNESS reads as 0.0, the value-initialised float.
inline FloatAttribute const THICKNESS{kind, "THICKNESS", true};
inline ColourAttribute const NORMAL{kind, "NORMAL", true};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace FrameElement

namespace GradientElement
{
// Two sets of seven state colours, A and B, plus borders and corners. A and B are declared with
// false; every other attribute here is declared with true.
inline ConfigurableKind kind{"GradientElement"};
inline ColourAttribute const A{kind, "A", false};
inline ColourAttribute const A_OVER{kind, "A_OVER", true};
inline ColourAttribute const A_DOWN{kind, "A_DOWN", true};
inline ColourAttribute const A_ON{kind, "A_ON", true};
inline ColourAttribute const A_ON_OVER{kind, "A_ON_OVER", true};
inline ColourAttribute const A_ON_DOWN{kind, "A_ON_DOWN", true};
inline ColourAttribute const A_DISABLED{kind, "A_DISABLED", true};
inline ColourAttribute const B{kind, "B", false};
inline ColourAttribute const B_OVER{kind, "B_OVER", true};
inline ColourAttribute const B_DOWN{kind, "B_DOWN", true};
inline ColourAttribute const B_ON{kind, "B_ON", true};
inline ColourAttribute const B_ON_OVER{kind, "B_ON_OVER", true};
inline ColourAttribute const B_ON_DOWN{kind, "B_ON_DOWN", true};
inline ColourAttribute const B_DISABLED{kind, "B_DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
// Maps each of the seven control states to its A colour.
inline ControlStateValuesProvider<ColourAttribute const&> const firstColours{
    A, A_OVER, A_DOWN, A_ON, A_ON_OVER, A_ON_DOWN, A_DISABLED};
// Maps each of the seven control states to its B colour.
inline ControlStateValuesProvider<ColourAttribute const&> const secondColours{
    B, B_OVER, B_DOWN, B_ON, B_ON_OVER, B_ON_DOWN, B_DISABLED};
} // namespace GradientElement

namespace LabelElement
{
// Seven state colours, font, justification and borders; NORMAL and FONT are declared with false.
inline ConfigurableKind kind{"LabelElement"};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline FontAttribute const FONT{kind, "FONT", false};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
// Maps each of the seven control states to this kind's state colour.
inline ControlStateValuesProvider<ColourAttribute const&> const colours{NORMAL,  OVER,    DOWN,    ON,
                                                                        ON_OVER, ON_DOWN, DISABLED};
} // namespace LabelElement

namespace Layer
{
// Two flags, two plain colours and two layer colours; only COLOUR is declared with false.
inline ConfigurableKind kind{"Layer"};
inline BoolAttribute const DRAW_CLIPPING{kind, "DRAW_CLIPPING", true};
inline BoolAttribute const DRAW_LINE_WHEN_CLEAR{kind, "DRAW_LINE_WHEN_CLEAR", true};
inline ColourAttribute const CLIPPING_COLOUR{kind, "CLIPPING_COLOUR", true};
inline ColourAttribute const THRESHOLD_COLOUR{kind, "THRESHOLD_COLOUR", true};
// An unset layer colour reads as the value-initialised LayerColour.
inline LayerColourAttribute const COLOUR{kind, "COLOUR", false};
inline LayerColourAttribute const FROZEN_COLOUR{kind, "FROZEN_COLOUR", true};
} // namespace Layer

namespace MenuBuilder
{
// Two flags, six icon palettes, justification and borders, all declared with true.
inline ConfigurableKind kind{"MenuBuilder"};
inline BoolAttribute const REPLACES_TICK{kind, "REPLACES_TICK", true};
inline BoolAttribute const USE_FULL_AREA{kind, "USE_FULL_AREA", true};
// An unset palette reads as emptyPalette.
inline PaletteAttribute const ICON_NORMAL{kind, "ICON_NORMAL", true};
inline PaletteAttribute const ICON_HOVER{kind, "ICON_HOVER", true};
inline PaletteAttribute const ICON_HOVER_TICKED{kind, "ICON_HOVER_TICKED", true};
inline PaletteAttribute const ICON_INACTIVE{kind, "ICON_INACTIVE", true};
inline PaletteAttribute const ICON_INACTIVE_TICKED{kind, "ICON_INACTIVE_TICKED", true};
inline PaletteAttribute const ICON_TICKED{kind, "ICON_TICKED", true};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
} // namespace MenuBuilder

namespace MeterElement
{
// Two sets of seven state colours, the plain set and the ABOVE_ set, plus borders and corners.
// NORMAL alone is declared with false, and neither set has a table here.
inline ConfigurableKind kind{"MeterElement"};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline ColourAttribute const ABOVE{kind, "ABOVE", true};
inline ColourAttribute const ABOVE_OVER{kind, "ABOVE_OVER", true};
inline ColourAttribute const ABOVE_DOWN{kind, "ABOVE_DOWN", true};
inline ColourAttribute const ABOVE_ON{kind, "ABOVE_ON", true};
inline ColourAttribute const ABOVE_ON_OVER{kind, "ABOVE_ON_OVER", true};
inline ColourAttribute const ABOVE_ON_DOWN{kind, "ABOVE_ON_DOWN", true};
inline ColourAttribute const ABOVE_DISABLED{kind, "ABOVE_DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace MeterElement

namespace OscilloscopeView
{
// Four flags and an integer mode, all declared with true. Unset flags read as false and the mode
// as 0.
inline ConfigurableKind kind{"OscilloscopeView"};
inline BoolAttribute const DRAW_LEFTCHANNEL{kind, "DRAW_LEFTCHANNEL", true};
inline BoolAttribute const DRAW_RIGHTCHANNEL{kind, "DRAW_RIGHTCHANNEL", true};
inline BoolAttribute const DYNAMICS_MODE{kind, "DYNAMICS_MODE", true};
inline BoolAttribute const LOOPED{kind, "LOOPED", true};
inline IntAttribute const VIEW_MODE{kind, "VIEW_MODE", true};
} // namespace OscilloscopeView

namespace PngBackgroundElement
{
// Two attributes, both declared with true.
inline ConfigurableKind kind{"PngBackgroundElement"};
// An unset OPACITY reads as 0.0.
inline FloatAttribute const OPACITY{kind, "OPACITY", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace PngBackgroundElement

namespace RangeSliderBackElement
{
// Two integer offsets, seven state colours, borders and corners; only NORMAL is declared with
// false.
inline ConfigurableKind kind{"RangeSliderBackElement"};
inline IntAttribute const HIGH_OFFSET{kind, "HIGH_OFFSET", true};
inline IntAttribute const LOW_OFFSET{kind, "LOW_OFFSET", true};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
inline CornersAttribute const CORNERS{kind, "CORNERS", true};
} // namespace RangeSliderBackElement

namespace RangeSliderControl
{
// Five attributes. HANDLE_INDENT alone is declared with true; this is the only kind here whose
// BORDERS is declared with false.
inline ConfigurableKind kind{"RangeSliderControl"};
inline IntAttribute const HANDLE_INDENT{kind, "HANDLE_INDENT", true};
inline IntAttribute const HANDLE_SIZE{kind, "HANDLE_SIZE", false};
inline IntAttribute const MINIMUM_MIDDLE_SIZE{kind, "MINIMUM_MIDDLE_SIZE", false};
inline FloatAttribute const MINIMUM_DISTANCE{kind, "MINIMUM_DISTANCE", false};
inline BordersAttribute const BORDERS{kind, "BORDERS", false};
} // namespace RangeSliderControl

namespace RangeSliderElement
{
// Two implication flags, two sets of seven state colours (COLOUR_ and HANDLE_) and handle corners.
// COLOUR and HANDLE are declared with false, and the two sets have no tables here.
inline ConfigurableKind kind{"RangeSliderElement"};
inline BoolAttribute const CENTER_DOWN_IMPLIES_HANDLE_DOWN{kind, "CENTER_DOWN_IMPLIES_HANDLE_DOWN", true};
inline BoolAttribute const CENTER_OVER_IMPLIES_HANDLE_OVER{kind, "CENTER_OVER_IMPLIES_HANDLE_OVER", true};
inline ColourAttribute const COLOUR{kind, "COLOUR", false};
inline ColourAttribute const COLOUR_OVER{kind, "COLOUR_OVER", true};
inline ColourAttribute const COLOUR_DOWN{kind, "COLOUR_DOWN", true};
inline ColourAttribute const COLOUR_ON{kind, "COLOUR_ON", true};
inline ColourAttribute const COLOUR_ON_OVER{kind, "COLOUR_ON_OVER", true};
inline ColourAttribute const COLOUR_ON_DOWN{kind, "COLOUR_ON_DOWN", true};
inline ColourAttribute const COLOUR_DISABLED{kind, "COLOUR_DISABLED", true};
inline ColourAttribute const HANDLE{kind, "HANDLE", false};
inline ColourAttribute const HANDLE_OVER{kind, "HANDLE_OVER", true};
inline ColourAttribute const HANDLE_DOWN{kind, "HANDLE_DOWN", true};
inline ColourAttribute const HANDLE_ON{kind, "HANDLE_ON", true};
inline ColourAttribute const HANDLE_ON_OVER{kind, "HANDLE_ON_OVER", true};
inline ColourAttribute const HANDLE_ON_DOWN{kind, "HANDLE_ON_DOWN", true};
inline ColourAttribute const HANDLE_DISABLED{kind, "HANDLE_DISABLED", true};
inline CornersAttribute const HANDLE_CORNERS{kind, "HANDLE_CORNERS", true};
} // namespace RangeSliderElement

namespace RingElement
{
// A width, seven state colours and borders; WIDTH and NORMAL are declared with false.
inline ConfigurableKind kind{"RingElement"};
inline FloatAttribute const WIDTH{kind, "WIDTH", false};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
// Maps each of the seven control states to this kind's state colour.
inline ControlStateValuesProvider<ColourAttribute const&> const colours{NORMAL,  OVER,    DOWN,    ON,
                                                                        ON_OVER, ON_DOWN, DISABLED};
} // namespace RingElement

namespace SliderElement
{
// Four colours only, with no on states, so a seven-state table cannot be built from them as they
// stand.
inline ConfigurableKind kind{"SliderElement"};
inline ColourAttribute const COLOUR{kind, "COLOUR", false};
inline ColourAttribute const COLOUR_OVER{kind, "COLOUR_OVER", true};
inline ColourAttribute const COLOUR_DOWN{kind, "COLOUR_DOWN", true};
inline ColourAttribute const COLOUR_DISABLED{kind, "COLOUR_DISABLED", true};
} // namespace SliderElement

namespace SmoothingCurveElement
{
// Two float sizes and two sets of seven state colours, plain and HANDLE_. Both sizes, NORMAL and
// HANDLE_NORMAL are declared with false.
inline ConfigurableKind kind{"SmoothingCurveElement"};
inline FloatAttribute const HANDLE_RADIUS{kind, "HANDLE_RADIUS", false};
inline FloatAttribute const THICKNESS{kind, "THICKNESS", false};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline ColourAttribute const HANDLE_NORMAL{kind, "HANDLE_NORMAL", false};
inline ColourAttribute const HANDLE_OVER{kind, "HANDLE_OVER", true};
inline ColourAttribute const HANDLE_DOWN{kind, "HANDLE_DOWN", true};
inline ColourAttribute const HANDLE_ON{kind, "HANDLE_ON", true};
inline ColourAttribute const HANDLE_ON_OVER{kind, "HANDLE_ON_OVER", true};
inline ColourAttribute const HANDLE_ON_DOWN{kind, "HANDLE_ON_DOWN", true};
inline ColourAttribute const HANDLE_DISABLED{kind, "HANDLE_DISABLED", true};
} // namespace SmoothingCurveElement

namespace SvgBox
{
// One palette declared with false, plus justification and borders.
inline ConfigurableKind kind{"SvgBox"};
inline PaletteAttribute const PALETTE{kind, "PALETTE", false};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
} // namespace SvgBox

namespace SvgElement
{
// Seven state palettes, justification and borders, all declared with true.
inline ConfigurableKind kind{"SvgElement"};
inline PaletteAttribute const NORMAL{kind, "NORMAL", true};
inline PaletteAttribute const OVER{kind, "OVER", true};
inline PaletteAttribute const DOWN{kind, "DOWN", true};
inline PaletteAttribute const ON{kind, "ON", true};
inline PaletteAttribute const ON_OVER{kind, "ON_OVER", true};
inline PaletteAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline PaletteAttribute const DISABLED{kind, "DISABLED", true};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
// Maps each of the seven control states to this kind's state palette.
inline ControlStateValuesProvider<PaletteAttribute const&> const palettes{NORMAL,  OVER,    DOWN,    ON,
                                                                          ON_OVER, ON_DOWN, DISABLED};
} // namespace SvgElement

namespace TextElement
{
// Six attributes; COLOUR, FONT and BORDERS are declared with false.
inline ConfigurableKind kind{"TextElement"};
inline IntAttribute const MAX_TEXT_WIDTH{kind, "MAX_TEXT_WIDTH", true};
inline FloatAttribute const LINE_SPACING{kind, "LINE_SPACING", true};
inline ColourAttribute const COLOUR{kind, "COLOUR", false};
inline FontAttribute const FONT{kind, "FONT", false};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", false};
} // namespace TextElement

namespace TextElementKind
{
// Two attributes whose names carry a KIND_ prefix, both declared with false.
inline ConfigurableKind kind{"TextElementKind"};
inline ColourAttribute const KIND_COLOUR{kind, "KIND_COLOUR", false};
inline FontAttribute const KIND_FONT{kind, "KIND_FONT", false};
} // namespace TextElementKind

namespace TipView
{
// Three integer timings or sizes and a justification, all declared with true.
inline ConfigurableKind kind{"TipView"};
inline IntAttribute const BLEND_WIDTH{kind, "BLEND_WIDTH", true};
inline IntAttribute const MILLISECONDS_PER_PIXEL{kind, "MILLISECONDS_PER_PIXEL", true};
inline IntAttribute const SCROLL_DELAY{kind, "SCROLL_DELAY", true};
inline JustificationAttribute const JUSTIFICATION{kind, "JUSTIFICATION", true};
} // namespace TipView

namespace WaveControl
{
// Fifteen colours. Only the two HOVER_LABEL_ colours are declared with true; the rest are declared
// with false.
inline ConfigurableKind kind{"WaveControl"};
inline ColourAttribute const CROSSHAIRS{kind, "CROSSHAIRS", false};
inline ColourAttribute const CURVE_HANDLE_POINT_1{kind, "CURVE_HANDLE_POINT_1", false};
inline ColourAttribute const CURVE_HANDLE_POINT_2{kind, "CURVE_HANDLE_POINT_2", false};
inline ColourAttribute const CURVE_HANDLE_POINT_3{kind, "CURVE_HANDLE_POINT_3", false};
inline ColourAttribute const CURVE_HANDLE_POINT_CONTOUR{kind, "CURVE_HANDLE_POINT_CONTOUR", false};
inline ColourAttribute const CURVE_HANDLE_SELECTION{kind, "CURVE_HANDLE_SELECTION", false};
inline ColourAttribute const CURVE_HANDLE_SELECTION_BYPASS{kind, "CURVE_HANDLE_SELECTION_BYPASS", false};
inline ColourAttribute const CURVE_HANDLE_SELECTION_CLICKED{kind, "CURVE_HANDLE_SELECTION_CLICKED", false};
inline ColourAttribute const CURVE_HANDLE_SELECTION_CLICKED_BYPASS{
    kind, "CURVE_HANDLE_SELECTION_CLICKED_BYPASS", false};
inline ColourAttribute const HOVER_LABEL_BACK{kind, "HOVER_LABEL_BACK", true};
inline ColourAttribute const HOVER_LABEL_TEXT{kind, "HOVER_LABEL_TEXT", true};
inline ColourAttribute const PEN_BACKGROUND{kind, "PEN_BACKGROUND", false};
inline ColourAttribute const PEN_BACKGROUND_LINE{kind, "PEN_BACKGROUND_LINE", false};
inline ColourAttribute const PEN_PATH{kind, "PEN_PATH", false};
inline ColourAttribute const WAVE{kind, "WAVE", false};
} // namespace WaveControl

namespace WaveCurve
{
// Nine colours; the four declared with false are WAVE, WAVE_BYPASSED and the two WAVE_NO_PHASE
// colours without STRECHED.
inline ConfigurableKind kind{"WaveCurve"};
inline ColourAttribute const WAVE{kind, "WAVE", false};
inline ColourAttribute const WAVE_BYPASSED{kind, "WAVE_BYPASSED", false};
inline ColourAttribute const WAVE_IN_BORDER{kind, "WAVE_IN_BORDER", true};
inline ColourAttribute const WAVE_IN_BORDER_BYPASSED{kind, "WAVE_IN_BORDER_BYPASSED", true};
inline ColourAttribute const WAVE_NO_PHASE{kind, "WAVE_NO_PHASE", false};
inline ColourAttribute const WAVE_NO_PHASE_BYPASSED{kind, "WAVE_NO_PHASE_BYPASSED", false};
inline ColourAttribute const WAVE_NO_PHASE_STRECHED{kind, "WAVE_NO_PHASE_STRECHED", true};
inline ColourAttribute const WAVE_NO_PHASE_STRECHED_BYPASSED{kind, "WAVE_NO_PHASE_STRECHED_BYPASSED", true};
inline ColourAttribute const WAVE_RUNNING_LIGHT_PEAK{kind, "WAVE_RUNNING_LIGHT_PEAK", true};
} // namespace WaveCurve

namespace WaveElement
{
// Three floats, seven state colours and borders. THICKNESS and NORMAL are declared with false.
inline ConfigurableKind kind{"WaveElement"};
inline FloatAttribute const BASE_BORDER{kind, "BASE_BORDER", true};
inline FloatAttribute const THICKNESS{kind, "THICKNESS", false};
inline FloatAttribute const THICKNESS_ON{kind, "THICKNESS_ON", true};
inline ColourAttribute const NORMAL{kind, "NORMAL", false};
inline ColourAttribute const OVER{kind, "OVER", true};
inline ColourAttribute const DOWN{kind, "DOWN", true};
inline ColourAttribute const ON{kind, "ON", true};
inline ColourAttribute const ON_OVER{kind, "ON_OVER", true};
inline ColourAttribute const ON_DOWN{kind, "ON_DOWN", true};
inline ColourAttribute const DISABLED{kind, "DISABLED", true};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
// Maps each of the seven control states to this kind's state colour.
inline ControlStateValuesProvider<ColourAttribute const&> const colours{NORMAL,  OVER,    DOWN,    ON,
                                                                        ON_OVER, ON_DOWN, DISABLED};
// The states reuse two attributes: ON, ON_OVER and ON_DOWN read THICKNESS_ON, while NORMAL, OVER,
// DOWN and DISABLED read THICKNESS.
inline ControlStateValuesProvider<FloatAttribute const&> const thicknesses{
    THICKNESS, THICKNESS, THICKNESS, THICKNESS_ON, THICKNESS_ON, THICKNESS_ON, THICKNESS};
} // namespace WaveElement

namespace WaveGrid
{
// Seven grid colours, all declared with true.
inline ConfigurableKind kind{"WaveGrid"};
inline ColourAttribute const CENTER{kind, "CENTER", true};
inline ColourAttribute const MEDIUM{kind, "MEDIUM", true};
inline ColourAttribute const NARROW{kind, "NARROW", true};
inline ColourAttribute const NOTE_LINES{kind, "NOTE_LINES", true};
inline ColourAttribute const PERFECT_FIFTH{kind, "PERFECT_FIFTH", true};
inline ColourAttribute const WIDE_HORIZONTAL{kind, "WIDE_HORIZONTAL", true};
inline ColourAttribute const WIDE_VERTICAL{kind, "WIDE_VERTICAL", true};
} // namespace WaveGrid

namespace WavePhaseSlider
{
// An indent, three marker colours, three marker-back colours, an overlay, borders and back
// corners. MARKER, MARKER_BACK and OVERLAY are declared with false.
inline ConfigurableKind kind{"WavePhaseSlider"};
inline IntAttribute const MARKER_Y_INDENT{kind, "MARKER_Y_INDENT", true};
inline ColourAttribute const MARKER{kind, "MARKER", false};
inline ColourAttribute const MARKER_OVER{kind, "MARKER_OVER", true};
inline ColourAttribute const MARKER_DOWN{kind, "MARKER_DOWN", true};
inline ColourAttribute const MARKER_BACK{kind, "MARKER_BACK", false};
inline ColourAttribute const MARKER_BACK_OVER{kind, "MARKER_BACK_OVER", true};
inline ColourAttribute const MARKER_BACK_DOWN{kind, "MARKER_BACK_DOWN", true};
inline ColourAttribute const OVERLAY{kind, "OVERLAY", false};
inline BordersAttribute const BORDERS{kind, "BORDERS", true};
inline CornersAttribute const MARKER_BACK_CORNERS{kind, "MARKER_BACK_CORNERS", true};
// The on states reuse the off-state attributes: ON reads MARKER_BACK and ON_DOWN reads
// MARKER_BACK_DOWN. DISABLED also reads MARKER_BACK.
inline ControlStateValuesProvider<ColourAttribute const&> const markerBackColours{
    MARKER_BACK,      MARKER_BACK_OVER, MARKER_BACK_DOWN, MARKER_BACK,
    MARKER_BACK_OVER, MARKER_BACK_DOWN, MARKER_BACK};
// Same pattern for the marker: the on states repeat the off states, and disabled reads MARKER.
inline ControlStateValuesProvider<ColourAttribute const&> const markerColours{
    MARKER, MARKER_OVER, MARKER_DOWN, MARKER, MARKER_OVER, MARKER_DOWN, MARKER};
} // namespace WavePhaseSlider

namespace WavePredefinedSelection
{
// A base border plus three colour groups (border, positioner, zone) of plain, over and down. The
// three plain colours are declared with false.
inline ConfigurableKind kind{"WavePredefinedSelection"};
inline FloatAttribute const BASE_BORDER{kind, "BASE_BORDER", true};
inline ColourAttribute const BORDER{kind, "BORDER", false};
inline ColourAttribute const BORDER_OVER{kind, "BORDER_OVER", true};
inline ColourAttribute const BORDER_DOWN{kind, "BORDER_DOWN", true};
inline ColourAttribute const POSITIONER{kind, "POSITIONER", false};
inline ColourAttribute const POSITIONER_OVER{kind, "POSITIONER_OVER", true};
inline ColourAttribute const POSITIONER_DOWN{kind, "POSITIONER_DOWN", true};
inline ColourAttribute const ZONE{kind, "ZONE", false};
inline ColourAttribute const ZONE_OVER{kind, "ZONE_OVER", true};
inline ColourAttribute const ZONE_DOWN{kind, "ZONE_DOWN", true};
// Each group's table maps the on states to its off states and disabled to its plain colour; the
// next two tables follow the same pattern.
inline ControlStateValuesProvider<ColourAttribute const&> const positionerColours{
    POSITIONER, POSITIONER_OVER, POSITIONER_DOWN, POSITIONER, POSITIONER_OVER, POSITIONER_DOWN, POSITIONER};
inline ControlStateValuesProvider<ColourAttribute const&> const zoneColours{
    ZONE, ZONE_OVER, ZONE_DOWN, ZONE, ZONE_OVER, ZONE_DOWN, ZONE};
inline ControlStateValuesProvider<ColourAttribute const&> const borderColours{
    BORDER, BORDER_OVER, BORDER_DOWN, BORDER, BORDER_OVER, BORDER_DOWN, BORDER};
} // namespace WavePredefinedSelection

namespace WaveSelection
{
// Three integer sizes, declared with true, and four colours, declared with false.
inline ConfigurableKind kind{"WaveSelection"};
inline IntAttribute const HANDLE_HOVER_SIZE{kind, "HANDLE_HOVER_SIZE", true};
inline IntAttribute const HANDLE_SIZE{kind, "HANDLE_SIZE", true};
inline IntAttribute const PADDING{kind, "PADDING", true};
inline ColourAttribute const FILL{kind, "FILL", false};
inline ColourAttribute const HANDLE_FILL{kind, "HANDLE_FILL", false};
inline ColourAttribute const HANDLE_OUTLINE{kind, "HANDLE_OUTLINE", false};
inline ColourAttribute const OUTLINE{kind, "OUTLINE", false};
} // namespace WaveSelection

// The kinds above, in this order.
std::array<ConfigurableKind const*, 31> const& kinds();
} // namespace Attributes
