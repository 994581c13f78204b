// The save files. While a challenge runs, the main file holds the free-play game with the challenge game inside it.
// That outer record is the one that counts; the second file is a copy of it.
#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "state/SaveRange.h"
#include "state/SaveText.h"
#include "state/Zentavo.h"
#include "util/DateTime.h"
#include "util/Log.h"
#include "util/VKUtils.h"

namespace {

std::string pathOf(const char* fileName) {
    return Paths::dataDir() + "/SaveFiles/" + fileName;
}

bool failSave(const std::string& reason) {
    Log::error("save Exception+" + reason);
    return false;
}

bool writeFile(const char* fileName, const std::string& text, Files::Error* error = nullptr) {
    Files::Error failure;
    if (Files::writeAtomic(pathOf(fileName), text, &failure)) return true;
    if (error) *error = failure;
    return failSave(failure.text);
}

template <class Record>
std::shared_ptr<Record> shared(std::optional<Record> record) {
    return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
}

template <class Record>
std::shared_ptr<Record> readFile(const char* fileName, std::string* error = nullptr) {
    Files::Error failure;
    const auto text = Files::read(pathOf(fileName), SaveText::kMaxBytes, &failure);
    if (!text && error) *error = failure.text;
    return text ? shared(SaveText::parse<Record>(*text, error)) : nullptr;
}

std::shared_ptr<DataSave> newRecord() {
    auto record = std::make_shared<DataSave>();
    record->version = Zentavo::last_version;
    return record;
}

}  // namespace

std::string Zentavo::SaveFile() {
    return pathOf(fileSaveName);
}

void Zentavo::noteAdCount(RoleData& role) const {
    const DailyAdCount count = _listener->dailyAdCount();
    role.countADOneDay = count.countADOneDay;
    role.countADOneDayTime = count.countADOneDayTime;
}

DataSave Zentavo::wholeRecord() {
    DataSave record;
    record.version = last_version;
    SaveDataSave(record);
    record.role.roleChallengeSave = roleChallengeSave;
    noteAdCount(record.role);
    return record;
}

DataSave Zentavo::currentRecord() {
    if (!_freePlay) return wholeRecord();
    DataSave record = *_freePlay;
    noteAdCount(record.role);
    record.role.dataSave = newRecord();
    SaveDataSave(*record.role.dataSave);
    return record;
}

std::string Zentavo::saveText() {
    return SaveText::write(currentRecord());
}

bool Zentavo::save(int code) {
    if (code == kSaveChallengeSwitch) return saveSwitch();
    if (_freePlay) {
        // Days played in a challenge count towards the login streak of the free-play game.
        noteAdCount(_freePlay->role);
        if (_freePlay->role.roleSimgameSave.advanceStreak() || !ReadMainData()) SaveDataSaveToFile(*_freePlay, true);
    }
    return writeSaveFile(saveText());
}

// modeChallenge is already the mode to switch to.
bool Zentavo::saveSwitch() {
    const bool leaving = modeChallenge == enChallengeMode::CM_Free;
    if (leaving != (_freePlay != nullptr)) return failSave("no challenge to enter or leave");
    if (leaving) {
        noteAdCount(_freePlay->role);
        return SaveDataSaveToFile(*_freePlay, false);
    }
    DataSave record = wholeRecord();
    record.role.roleSimgameSave.advanceStreak();
    if (!SaveDataSaveToFile(record, true)) return false;
    record.role.dataSave = newRecord();
    record.role.dataSave->role.time = Clock::Now().Ticks();
    record.role.dataSave->role.challengeMode = modeChallenge;
    return SaveDataSaveToFile(record, false);
}

bool Zentavo::settleAndSave() {
    beforeFinalSave.emit();
    return save();
}

bool Zentavo::SaveDataSaveToFile(const DataSave& dataSave, bool isMain) {
    const std::string text = SaveText::write(dataSave);
    return isMain ? writeFile(fileSaveMainName, text) : writeSaveFile(text);
}

// An unreadable save may still be rescued by hand, so nothing is written over it.
bool Zentavo::writeSaveFile(const std::string& text, Files::Error* error) {
    if (_unreadableSaveInPlace) {
        const auto aside = moveUnreadableSaveAside(error);
        if (!aside) return failSave("an unreadable save is in the way");
        _listener->showNotice(fmt::format("无法读取的原存档已移到:<br>{0}", *aside));
    }
    return writeFile(fileSaveName, text, error);
}

// The new path, or nothing when the save stays where it is.
std::optional<std::string> Zentavo::moveUnreadableSaveAside(Files::Error* error) {
    auto newPath = Files::moveAside(SaveFile(), ".damaged", error);
    _unreadableSaveInPlace = !newPath && Files::exists(SaveFile());
    return newPath;
}

