// Hands work from any thread to the main thread.
#pragma once

#include <functional>

namespace MainThread {

void post(std::function<void()> step);
// Runs what has been posted so far, in order; what those steps post waits for the next call. Called once a frame.
void drain();

}  // namespace MainThread
