// Damaged saves and import texts, offered to the game's state.
#include <utility>

#include "Limits.h"
#include "Mutator.h"
#include "Samples.h"
#include "Trials.h"
#include "platform/Files.h"
#include "shell/SaveExport.h"
#include "state/PlantGrowth.h"
#include "state/SaveText.h"
#include "ui/Game.h"
#include "util/Log.h"

namespace {

// Also the number of texts that must be done before the hang alarm runs out, since it is renewed
// once for each batch.
constexpr int kCasesPerSample = 100;
constexpr int kAcceptedPerPlayed = 10;
constexpr int kRefusedPerFile = 200;

// Offers damaged texts to one running game. The game's text and its save file are noted after each
// intended change and compared later, so a refused text that left a trace in either is noticed.
// Most texts that parse are only counted; the few that are played replace the running game.
class Fuzzer {
public:
    Fuzzer(unsigned seed, std::string keptFolder) : _random(seed), _keptFolder(std::move(keptFolder)) {}

    void damage(const Sample& sample, int cases);
    void report() const;

private:
    std::string damaged(const Mutator& mutator);
    void offerExport(const std::string& exported);
    void offerSave(const std::string& text);
    void refuseFile(const std::string& text);
    void play(const std::string& text);
    void noteGame();
    void checkUnchanged() const;
    [[noreturn]] void keep(const std::string& text, const std::string& problem) const;

