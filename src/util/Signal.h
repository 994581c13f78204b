// A list of listeners, and the handle that keeps one of them listening.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps a listener registered for as long as it lives. It may outlive the signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { _listener.reset(); }

private:
    std::shared_ptr<void> _listener;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) {
        std::erase_if(_listeners, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(owned);
        return Subscription(std::move(owned));
    }

    // Calls the listeners in the order they subscribed. One added during the walk waits for the next; one cancelled
    // during the walk is not called.
    void emit(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
};
