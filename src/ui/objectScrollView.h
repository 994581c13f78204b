// The base of every list cell: a list refreshes its cells through these two operations.
#pragma once

#include "engine/Component.h"

class objectScrollView : public Component {
public:
    using Component::Component;

    virtual void review(int /*index*/) {}
    virtual void Reload(int /*index*/) {}
};
