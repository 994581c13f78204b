// Saving that is cut short, by the end of the process or of the disk.
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "Samples.h"
#include "Trials.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "ui/Game.h"
#include "util/Log.h"

using enum enChallengeMode;

namespace {

constexpr uintmax_t kLargestSmallDisk = 64 << 20;
constexpr int kLongestMicrosecondsToKill = 8000;

// What a process shows its parent: the editions of the game that it has begun and finished saving.
struct Progress {
    // `begun` equals `finished` or is one ahead of it. Both lie in shared memory, so the parent
    // can still read them after the child is dead.
    std::atomic<int64_t> begun, finished;
};

// Editions of a game differ in one counter, which no rule reads.
void makeEdition(int64_t edition) {
    game().countUseItem = edition;
}

// Leaves the running game at this edition, so after several calls the last one counts.
std::string textOfEdition(int64_t edition) {
    makeEdition(edition);
    return game().saveText();
}

bool inFreePlay() {
    return game().modeChallenge == CM_Free;
}

// Reading may award what the sample had only just reached, so a game is compared only after this.
void startFrom(const std::string& saveText) {
    check(game().importSave(saveText), "cannot import a sample");
    makeEdition(0);
    game().NewContinuesDays();
    // The second save writes down whatever the reading changed, so that the file and the running
    // game agree from here on.
    check(game().save() && readSaveAgain() && game().save(), "cannot save a sample");
}

// Runs in the child process. It leaves through _exit because the exit handlers belong to the
// parent.
[[noreturn]] void saveUntilKilled(Progress& progress, bool bySwitching) {
    for (int64_t edition = 1;; ++edition) {
        makeEdition(edition);
        // Set before the save, as `finished` is set after it: wherever the kill falls, the file
        // should hold one of these two editions.
        progress.begun = edition;
        if (!(bySwitching ? game().NewChallengeSave(CM_ChallengeMode_V2) : game().save())) _exit(1);
        progress.finished = edition;
        // Back to free play, so that the next edition starts with the same switch. This still
        // belongs to the finished edition.
        if (bySwitching && !game().NewChallengeSave(CM_Free)) _exit(1);
    }
}

void killSaver(Progress& progress, bool bySwitching, unsigned microseconds) {
    // Must happen before the fork, or the wait below could end at once on the numbers of the
    // previous child.
    progress.begun = progress.finished = 0;
    const pid_t saver = fork();
    check(saver >= 0, "cannot start a process");
    if (saver == 0) saveUntilKilled(progress, bySwitching);
    while (progress.begun == 0) usleep(50);
    // The delay counts from the first save and not from the fork, so the time to start the process
    // does not matter.
    usleep(microseconds);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    // A child whose save failed has already exited with status 1; the kill no longer affects it,
    // and its status gives it away here.
    check(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saving process ended by itself");
}

// While one exists, only about so many more bytes can be written.
class LittleRoom {
public:
    // There are two ways to run short: without a small disk, a limit on the size of each file;
    // with one, a ballast file that leaves only `bytes` free.
    LittleRoom(const std::string& smallDisk, size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        if (smallDisk.empty()) {
            // Going over the limit raises this signal, which would end the process. When it is
            // ignored, the write fails with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered, so that the destructor is allowed to raise it again.
            const rlimit little{bytes, _usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &little);
            return;
        }
        const uintmax_t room = std::filesystem::space(smallDisk).available;
        // The upper bound keeps the ballast below 64 MB if the folder turns out to lie on an
        // ordinary disk.
        check(room > bytes && room < kLargestSmallDisk, smallDisk + " is not on a file system of a few megabytes");
        _ballast = smallDisk + "/ballast";
        // With 5000 bytes available and 2000 wanted, this writes 3000 spaces. The stream closes at
        // the end of the statement, so nothing stays in its buffer.
        std::ofstream(_ballast) << std::string(room - bytes, ' ');
    }
    ~LittleRoom() {
        // The usual limit is read in both cases, so setting it again changes nothing when the
        // ballast did the work.
        setrlimit(RLIMIT_FSIZE, &_usual);
        if (!_ballast.empty()) Files::remove(_ballast);
    }

private:
    rlimit _usual{};
    std::string _ballast;
};

// The last name is the number of kinds and must stay last.
enum Writing { PlainSave, ChallengeSwitch, Import, kWritings };

bool attempt(Writing writing, const std::string& nextEdition) {
    if (writing == Import) return game().importSave(nextEdition);
    if (writing == ChallengeSwitch) return game().NewChallengeSave(inFreePlay() ? CM_ChallengeMode_V2 : CM_Free);
    // The running game is altered before the save, so it differs from the file if the save fails.
    makeEdition(1);
    return game().save();
}

}  // namespace

void killWhileSaving(const Trial& trial) {
    const Samples samples(trial.saves);
    const ScratchData data("");
    const HeadlessGame headless;
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The mapping is shared across fork, so what the child stores here reaches the parent.
    Progress& progress = *new (shared) Progress;
    std::mt19937 random(trial.seed);
    int inChallenges = 0, inSwitches = 0, leftTemporary = 0, readAsNew = 0;
    for (int kills = 0; kills < trial.count; ++kills) {
        startFrom(samples.pick(kills).text);
        // The saver switches from free play and back, so it needs a free-play sample. The
        // remainder 2 goes to the challenges in pick, hence the 1 here.
        const bool bySwitching = inFreePlay() && kills % 3 == 1;
        inChallenges += !inFreePlay();
        inSwitches += bySwitching;
        killSaver(progress, bySwitching, random() % kLongestMicrosecondsToKill);
        // The saving happened in the child, so the game in this process can still produce both
        // candidates. This must precede readSaveAgain, which replaces it.
        const std::string old = textOfEdition(progress.finished), next = textOfEdition(progress.begun);
        leftTemporary += Files::exists(Zentavo::SaveFile() + ".tmp");

        check(readSaveAgain(), fmt::format("kill {}: the save does not read", kills));
        // A kill during a switch may leave the challenge on disk. Both candidates are free-play
        // texts, so the game must return there before it is compared.
        if (bySwitching && !inFreePlay()) game().NewChallengeSave(CM_Free);
        const std::string found = game().saveText();
        check(found == old || found == next,
              fmt::format("kill {}: the save is neither the old nor the new game", kills));
        readAsNew += found != old;
    }
    fmt::print("{} kills ({} in challenges, {} while switching): {} left a half-made file, {} read as the new game\n",
               trial.count, inChallenges, inSwitches, leftTemporary, readAsNew);
}

void saveOntoFullDisk(const Trial& trial) {
    const Samples samples(trial.saves);
    // Comes before ScratchData, whose temporary folder has to lie on the small disk.
    if (!trial.smallDisk.empty()) setenv("TMPDIR", trial.smallDisk.c_str(), true);
    const ScratchData data("");
    const HeadlessGame headless;
    std::mt19937 random(trial.seed);
    int failures = 0;
    for (int turn = 0; turn < trial.count; ++turn) {
        const Log::Capture quiet;
        startFrom(samples.pick(turn).text);
        // The old edition is made last, so the running game is again the one that startFrom saved.
        const std::string next = textOfEdition(1), old = textOfEdition(0);
        const auto writing = static_cast<Writing>(random() % kWritings);
        // The shortage ends with this lambda, before the checks below use the disk again.
        const bool written = [&] {
            // The room ranges from nothing to just under twice the size of the save, so that some
            // attempts fit and others do not.
            const LittleRoom room(trial.smallDisk, random() % (2 * old.size()));
            return attempt(writing, next);
        }();
        const std::string running = game().saveText();
        const auto expect = [&](bool holds, const char* what) { check(holds, fmt::format("save {}: {}", turn, what)); };
        // A plain save is excepted, because attempt has already made the next edition by the time
        // it fails.
        expect(written || writing == PlainSave || running == old, "a failure changed the running game");
        expect(!written || running != old, "a success changed nothing");
        expect(readSaveAgain(), "the save does not read");
        expect(game().saveText() == (written ? running : old), "the save is not the game that was reported");
        failures += !written;
    }
    // If all the writes had fitted, the run would have shown nothing about failures.
    check(failures > 0, "the disk was never too full");
    fmt::print("{} saves, switches and imports with little room: {} failed and kept the old game\n", trial.count,
               failures);
}