    std::mt19937 _random;
    const std::string _keptFolder;
    std::string _running, _file;
    // A refused import text does not reach offerSave, so it is missing from `_refused` and has a
    // counter of its own.
    int _exports = 0, _refusedExports = 0, _accepted = 0, _refused = 0, _played = 0, _refusedFiles = 0;
};

void Fuzzer::damage(const Sample& sample, int cases) {
    const Mutator save(sample.text), exported(SaveExport::wrap(sample.text).value());
    noteGame();
    while (cases-- > 0) {
        // Of sixteen draws, one wraps an already damaged save, three damage the wrapped text
        // itself and twelve offer the damaged save directly.
        switch (_random() % 16) {
            case 0: offerExport(SaveExport::wrap(damaged(save)).value_or("")); break;
            case 1:
            case 2:
            case 3: offerExport(damaged(exported)); break;
            default: offerSave(damaged(save));
        }
    }
    // One comparison covers the whole batch. Only refuseFile and play compare earlier, because
    // they are about to replace the game.
    checkUnchanged();
}

std::string Fuzzer::damaged(const Mutator& mutator) {
    switch (_random() % 3) {
        case 0: return mutator.withNoise(_random);
        case 1: return mutator.withOddValues(_random, 1 + _random() % 2, true);
        // The remainder is taken before the shift, so the count is a power of two from 1 to 128.
        default: return mutator.withOddValues(_random, 1 << _random() % 8, false);
    }
}

void Fuzzer::offerExport(const std::string& exported) {
    ++_exports;
    if (const auto text = SaveExport::unwrap(exported)) return offerSave(*text);
    ++_refusedExports;
}

void Fuzzer::offerSave(const std::string& text) {
    // The parser settles beforehand what importSave has to answer: a text that it cannot parse
    // must be refused by the game, and one that it can must be imported when it is played.
    if (SaveText::parse<DataSave>(text)) {
        if (++_accepted % kAcceptedPerPlayed == 0) play(text);
        return;
    }
    check(!game().importSave(text), "an unreadable text was imported");
    if (++_refused % kRefusedPerFile == 0 && !SaveText::holdsNoGame(text)) refuseFile(text);
}

// Puts an unreadable text in place of the save file and restarts the game on it. The restart must
// succeed exactly when ReadMainData has a game to offer, the next save must work, and the bad text
// must lie unchanged in the ".damaged" file.
void Fuzzer::refuseFile(const std::string& text) {
    // Has to come before the file is overwritten, which would hide what earlier texts did to it.
    checkUnchanged();
    const std::string aside = Zentavo::SaveFile() + ".damaged";
    Files::writeAtomic(Zentavo::SaveFile(), text);
    // After a challenge, the free-play game of its start takes the place of the unreadable one.
    const bool rescued = game().ReadMainData() != nullptr;
    check(readSaveAgain() == rescued && game().save() && Files::read(aside) == text,
          "an unreadable save file was not kept");
    // Cleared so that the next call compares with a copy made by its own restart.
    Files::remove(aside);
    ++_refusedFiles;
    noteGame();
}

// Imports a readable text, drives the rules on it without a screen, and then checks that the
// outcome can be saved and read back.
void Fuzzer::play(const std::string& text) {
    checkUnchanged();
    check(game().importSave(text), "a readable text was not imported");
    PlantGrowth plant;
    plant.calculatePlant();
    for (const int quantity : {1, 10, 100, 1000}) {
        game().OnceStep(0.7f);
        game().stepMoneyHonors();
        game().checkChallengeGoal();
        game().NewContinuesDays();
        plant.update();
        bool critical = false;
        game().addTouchMoney(critical, false);
        game().buyBaseNubers = quantity;
        game().refreshHouses();
        RoleHouseObject& house = *game().treeRoleHouseObject[_random() % game().treeRoleHouseObject.size()];
        game().buyHouse(house, false);
        game().buyHouseLevel(house);
    }
    if (_random() % 4 == 0) game().GameTransfer(game().pointsOfCycle());
    std::string error;
    // Parsed here before the restart below, because the parser gives a reason for a failure and
    // readSaveAgain only yes or no.
    const bool readable = game().save() && SaveText::parse<DataSave>(Files::read(Zentavo::SaveFile()).value(), &error);
    if (!readable) keep(text, "the game played this text and then wrote a save that it cannot read: " + error);
    check(readSaveAgain(), "the game cannot read its own save again");
    ++_played;
    // The game and the file were changed on purpose, so both are noted anew; otherwise the next
    // comparison would fail.
    noteGame();
}

void Fuzzer::noteGame() {
    _running = game().saveText();
    _file = Files::read(Zentavo::SaveFile()).value();
}

void Fuzzer::checkUnchanged() const {
    check(game().saveText() == _running && Files::read(Zentavo::SaveFile()) == _file,
          "a refused text changed the game");
}

// The text that led to a failure is kept beside the samples, so that it can be tried again by hand.
void Fuzzer::keep(const std::string& text, const std::string& problem) const {
    // Samples loads only names that end in ".json", so this file is not taken for a sample.
    const std::string kept = _keptFolder + "/failed.txt";
    Files::writeAtomic(kept, text);
    throw std::runtime_error(problem + "\nthe text is kept in " + kept);
}

void Fuzzer::report() const {
    fmt::print("{} texts, {} of them import texts: {} refused ({} also as the save file), {} accepted ({} played)\n",
               _accepted + _refused + _refusedExports, _exports, _refused + _refusedExports, _refusedFiles, _accepted,
               _played);
    fmt::print("peak memory {:.0f} MB\n", Limits::peakMegabytes());
}

}  // namespace

// The order of the locals matters: the data folder must be set before the game reads from it, and
// the game is dropped before the folder.
void fuzzSaves(const Trial& trial) {
    const Samples samples(trial.saves);
    const ScratchData data("");
    const HeadlessGame headless;
    Fuzzer fuzzer(trial.seed, trial.saves);
    // A count of 250 gives batches of 100, 100 and 50 texts, made from picks 0, 1 and 2.
    for (int done = 0; done < trial.count; done += kCasesPerSample) {
        const Log::Capture quiet;
        Limits::expectToFinish(fmt::format("the texts from number {} on", done));
        fuzzer.damage(samples.pick(done / kCasesPerSample), std::min(kCasesPerSample, trial.count - done));
        Limits::checkPeak();
    }
    fuzzer.report();
}
