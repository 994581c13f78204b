// The change callbacks of a record that cells watch. A callback lasts as long as its Subscription.
#pragma once

#include "util/Signal.h"

template <class Record>
class ChangeEvents {
public:
    Subscription AddEventChange(std::function<void(Record&)> listener) {
        return _changed.subscribe(std::move(listener));
    }
    static void RemoveEventChange(Subscription& subscription) { subscription.cancel(); }
    void doEventChange() { _changed.emit(static_cast<Record&>(*this)); }

private:
    Signal<Record&> _changed;
};
