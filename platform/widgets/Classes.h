// The root of every component and the event types the controls raise.
#pragma once

#include <functional>

class TObject
{
public:
    virtual ~TObject() = default;
};

// Events carry the component that raised them.
using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character; set it to 0 to refuse the key, or to another character to type that instead.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

// An event bound to a member handler of the form that owns the control.
template <class TOwner> TNotifyEvent Bind(TOwner* Owner, void (TOwner::*Handler)(TObject*))
{
    return [Owner, Handler](TObject* Sender) { (Owner->*Handler)(Sender); };
}

template <class TOwner> TKeyPressEvent Bind(TOwner* Owner, void (TOwner::*Handler)(TObject*, char16_t&))
{
    return [Owner, Handler](TObject* Sender, char16_t& Key) { (Owner->*Handler)(Sender, Key); };
}
