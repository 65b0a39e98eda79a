#include "state/StateModelRootUpdate.h"

#include "state/SimpleStateModel.h"
#include "state/StateModel.h"
#include "state/StateModelVisitor.h"

namespace
{
// Copies every text of a tree (the copies share the characters).
class TextCollector final : public StateModelVisitor
{
public:
    explicit TextCollector(juce::StringArray& collected) : texts(collected) {}

    bool enter(StateModel& model, juce::String const&, AbstractMember const*) override
    {
        if (auto const* text = dynamic_cast<SimpleStateModel<juce::String> const*>(&model))
            texts.add(text->getValue());
        return true;
    }

    void leave(StateModel&, juce::String const&, AbstractMember const*) override {}

private:
    juce::StringArray& texts;
};
} // namespace

TaskKey StateModelUpdateFactory::StateModelRootUpdate::taskKey()
{
    static juce::Identifier const name{"StateModelRootUpdate"};
    return reinterpret_cast<TaskKey>(name.getCharPointer().getAddress());
}

void StateModelUpdateFactory::StateModelRootUpdate::setup(StateUpdateContext const& context,
                                                          std::shared_ptr<StateModel const> root,
                                                          std::int32_t taskEpoch, ApplyFunction const& apply,
                                                          Context::ConflictHandler const& handler)
{
    assign(context, std::move(root), taskEpoch, apply, handler);
    replacedTexts.reset();
}

void StateModelUpdateFactory::StateModelRootUpdate::setupFrom(StateModelRootUpdate const& source)
{
    assign(source.updateContext, source.newRoot, source.epoch, source.applyFunction, source.conflictHandler);
    // The source has run: its tree's texts are in, and the other tree has as many, so keeping them
    // needs no allocation there.
    replacedTexts = source.replacedTexts;
    if (replacedTexts != nullptr)
        replacedTexts->ensureStorageAllocated(2 * replacedTexts->size());
}

void StateModelUpdateFactory::StateModelRootUpdate::assign(StateUpdateContext const& context,
                                                           std::shared_ptr<StateModel const> root,
                                                           std::int32_t taskEpoch, ApplyFunction const& apply,
                                                           Context::ConflictHandler const& handler)
{
    updateContext = context;
    newRoot = std::move(root);
    epoch = taskEpoch;
    applyFunction = apply;
    conflictHandler = handler;
}

void StateModelUpdateFactory::StateModelRootUpdate::deliver(Context& tree)
{
    if (epoch < tree.getEpoch())
        return;
    tree.setEpoch(epoch);
    tree.setConflictHandler(conflictHandler);
    if (!applyFunction || newRoot == nullptr)
        return;
    keepTextsOf(tree.getRoot());
    applyFunction(updateContext, *newRoot, tree.getRoot());
}

void StateModelUpdateFactory::StateModelRootUpdate::keepTextsOf(StateModel& root)
{
    // The first side makes the holder (only a tree with texts needs one); the other side appends to it.
    if (replacedTexts == nullptr)
    {
        juce::StringArray texts;
        TextCollector collector(texts);
        root.visitMembers(collector);
        if (texts.isEmpty())
            return;
        // The other tree has the same members: room for its texts too, so that it never allocates.
        texts.ensureStorageAllocated(2 * texts.size());
        replacedTexts = std::make_shared<juce::StringArray>(std::move(texts));
        return;
    }
    TextCollector collector(*replacedTexts);
    root.visitMembers(collector);
}

void StateModelUpdateFactory::StateModelRootUpdate::dismiss()
{
    auto released = std::const_pointer_cast<StateModel>(std::move(newRoot));
    if (auto* tree = getTarget())
    {
        tree->dispose(std::move(released));
        tree->dispose(std::move(replacedTexts));
    }
    replacedTexts.reset();
    UpdateTask::dismiss();
}