// Null when there is no file, or when a damaged one leaves no game to play.
std::shared_ptr<DataSave> Zentavo::readSaveFile() {
    _unreadableSaveInPlace = false;
    if (!Files::exists(SaveFile())) return nullptr;
    Files::Error failure;
    std::string error;
    const auto text = Files::read(SaveFile(), SaveText::kMaxBytes, &failure);
    if (text) {
        Log::info(fmt::format("读取存档{0}", *text));
        if (auto record = shared(SaveText::parse<DataSave>(*text, &error))) return record;
    }
    Log::error("unreadable save: " + (text ? error : failure.text));
    return replaceDamagedSave(text && SaveText::holdsNoGame(*text));
}

// The game never writes a save that holds no game, so an empty one is damage as much as an unreadable one. Only an
// empty one that nothing takes the place of stays where it is, since it holds nothing to rescue.
std::shared_ptr<DataSave> Zentavo::replaceDamagedSave(bool empty) {
    auto kept = freePlayOfLastChallenge();
    const std::string what = empty ? "存档是空的" : "存档无法读取";
    if (empty && !kept) {
        _listener->showNotice(what + "，已开始新游戏。");
        return newRecord();
    }
    const auto aside = moveUnreadableSaveAside();
    const std::string game =
        kept ? fmt::format("已恢复挑战开始时（{0}）保存的自由模式游戏，此后的进度（包括挑战）已丢失",
                           DateTime(kept->role.time).ToString("yyyy-MM-dd HH:mm"))
             : "已开始新游戏";
    const std::string file =
        aside ? "原存档保留在:<br>" + *aside : fmt::format("原存档无法移走，暂时不能保存:<br>{0}", SaveFile());
    _listener->showNotice(fmt::format("{0}，{1}。<br>{2}", what, game, file));
    return kept;
}

// The second file holds the free-play game as it was when the last challenge began. While a challenge runs, that
// is the whole of it, so a damaged save then loses only the challenge.
std::shared_ptr<DataSave> Zentavo::freePlayOfLastChallenge() const {
    if (!Files::exists(pathOf(fileSaveMainName))) return nullptr;
    auto record = ReadMainData();
    if (record) record->role.dataSave.reset();
    return record;
}

std::shared_ptr<const DataSave> Zentavo::read() {
    startFrom(readSaveFile());
    return readLast;
}

bool Zentavo::importSave(const std::string& text, Files::Error* error) {
    const auto record = shared(SaveText::parse<DataSave>(text));
    if (!record || !writeSaveFile(text, error)) return false;
    startFrom(record);
    _listener->reloadUpgrade();
    return true;
}

// Without a record the game starts afresh.
void Zentavo::startFrom(std::shared_ptr<DataSave> record) {
    load();
    Reset(false);
    _firstGame = true;
    if (record) {
        bringIntoRange(*record, *config);
        readLast = record;
        _listener->setDailyAdCount({record->role.countADOneDay, record->role.countADOneDayTime});
        if (record->role.dataSave) resumeChallenge(*record);
        restore(record->role.dataSave ? *record->role.dataSave : *record);
    }
    startCycle();
    awardChain(emHonorClass::HC_GameContinuesDays, roleSimgameSave.GameContinuesDays);
    for (RoleHouseObject* house : treeRoleHouseObject) house->houseDataGame.ResetPriceLIst();
    calculateEvolution();
    updateMoney();
    if (_freePlay && VKUtils::NewDayDateTime(_freePlay->role.roleSimgameSave.GameContinuesDaysTicks, Clock::Now())) {
        save();
    }
}

// The second file may be missing, damaged or left from another game, so it is written anew.
void Zentavo::resumeChallenge(const DataSave& record) {
    modeChallenge = static_cast<enChallengeMode>(record.role.dataSave->role.challengeMode);
    _freePlay = std::make_shared<DataSave>(record);
    _freePlay->role.dataSave.reset();
    SaveDataSaveToFile(*_freePlay, true);
}

std::shared_ptr<DataSave> Zentavo::ReadMainData() const {
    std::string error;
    auto record = readFile<DataSave>(fileSaveMainName, &error);
    if (!record) Log::warning(fmt::format("{} is unreadable: {}", fileSaveMainName, error));
    return record;
}

bool Zentavo::SaveDataLog(const DataSaveLog& log) const {
    return writeFile(fileSaveLogName, SaveText::write(log));
}

std::shared_ptr<DataSaveLog> Zentavo::readLog() const {
    auto log = readFile<DataSaveLog>(fileSaveLogName);
    if (log) bringIntoRange(*log);
    return log;
}
