/*
 * Guards against hangs with an alarm signal that each call of expectToFinish restarts, and takes
 * the memory figures from the Linux file /proc/self/status.
 */
#include "Limits.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "Trials.h"

namespace {

// The sanitizers make the game several times slower and bigger; on a busy machine more so.
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned kPatienceSeconds = 300;
constexpr double kMostMegabytes = 3000;
#else
constexpr unsigned kPatienceSeconds = 60;
constexpr double kMostMegabytes = 600;
#endif

std::string complaint;

// A signal handler may not allocate or use streams, so the message is built beforehand and only
// written here.
void reportHang(int) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, complaint.data(), complaint.size());
    std::abort();
}

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // The number is the word after the field's name: 2048 there gives 2, and a missing field gives
    // 0.
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace

void Limits::expectToFinish(std::string work) {
    // Replaces the pending alarm first, so that it cannot go off while its message is being
    // changed.
    alarm(kPatienceSeconds);
    complaint = "hangs in " + std::move(work) + "\n";
    std::signal(SIGALRM, reportHang);
}

double Limits::residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double Limits::peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

void Limits::checkPeak() {
    check(peakMegabytes() < kMostMegabytes, "the process grew to " + std::to_string(peakMegabytes()) + " MB");
}
