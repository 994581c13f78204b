// A pointer to a node or a component that turns null as soon as the node is destroyed.
#pragma once

#include <memory>

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _life(target ? target->life() : std::weak_ptr<void>()) {}

    T* get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};
