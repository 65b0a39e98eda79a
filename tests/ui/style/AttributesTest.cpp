/*
 * Pins down the whole attribute catalogue: for each kind, its attribute names, their value types
 * and their declaration flags. It also pins the per-control-state tables that map each of seven
 * states to an attribute. The expected set comes from two tables: catalogue supplies kind, type
 * and names, and falseFlags names the declarations whose flag is false.
 * DeclaresTheCatalogueExactly walks Attributes::kinds(), splits every id at its kind prefix and
 * compares the result with that set. It also checks flag rules by type and the totals. Other tests
 * check object identity of declarations and the id order of the state tables.
 */
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// One row of the expected catalogue. A kind gets one row per value type it uses. LabelElement, for
// example, spans COLOUR, FONT, JUSTIFICATION and BORDERS rows with 7+1+1+1 = 10 names.
struct CatalogueRow
{
    // The kind name exactly as it appears before '#' in every id of that kind.
    std::string kind;
    // The value type that every name in this row must report.
    AttributeType type;
    // Names as they appear after '#'. All rows together hold 266 names across 31 kinds, the two
    // totals the main test asserts.
    std::vector<std::string> names;
};

// kind, type, attribute names: one row per kind and type.
std::vector<CatalogueRow> const catalogue{
    {"BackgroundElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"BackgroundElement", AttributeType::CORNERS, {"CORNERS"}},
    {"BarElement", AttributeType::BOOL, {"ADAPT_CORNERS", "RELATIVE_AREA"}},
    {"BarElement", AttributeType::INT, {"HANDLE_HEIGHT", "HANDLE_WIDTH"}},
    {"BarElement", AttributeType::COLOUR, {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"BarElement", AttributeType::BORDERS, {"BORDERS", "IN_ADD_BORDERS", "IN_BORDERS"}},
    {"BarElement", AttributeType::CORNERS, {"CORNERS"}},
    {"Box", AttributeType::COLOUR, {"BACK"}},
    {"Box", AttributeType::CORNERS, {"CORNERS"}},
    {"EditorControl", AttributeType::BOOL, {"CARET_VISIBLE", "SELECT_ALL_WHEN_FOCUSED", "STAY_FOCUSED"}},
    {"EditorControl", AttributeType::COLOUR, {"CARET", "SELECTED_TEXT", "SELECTED_TEXT_BACK", "TEXT"}},
    {"EditorControl", AttributeType::FONT, {"FONT"}},
    {"EditorControl", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"EditorControl", AttributeType::BORDERS, {"BORDERS"}},
    {"FlatRingElement", AttributeType::COLOUR, {"BACK", "BACK_OVER"}},
    {"FrameElement", AttributeType::FLOAT, {"THICKNESS"}},
    {"FrameElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"FrameElement", AttributeType::CORNERS, {"CORNERS"}},
    {"GradientElement",
     AttributeType::COLOUR,
     {"A", "A_OVER", "A_DOWN", "A_ON", "A_ON_OVER", "A_ON_DOWN", "A_DISABLED", "B", "B_OVER", "B_DOWN",
      "B_ON", "B_ON_OVER", "B_ON_DOWN", "B_DISABLED"}},
    {"GradientElement", AttributeType::BORDERS, {"BORDERS"}},
    {"GradientElement", AttributeType::CORNERS, {"CORNERS"}},
    {"LabelElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"LabelElement", AttributeType::FONT, {"FONT"}},
    {"LabelElement", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"LabelElement", AttributeType::BORDERS, {"BORDERS"}},
    {"Layer", AttributeType::BOOL, {"DRAW_CLIPPING", "DRAW_LINE_WHEN_CLEAR"}},
    {"Layer", AttributeType::COLOUR, {"CLIPPING_COLOUR", "THRESHOLD_COLOUR"}},
    {"Layer", AttributeType::LAYER_COLOUR, {"COLOUR", "FROZEN_COLOUR"}},
    {"MenuBuilder", AttributeType::BOOL, {"REPLACES_TICK", "USE_FULL_AREA"}},
    {"MenuBuilder",
     AttributeType::PALETTE,
     {"ICON_NORMAL", "ICON_HOVER", "ICON_HOVER_TICKED", "ICON_INACTIVE", "ICON_INACTIVE_TICKED",
      "ICON_TICKED"}},
    {"MenuBuilder", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"MenuBuilder", AttributeType::BORDERS, {"BORDERS"}},
    {"MeterElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED", "ABOVE", "ABOVE_OVER", "ABOVE_DOWN",
      "ABOVE_ON", "ABOVE_ON_OVER", "ABOVE_ON_DOWN", "ABOVE_DISABLED"}},
    {"MeterElement", AttributeType::BORDERS, {"BORDERS"}},
    {"MeterElement", AttributeType::CORNERS, {"CORNERS"}},
    {"OscilloscopeView",
     AttributeType::BOOL,
     {"DRAW_LEFTCHANNEL", "DRAW_RIGHTCHANNEL", "DYNAMICS_MODE", "LOOPED"}},
    {"OscilloscopeView", AttributeType::INT, {"VIEW_MODE"}},
    {"PngBackgroundElement", AttributeType::FLOAT, {"OPACITY"}},
    {"PngBackgroundElement", AttributeType::CORNERS, {"CORNERS"}},
    {"RangeSliderBackElement", AttributeType::INT, {"HIGH_OFFSET", "LOW_OFFSET"}},
    {"RangeSliderBackElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"RangeSliderBackElement", AttributeType::BORDERS, {"BORDERS"}},
    {"RangeSliderBackElement", AttributeType::CORNERS, {"CORNERS"}},
    {"RangeSliderControl", AttributeType::INT, {"HANDLE_INDENT", "HANDLE_SIZE", "MINIMUM_MIDDLE_SIZE"}},
    {"RangeSliderControl", AttributeType::FLOAT, {"MINIMUM_DISTANCE"}},
    {"RangeSliderControl", AttributeType::BORDERS, {"BORDERS"}},
    {"RangeSliderElement",
     AttributeType::BOOL,
     {"CENTER_DOWN_IMPLIES_HANDLE_DOWN", "CENTER_OVER_IMPLIES_HANDLE_OVER"}},
    {"RangeSliderElement",
     AttributeType::COLOUR,
     {"COLOUR", "COLOUR_OVER", "COLOUR_DOWN", "COLOUR_ON", "COLOUR_ON_OVER", "COLOUR_ON_DOWN",
      "COLOUR_DISABLED", "HANDLE", "HANDLE_OVER", "HANDLE_DOWN", "HANDLE_ON", "HANDLE_ON_OVER",
      "HANDLE_ON_DOWN", "HANDLE_DISABLED"}},
    {"RangeSliderElement", AttributeType::CORNERS, {"HANDLE_CORNERS"}},
    {"RingElement", AttributeType::FLOAT, {"WIDTH"}},
    {"RingElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"RingElement", AttributeType::BORDERS, {"BORDERS"}},
    {"SliderElement", AttributeType::COLOUR, {"COLOUR", "COLOUR_OVER", "COLOUR_DOWN", "COLOUR_DISABLED"}},
    {"SmoothingCurveElement", AttributeType::FLOAT, {"HANDLE_RADIUS", "THICKNESS"}},
    {"SmoothingCurveElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED", "HANDLE_NORMAL", "HANDLE_OVER",
      "HANDLE_DOWN", "HANDLE_ON", "HANDLE_ON_OVER", "HANDLE_ON_DOWN", "HANDLE_DISABLED"}},
    {"SvgBox", AttributeType::PALETTE, {"PALETTE"}},
    {"SvgBox", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"SvgBox", AttributeType::BORDERS, {"BORDERS"}},
    {"SvgElement",
     AttributeType::PALETTE,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"SvgElement", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"SvgElement", AttributeType::BORDERS, {"BORDERS"}},
    {"TextElement", AttributeType::INT, {"MAX_TEXT_WIDTH"}},
    {"TextElement", AttributeType::FLOAT, {"LINE_SPACING"}},
    {"TextElement", AttributeType::COLOUR, {"COLOUR"}},
    {"TextElement", AttributeType::FONT, {"FONT"}},
    {"TextElement", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"TextElement", AttributeType::BORDERS, {"BORDERS"}},
    {"TextElementKind", AttributeType::COLOUR, {"KIND_COLOUR"}},
    {"TextElementKind", AttributeType::FONT, {"KIND_FONT"}},
    {"TipView", AttributeType::INT, {"BLEND_WIDTH", "MILLISECONDS_PER_PIXEL", "SCROLL_DELAY"}},
    {"TipView", AttributeType::JUSTIFICATION, {"JUSTIFICATION"}},
    {"WaveControl",
     AttributeType::COLOUR,
     {"CROSSHAIRS", "CURVE_HANDLE_POINT_1", "CURVE_HANDLE_POINT_2", "CURVE_HANDLE_POINT_3",
      "CURVE_HANDLE_POINT_CONTOUR", "CURVE_HANDLE_SELECTION", "CURVE_HANDLE_SELECTION_BYPASS",
      "CURVE_HANDLE_SELECTION_CLICKED", "CURVE_HANDLE_SELECTION_CLICKED_BYPASS", "HOVER_LABEL_BACK",
      "HOVER_LABEL_TEXT", "PEN_BACKGROUND", "PEN_BACKGROUND_LINE", "PEN_PATH", "WAVE"}},
    {"WaveCurve",
     AttributeType::COLOUR,
     {"WAVE", "WAVE_BYPASSED", "WAVE_IN_BORDER", "WAVE_IN_BORDER_BYPASSED", "WAVE_NO_PHASE",
      "WAVE_NO_PHASE_BYPASSED", "WAVE_NO_PHASE_STRECHED", "WAVE_NO_PHASE_STRECHED_BYPASSED",
      "WAVE_RUNNING_LIGHT_PEAK"}},
    {"WaveElement", AttributeType::FLOAT, {"BASE_BORDER", "THICKNESS", "THICKNESS_ON"}},
    {"WaveElement",
     AttributeType::COLOUR,
     {"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"}},
    {"WaveElement", AttributeType::BORDERS, {"BORDERS"}},
    {"WaveGrid",
     AttributeType::COLOUR,
     {"CENTER", "MEDIUM", "NARROW", "NOTE_LINES", "PERFECT_FIFTH", "WIDE_HORIZONTAL", "WIDE_VERTICAL"}},
    {"WavePhaseSlider", AttributeType::INT, {"MARKER_Y_INDENT"}},
    {"WavePhaseSlider",
     AttributeType::COLOUR,
     {"MARKER", "MARKER_OVER", "MARKER_DOWN", "MARKER_BACK", "MARKER_BACK_OVER", "MARKER_BACK_DOWN",
      "OVERLAY"}},
    {"WavePhaseSlider", AttributeType::BORDERS, {"BORDERS"}},
    {"WavePhaseSlider", AttributeType::CORNERS, {"MARKER_BACK_CORNERS"}},
    {"WavePredefinedSelection", AttributeType::FLOAT, {"BASE_BORDER"}},
    {"WavePredefinedSelection",
     AttributeType::COLOUR,
     {"BORDER", "BORDER_OVER", "BORDER_DOWN", "POSITIONER", "POSITIONER_OVER", "POSITIONER_DOWN", "ZONE",
      "ZONE_OVER", "ZONE_DOWN"}},
    {"WaveSelection", AttributeType::INT, {"HANDLE_HOVER_SIZE", "HANDLE_SIZE", "PADDING"}},
    {"WaveSelection", AttributeType::COLOUR, {"FILL", "HANDLE_FILL", "HANDLE_OUTLINE", "OUTLINE"}},
};

// The declarations whose flag is false; every other flag is true.
std::map<std::string, std::set<std::string>> const falseFlags{
    {"BackgroundElement", {}},
    {"BarElement", {"NORMAL"}},
    {"Box", {}},
    {"EditorControl", {"CARET", "FONT", "TEXT"}},
    {"FlatRingElement", {"BACK", "BACK_OVER"}},
    {"FrameElement", {}},
    {"GradientElement", {"A", "B"}},
    {"LabelElement", {"FONT", "NORMAL"}},
    {"Layer", {"COLOUR"}},
    {"MenuBuilder", {}},
    {"MeterElement", {"NORMAL"}},
    {"OscilloscopeView", {}},
    {"PngBackgroundElement", {}},
    {"RangeSliderBackElement", {"NORMAL"}},
    {"RangeSliderControl", {"BORDERS", "HANDLE_SIZE", "MINIMUM_DISTANCE", "MINIMUM_MIDDLE_SIZE"}},
    {"RangeSliderElement", {"COLOUR", "HANDLE"}},
    {"RingElement", {"NORMAL", "WIDTH"}},
    {"SliderElement", {"COLOUR"}},
    {"SmoothingCurveElement", {"HANDLE_NORMAL", "HANDLE_RADIUS", "NORMAL", "THICKNESS"}},
    {"SvgBox", {"PALETTE"}},
    {"SvgElement", {}},
    {"TextElement", {"BORDERS", "COLOUR", "FONT"}},
    {"TextElementKind", {"KIND_COLOUR", "KIND_FONT"}},
    {"TipView", {}},
    {"WaveControl",
     {"CROSSHAIRS", "CURVE_HANDLE_POINT_1", "CURVE_HANDLE_POINT_2", "CURVE_HANDLE_POINT_3",
      "CURVE_HANDLE_POINT_CONTOUR", "CURVE_HANDLE_SELECTION", "CURVE_HANDLE_SELECTION_BYPASS",
      "CURVE_HANDLE_SELECTION_CLICKED", "CURVE_HANDLE_SELECTION_CLICKED_BYPASS", "PEN_BACKGROUND",
      "PEN_BACKGROUND_LINE", "PEN_PATH", "WAVE"}},
    {"WaveCurve", {"WAVE", "WAVE_BYPASSED", "WAVE_NO_PHASE", "WAVE_NO_PHASE_BYPASSED"}},
    {"WaveElement", {"NORMAL", "THICKNESS"}},
    {"WaveGrid", {}},
    {"WavePhaseSlider", {"MARKER", "MARKER_BACK", "OVERLAY"}},
    {"WavePredefinedSelection", {"BORDER", "POSITIONER", "ZONE"}},
    {"WaveSelection", {"FILL", "HANDLE_FILL", "HANDLE_OUTLINE", "OUTLINE"}},
};

using Declaration = std::tuple<std::string, std::string, AttributeType, bool>; // kind, name, type, flag

// Expands the catalogue into one Declaration per name. A set is used, so the order of rows and
// names does not matter in the comparison.
std::set<Declaration> expectedDeclarations()
{
    std::set<Declaration> expected;
    // Each name inherits its row's kind and type. Only the flag needs a lookup.
    for (auto const& row : catalogue)
        for (auto const& name : row.names)
        {
            // Looks up the kind's set of false names. A kind absent from falseFlags would have
            // every flag true.
            auto const flags = falseFlags.find(row.kind);
            // Example: FONT is in LabelElement's set, so its flag is false. OVER is not, so its
            // flag is true. BackgroundElement maps to an empty set, so all its flags are true.
            bool const flag = flags == falseFlags.end() || flags->second.count(name) == 0;
            // Tuple order is kind, name, type, flag, matching what the test emplaces from the real
            // declarations.
            expected.emplace(row.kind, name, row.type, flag);
        }
    return expected;
}

TEST(Attributes, DeclaresTheCatalogueExactly)
{
    // The set of declarations actually found, in the same tuple form as expectedDeclarations.
    std::set<Declaration> declared;
    // Counts every declaration visited. The set would merge identical tuples, so this count
    // catches duplicates the set would hide.
    size_t declarationCount = 0;
    // Visits each kind the program registers, in the order kinds() returns them.
    for (auto const* kind : Attributes::kinds())
    {
        // The kind name as std::string, for prefix matching and failure messages.
        auto const kindName = kind->name.toString().toStdString();
        // Each kind keeps an id list and a declaration list, and their sizes must match.
        EXPECT_EQ(kind->ids.size(), kind->declarations.size()) << kindName;
        for (auto const* declaration : kind->declarations)
        {
            // The full id, such as "LabelElement#FONT", which must carry this kind's prefix.
            auto const id = declaration->getId().toString().toStdString();
            // rfind starting at position 0 only matches at the start, so this is a prefix test for
            // "Kind#". ASSERT stops the test, because the substr below would cut at the wrong
            // place.
            ASSERT_EQ(id.rfind(kindName + "#", 0), 0u) << id;
            // Takes the name after the kind and '#': "LabelElement#FONT" gives "FONT".
            declared.emplace(kindName, id.substr(kindName.size() + 1), declaration->getType(),
                             declaration->getDeclarationFlag());
            // Whatever the row says: a font is never flagged, a bool, justification or corners always.
            auto const type = declaration->getType();
            // This is checked against the declaration itself, independent of falseFlags. A FONT
            // flagged true fails here as well as in the set comparison.
            if (type == AttributeType::FONT)
            {
                EXPECT_FALSE(declaration->getDeclarationFlag()) << id;
            }
            // Bool, justification and corners declarations must carry a true flag; no name of
            // these types appears in falseFlags.
            if (type == AttributeType::BOOL || type == AttributeType::JUSTIFICATION ||
                type == AttributeType::CORNERS)
            {
                EXPECT_TRUE(declaration->getDeclarationFlag()) << id;
            }
            // Counted per declaration, so a kind whose declarations repeat an entry inflates the
            // count.
            ++declarationCount;
        }
    }
    // 31 is the number of distinct kinds in catalogue, and also the number of entries in
    // falseFlags.
    EXPECT_EQ(Attributes::kinds().size(), 31u);
    // 266 is the sum of all names in the catalogue rows.
    EXPECT_EQ(declarationCount, 266u);
    // Set equality catches any declaration that is absent, extra, retyped, filed under another
    // kind, or flagged differently from falseFlags.
    EXPECT_EQ(declared, expectedDeclarations());
}

TEST(Attributes, EachDeclarationIsOneObjectForTheWholeProgram)
{
    // kinds() is built in another translation unit that includes the same declarations.
    EXPECT_EQ(Attributes::kinds()[7], &Attributes::LabelElement::kind);
    // The declarations exposed through LabelElement's kind object.
    auto const& declarations = Attributes::LabelElement::kind.declarations;
    // Ten, matching LabelElement's four catalogue rows.
    EXPECT_EQ(declarations.size(), 10u);
    // Compares addresses, so the list must hold the very FONT object the header names, and exactly
    // once.
    EXPECT_EQ(std::count(declarations.begin(), declarations.end(), &Attributes::LabelElement::FONT), 1);
}

// Asks a per-state table for its attribute in each of the seven control states, cast from 0 to 6,
// and returns their full ids in state order.
template <AttributeType N>
std::vector<std::string> namesOf(ControlStateValuesProvider<ConfigurableAttribute<N> const&> const& table)
{
    std::vector<std::string> names;
    // The expected lists fix the state order as NORMAL, OVER, DOWN, ON, ON_OVER, ON_DOWN,
    // DISABLED.
    for (int state = 0; state < 7; ++state)
        names.push_back(table.get(static_cast<ControlState>(state)).getId().toString().toStdString());
    return names;
}

// Prefixes each name with the kind and '#': ("WaveElement", {"THICKNESS"}) gives
// {"WaveElement#THICKNESS"}.
std::vector<std::string> ids(std::string const& kind, std::vector<std::string> const& names)
{
    std::vector<std::string> result;
    for (auto const& name : names)
        result.push_back(kind + "#" + name);
    return result;
}

TEST(Attributes, PerStateTables)
{
    // The seven names in state order, shared by every kind that declares one attribute per state.
    std::vector<std::string> const plain{"NORMAL", "OVER", "DOWN", "ON", "ON_OVER", "ON_DOWN", "DISABLED"};
    using namespace Attributes;
    EXPECT_EQ(namesOf(BackgroundElement::colours), ids("BackgroundElement", plain));
    EXPECT_EQ(namesOf(LabelElement::colours), ids("LabelElement", plain));
    EXPECT_EQ(namesOf(RingElement::colours), ids("RingElement", plain));
    EXPECT_EQ(namesOf(WaveElement::colours), ids("WaveElement", plain));
    // The palette table follows the same per-state naming as the colour tables.
    EXPECT_EQ(namesOf(SvgElement::palettes), ids("SvgElement", plain));
    // GradientElement has two full tables whose names differ only in the A_ or B_ prefix.
    EXPECT_EQ(
        namesOf(GradientElement::firstColours),
        ids("GradientElement", {"A", "A_OVER", "A_DOWN", "A_ON", "A_ON_OVER", "A_ON_DOWN", "A_DISABLED"}));
    EXPECT_EQ(
        namesOf(GradientElement::secondColours),
        ids("GradientElement", {"B", "B_OVER", "B_DOWN", "B_ON", "B_ON_OVER", "B_ON_DOWN", "B_DISABLED"}));
    // Only two attributes back this table. The three non-on states and DISABLED read THICKNESS;
    // the three on states read THICKNESS_ON.
    EXPECT_EQ(namesOf(WaveElement::thicknesses),
              ids("WaveElement", {"THICKNESS", "THICKNESS", "THICKNESS", "THICKNESS_ON", "THICKNESS_ON",
                                  "THICKNESS_ON", "THICKNESS"}));
    // For kinds with no ON or DISABLED attributes, each on state reuses its non-on attribute and
    // DISABLED reuses the base name. For MARKER, ON_DOWN gives "WavePhaseSlider#MARKER_DOWN" and
    // DISABLED gives "WavePhaseSlider#MARKER".
    auto const reusing = [](std::string const& kind, std::string const& name) {
        return ids(kind, {name, name + "_OVER", name + "_DOWN", name, name + "_OVER", name + "_DOWN", name});
    };
    EXPECT_EQ(namesOf(WavePhaseSlider::markerBackColours), reusing("WavePhaseSlider", "MARKER_BACK"));
    EXPECT_EQ(namesOf(WavePhaseSlider::markerColours), reusing("WavePhaseSlider", "MARKER"));
    // WavePredefinedSelection's three tables all follow the same reuse pattern with different base
    // names.
    EXPECT_EQ(namesOf(WavePredefinedSelection::positionerColours),
              reusing("WavePredefinedSelection", "POSITIONER"));
    EXPECT_EQ(namesOf(WavePredefinedSelection::zoneColours), reusing("WavePredefinedSelection", "ZONE"));
    EXPECT_EQ(namesOf(WavePredefinedSelection::borderColours), reusing("WavePredefinedSelection", "BORDER"));
}
} // namespace
