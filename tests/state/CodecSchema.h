/*
 * Gives the codec tests a few types that cover a plain class described member by member (Point), a
 * class of state models described as a complex state model (Part), and a mix of state models, a
 * vector of Points, an owned Part pointer and an int with a NullDescriptor (Patch). Each type
 * builds its descriptor once in a function-local static and returns a reference to it. fill sets
 * every stored Patch value away from its default, so a round trip shows which values survive.
 */
#pragma once

#include "state/ClassDescriptorBuilder.h"
#include "state/NullDescriptor.h"
#include "state/SimpleStateModel.h"
#include "state/StandardPointerTypeDescriptor.h"
#include "state/StlContainerDescriptor.h"

#include <memory>
#include <vector>

// A small stored layout with every kind of descriptor the value-tree codec walks.
namespace codec_schema
{
struct Point
{
    int x = 0;
    float y = 0.0f;
    juce::String curve{"soft"};

    // Built on the first call and then shared, so the returned reference stays valid for the rest
    // of the program.
    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        static auto const descriptor = ClassDescriptorBuilder<Point>("Point")
                                           .addMember("x", &Point::x)
                                           .addMember("y", &Point::y)
                                           .addMember("curve", &Point::curve)
                                           .build();
        return *descriptor;
    }
};

struct Part
{
    SimpleStateModel<int> weight{2};

    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        // The second template argument makes a ComplexStateModelDescriptor, the kind used for a
        // class whose members are state models.
        static auto const descriptor = ClassDescriptorBuilder<Part, ComplexStateModelDescriptor<Part>>("Part")
                                           .addMember("weight", &Part::weight)
                                           .build();
        return *descriptor;
    }
};

struct Patch
{
    Patch() = default;
    // Copying is disabled because the destructor deletes part, and two copies would delete the
    // same Part.
    Patch(Patch const&) = delete;
    Patch& operator=(Patch const&) = delete;
    // The decoder never frees what it takes out of the slot; the test owns both.
    ~Patch() { delete part; }

    SimpleStateModel<bool> on{false};
    SimpleStateModel<float> level{0.5f};
    SimpleStateModel<juce::String> title;
    SimpleStateModel<int> note{60};
    std::vector<Point> points;
    // Owned by the Patch; null until fill or a decoder sets it.
    Part* part = nullptr;
    int scratch = 0;

    static TypeDescriptor const& getStaticTypeDescriptor()
    {
        static StlContainerDescriptor<std::vector<Point>> const pointsType;
        static StandardPointerTypeDescriptor<Part> const partType;
        // scratch is described by a NullDescriptor named "Scratch" rather than as an int.
        static NullDescriptor const scratchType{"Scratch"};
        // markTransient flags the member added just before it, so note and scratch are the
        // transient ones.
        static auto const descriptor = ClassDescriptorBuilder<Patch>("Patch")
                                           .addMember("on", &Patch::on)
                                           .addMember("level", &Patch::level)
                                           .addMember("title", &Patch::title)
                                           .addMember("note", &Patch::note)
                                           .markTransient()
                                           .addMember("points", &Patch::points, pointsType)
                                           .addMember("part", &Patch::part, partType)
                                           .addMember("scratch", &Patch::scratch, scratchType)
                                           .markTransient()
                                           .build();
        return *descriptor;
    }
};

// A patch whose every stored value differs from a new one's.
inline void fill(Patch& patch)
{
    patch.on.getModifier().setValue(true, StateUpdateContext{});
    patch.level.getModifier().setValue(0.25f, StateUpdateContext{});
    patch.title.getModifier().setValue("Lead", StateUpdateContext{});
    patch.note.getModifier().setValue(72, StateUpdateContext{});
    // Three points, each differing in at least one field from a default Point of {0, 0.0f,
    // "soft"}.
    patch.points = {{0, -1.0f, "hard"}, {4096, 0.75f, "medium"}, {8192, 1.0f, "soft"}};
    // The new Part belongs to the patch, and the Patch destructor deletes it.
    patch.part = new Part();
    patch.part->weight.getModifier().setValue(9, StateUpdateContext{});
    // scratch also moves away from its default of 0.
    patch.scratch = 5;
}
} // namespace codec_schema
