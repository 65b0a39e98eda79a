/*
 * Packs a context into 32 bits. The low byte holds the reason, the next byte holds the sub-kind,
 * and the flags sit in higher bits. The setters rewrite only their own byte, so flags and the
 * other byte survive them.
 */
#pragma once

#include <cstdint>

// Why a state change happens; travels with every change and every notification.
class StateUpdateContext
{
public:
    // A reason of useModelDefault is a placeholder that completedWith replaces.
    enum Reason : std::uint8_t
    {
        useModelDefault = 0,
        local = 1,
        audioTree = 2,
        userTree = 3,
        hostParameter = 4,
        forced = 5
    };

    enum SubKind : std::uint8_t
    {
        plain = 0,
        gestureBegins = 1,
        gestureEnds = 2,
        echo = 4,
        inform = 5
    };

    // These flags lie above both bytes, so setReason and setSubKind never clear them.
    static constexpr std::uint32_t keepsDirtyFlag = 0x20000;
    static constexpr std::uint32_t ignoresEpoch = 0x40000;

    constexpr StateUpdateContext() = default;
    constexpr explicit StateUpdateContext(std::uint32_t bitsToUse) : bits(bitsToUse) {}

    constexpr std::uint32_t getBits() const { return bits; }
    constexpr std::uint8_t getReason() const { return static_cast<std::uint8_t>(bits & 0xff); }
    constexpr std::uint8_t getSubKind() const { return static_cast<std::uint8_t>((bits >> 8) & 0xff); }
    constexpr bool hasFlag(std::uint32_t flag) const { return (bits & flag) != 0; }

    // Only the low byte changes. For example, bits 0x40002 with setReason(3) become 0x40003, and
    // ignoresEpoch is kept.
    constexpr void setReason(std::uint8_t reason) { bits = (bits & ~0xffu) | reason; }
    constexpr void setSubKind(std::uint8_t subKind)
    {
        // Sub-kind inform (5) on bits 0x01 gives 0x0501.
        bits = (bits & ~0xff00u) | (std::uint32_t{subKind} << 8);
    }

    // A reason of 0 takes the reason byte of the model's default context; every other bit stays.
    constexpr StateUpdateContext completedWith(StateUpdateContext modelDefault) const
    {
        auto completed = *this;
        // For example, a context of 0x20000 completed with a default of 2 becomes 0x20002.
        if (getReason() == useModelDefault)
            completed.setReason(modelDefault.getReason());
        return completed;
    }

    constexpr bool operator==(StateUpdateContext const&) const = default;

private:
    // A default context has reason useModelDefault, sub-kind plain and no flags.
    std::uint32_t bits = 0;
};
