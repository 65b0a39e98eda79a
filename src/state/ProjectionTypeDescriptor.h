#pragma once

#include "state/DiverseTypeDescriptor.h"
#include "state/TypeDescriptorVisitor.h"
#include "state/ValueVisitor.h"

#include <functional>

// Stores a value of type M as a value of the described type P, so it is stored and hashed exactly
// as a P.
template <class M, class P>
class ProjectionTypeDescriptor : public DiverseTypeDescriptor
{
public:
    using Getter = std::function<void(M const& from, P& to, ServiceProvider* registry)>;
    using Setter = std::function<void(P const& from, M& to, ServiceProvider* registry)>;

    ProjectionTypeDescriptor(TypeDescriptor const& projectedType, Getter getterToUse, Setter setterToUse)
        : DiverseTypeDescriptor(projectedType.getName()), projected(projectedType),
          getter(std::move(getterToUse)), setter(std::move(setterToUse))
    {
    }

    void* createInstance() const override { return new M(); }

    // A decoder alone does not read the value: the projected value starts at P's zero value, so a
    // node without a usable primitive leaves the zero value behind.
    void visitValue(ValueVisitor&, void* value, ValueVisitor* inner) const override
    {
        if (inner == nullptr)
            return;

        auto& model = *static_cast<M*>(value);
        P temporary{};
        auto const onlyWrites = !inner->isEncoding() && !inner->isUpdating() && inner->isDecoding();
        if (!onlyWrites)
            getter(model, temporary, inner->getServiceProvider());
        inner->visitProjected(projected, &temporary);
        if (inner->isDecoding() || inner->isUpdating())
            setter(temporary, model, inner->getServiceProvider());
    }

    void acceptTypeVisitor(TypeDescriptorVisitor&, TypeDescriptorVisitor* inner) const override
    {
        if (inner != nullptr)
            inner->visitProjected(projected);
    }

    TypeDescriptor const& getProjectedType() const { return projected; }

private:
    TypeDescriptor const& projected;
    Getter getter;
    Setter setter;
};
