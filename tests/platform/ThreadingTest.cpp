/*
 * Checks how work reaches the main thread: posted steps run only inside a drain, in the order
 * posted, and a service that answers from its own thread must go through the same queue.
 */
#include <gmock/gmock.h>

#include "platform/LocalAntiAddictionService.h"
#include "platform/MainThread.h"

using testing::ElementsAre;

namespace {

struct RecordingListener : AntiAddictionListener {
    // Runs on the service's thread, so the vector is changed only in the posted step. The captured
    // pointer is to a string literal and stays valid until then.
    void onAnswer(int code, int, const std::string&) override {
        const char* answer = code == 0 ? "passed" : "failed";
        thread = std::this_thread::get_id();
        MainThread::post([this, answer] { answers.emplace_back(answer); });
    }

    std::thread::id thread;
    std::vector<std::string> answers;
};

}  // namespace

TEST(MainThread, WhatAStepPostsWaitsForTheNextFrame) {
    std::vector<int> steps;
    MainThread::post([&] {
        steps.push_back(1);
        MainThread::post([&] { steps.push_back(3); });
    });
    MainThread::post([&] { steps.push_back(2); });
    MainThread::drain();
    EXPECT_THAT(steps, ElementsAre(1, 2));
    MainThread::drain();
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
}

TEST(LocalAntiAddictionService, FailsAsOftenAsSetThenPassesFromItsOwnThread) {
    LocalAntiAddictionService service(1);
    const auto listener = std::make_shared<RecordingListener>();
    for (int check = 0; check < 2; ++check)
        service.init("10000", AntiAddictionService::Orientation::Portrait, listener);
    // Must come before thread is read and the queue is drained, or the answers may not be there
    // yet.
    service.waitForAnswer();
    EXPECT_NE(listener->thread, std::this_thread::get_id());
    MainThread::drain();
    EXPECT_THAT(listener->answers, ElementsAre("failed", "passed"));
}
