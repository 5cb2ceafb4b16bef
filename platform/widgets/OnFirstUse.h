// A component of a form that is made when it is first used rather than with the form, so that the
// form starts without it; once made it lives as long as the form and keeps its state.
#pragma once

#include <memory>

class QWidget;

template <class TComponent> class TCreatedOnFirstUse
{
public:
    // Gives a component just made its fixed settings.
    using TSetUp = void (*)(TComponent&);

    explicit TCreatedOnFirstUse(QWidget* Owner, TSetUp SetUp = nullptr) : FOwner(Owner), FSetUp(SetUp) {}

    TComponent* operator->() { return Get(); }
    TComponent& operator*() { return *Get(); }
    TComponent* Get()
    {
        if (!FComponent)
        {
            FComponent = std::make_unique<TComponent>(FOwner);
            if (FSetUp)
                FSetUp(*FComponent);
        }
        return FComponent.get();
    }
    bool Created() const { return FComponent != nullptr; }

private:
    QWidget* FOwner;
    TSetUp FSetUp;
    std::unique_ptr<TComponent> FComponent;
};
