#pragma once

#include "state/ActiveZoneDisposerDirectModifier.h"
#include "state/Disposer.h"
#include "state/StateModel.h"
#include "state/StateModelTreeLoggingRoot.h"

// The disposer of a live tree, a model of that tree. Active (the audio-side tree's), it sends what it
// is given to the other tree inside an ordinary simple update, so the object is destroyed on the
// message thread, not in the audio path. Inactive (the message-side tree's), it lets things go at once.
class ActiveZoneDisposer final : public Disposer, public StateModelTreeLoggingRoot<StateModel>
{
public:
    class ActiveZoneDisposerDescriptor;

    ActiveZoneDisposer();

    void dispose(std::shared_ptr<void> object) override;
    void dispose(Deletable* object) override;

    bool isActive() const { return active; }
    void setActive(bool shouldBeActive) { active = shouldBeActive; }

    StateModelModifier& getDirectModifier() override { return directModifier; }
    std::unique_ptr<StateModelModifier>
    createModificationModifier(ModificationModifierSetup const& setup) override;
    // A new disposer with the same active flag.
    std::unique_ptr<StateModel> clone() const override;
    TypeDescriptor const& getTypeDescriptor() const override;
    static TypeDescriptor const& getStaticTypeDescriptor();

    // Disposal traffic belongs to no subtree: the audio side keeps no data for it.
    bool keepsAudioData() const override { return false; }

private:
    void send(StateValueVariant const& value);

    ActiveZoneDisposerDirectModifier directModifier{*this};
    bool active = false;
};
