/*
 * Carries out the player's requests to reset, export or import the whole game, and reports each
 * outcome in a message box. Both exports share exportedGame, which saves the running game first
 * and wraps the file that results. Both imports unwrap and check the text before asking for
 * confirmation, then meet in import, which replaces the game and shows the home screen. Only the
 * import from a file keeps a log, which decides whether the next one is free or costs an
 * advertisement.
 */
#include "shell/SaveTransfer.h"

#include "engine/Desktop.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Permissions.h"
#include "shell/ADManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/SaveExport.h"
#include "state/SaveText.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/Log.h"
#include "util/Saturating.h"

namespace {

constexpr const char* kExportFailed = "保存文件失败!";
constexpr const char* kClipboardUnreadable = "存档文件解析错误!";
constexpr const char* kFileNotRead = "读取本地档案文件失败!";
constexpr const char* kFileUnreadable = "解析本地档案文件失败!";
constexpr const char* kImportNotSaved = "导入的存档保存失败，当前游戏保持不变!";

// The callers do not wait for an answer and go straight on to the file.
void requestStorage() {
    Permissions::request({Permissions::ReadExternalStorage, Permissions::WriteExternalStorage,
                          Permissions::MountFileSystems, Permissions::ManageExternalStorage});
}

// The player reads the reason in these words; the system's own go to the log.
std::string reasonOf(const Files::Error& error) {
    using enum std::errc;
    // Several codes may share one wording, and a code that is not listed falls through to the
    // general reason at the end.
    static constexpr std::pair<std::errc, const char*> reasons[] = {
        {no_such_file_or_directory, "找不到文件或文件夹"},
        {permission_denied, "没有读写权限"},
        {operation_not_permitted, "没有读写权限"},
        {read_only_file_system, "存储空间只能读取，不能写入"},
        {no_space_on_device, "存储空间不足"},
        {file_too_large, "文件太大"},
        {is_a_directory, "这里是一个文件夹，不是文件"},
        {not_a_directory, "路径中的文件夹其实是一个文件"},
        {invalid_argument, "这不是普通的文件"},
        {file_exists, "已有同名的文件"},
        {io_error, "存储设备读写出错"},
    };
    for (const auto& [code, reason] : reasons) {
        if (error.code == code) return reason;
    }
    return "系统出错";
}

// Does two jobs in one call: `what` and the system's text go to the log, and the player's wording
// is returned for the box.
std::string logged(const std::string& what, const Files::Error& error) {
    Log::error(what + ":" + error.text);
    return reasonOf(error);
}

void showFailure(const char* what, const std::string& reason) {
    MessageBox::ShowOK(fmt::format("{}<br><size=70%>{}</size>", what, reason));
}

// Nothing when the game could not be saved, since the file would then be stale; `reason` then says why.
std::optional<std::string> exportedGame(std::string& reason) {
    // The save has told the log why it failed.
    if (!game().save()) {
        reason = "当前游戏无法保存";
        return std::nullopt;
    }
    Files::Error error;
    // The export is made from the file just saved, not from the state in memory, so it holds
    // exactly what a restart would load.
    const auto saveText = Files::read(Zentavo::SaveFile(), SaveText::kMaxBytes, &error);
    if (!saveText) {
        reason = logged("导出存档失败", error);
        return std::nullopt;
    }
    auto exported = SaveExport::wrap(*saveText);
    // wrap does not tell which of its steps failed, so one reason covers them all.
    if (!exported) reason = "存档无法压缩或加密";
    return exported;
}

void showNewGame() {
    HomeCanvasMgr::Instance->refreshAfterStateChange();
    HomeCanvasMgr::Instance->BackHome(true, true);
}

}  // namespace

REGISTER_COMPONENT(SaveTransfer);

std::string SaveTransfer::LocalFile() {
    return Paths::documentsDir() + "/vuzo.txt";
}

void SaveTransfer::askToStartOver() {
    MessageBox::ShowDestructive(
        "您确认删档吗？<line-height=30%>\n</line-height>\n"
        "<size=70%>(您游玩至目前所有的梦之光、道具、藏品和数值都会清零！)</size>",
        guarded([this](MB_Staus answer) {
            if (answer != MB_OK) return;
            // Runs while the old game is still in place. onReplacing must have been set by now,
            // since calling an empty std::function throws.
            onReplacing();
            GameDeleteDataEvent(true);
        }));
}

// With `save` false this method resets the game and the screens but does not itself write the new
// state to the save file.
void SaveTransfer::GameDeleteDataEvent(bool save) {
    game().NewGameData();
    showNewGame();
    if (save) game().save();
}

void SaveTransfer::exportToClipboard() {
    std::string reason;
    const auto text = exportedGame(reason);
    if (text && !Desktop::setClipboard(*text)) reason = "无法写入剪贴板";
    // An empty reason means success. That holds because exportedGame fills in the reason on every
    // path that returns nothing.
    reason.empty() ? MessageBox::ShowOK("已经复制当前游戏存档到剪贴板!") : showFailure(kExportFailed, reason);
}

void SaveTransfer::SaveLocal() {
    requestStorage();
    std::string reason;
    const auto text = exportedGame(reason);
    Files::Error error;
    // Without a text nothing is written, so an earlier export stays as it was and the reason from
    // exportedGame is kept.
    if (text && !Files::writeAtomic(LocalFile(), *text, &error)) reason = logged("导出存档失败", error);
    reason.empty() ? MessageBox::ShowOK("保存文件完成") : showFailure(kExportFailed, reason);
}

// The text has been checked, so only writing it can fail; the running game then stays as it is.
bool SaveTransfer::import(const std::string& saveText, const char* unreadable) {
    Files::Error error;
    if (!game().importSave(saveText, &error)) {
        // An error code means that writing failed. Without one the text itself was refused, and
        // the caller's own message for that is shown.
        error.code ? showFailure(kImportNotSaved, logged("导入存档保存失败", error)) : MessageBox::ShowOK(unreadable);
        return false;
    }
    // Unlike in askToStartOver, this call comes after the new state is in, so that a failed import
    // does not trigger it.
    onReplacing();
    showNewGame();
    return true;
}

void SaveTransfer::importFromClipboard() {
    const auto saveText = SaveExport::unwrap(Desktop::clipboard());
    if (!saveText) return MessageBox::ShowOK(kClipboardUnreadable);
    // The callback keeps its own copy of the text, so what the player confirms is what was
    // checked, even if the clipboard changes meanwhile.
    MessageBox::ShowDestructive("您确认覆盖当前数据吗？", guarded([this, text = *saveText](MB_Staus answer) {
                                    if (answer == MB_OK) import(text, kClipboardUnreadable);
                                }));
}

void SaveTransfer::ReadLocal() {
    requestStorage();
    if (!Files::exists(LocalFile())) return MessageBox::ShowOK("本地档案文件不存在");
    Files::Error error;
    const auto exported = Files::read(LocalFile(), SaveText::kMaxBytes, &error);
    if (!exported) return showFailure(kFileNotRead, logged("解析本地档案文件失败", error));
    const auto saveText = SaveExport::unwrap(*exported);
    if (!saveText) return MessageBox::ShowOK(kFileUnreadable);

    // The count is taken before the import and travels with the callback. With no log it starts at
    // 0.
    const auto log = game().readLog();
    const auto apply =
        guarded([this, text = *saveText, count = log ? log->save_count : 0] { OnEventReadLocal(text, count); });
    // A missing log counts as a free read, and testing it first keeps FreeRead from being called
    // on nothing.
    if (!log || log->FreeRead()) {
        return MessageBox::ShowDestructive("您确认覆盖当前数据吗？每天只有一次免费机会。", [apply](MB_Staus answer) {
            if (answer == MB_OK) apply();
        });
    }
    MessageBox::ShowAD("您确认覆盖当前数据吗？每天只有一次免费机会，看广告读取存档。", [apply](MB_Staus answer) {
        if (answer != MB_AD) return;
        ADManager::Instance().playGameEggAD([apply](int code) {
            // Any other code from the advertisement leaves the running game untouched.
            if (code == ADManager::kClosed) apply();
        });
    });
}

void SaveTransfer::OnEventReadLocal(const std::string& saveText, int64_t importCount) {
    // A failed import returns before the log is written, so the attempt is not counted.
    if (!import(saveText, kFileUnreadable)) return;
    DataSaveLog log;
    log.save_time = Clock::Now().Ticks();
    // A first import passes 0 and stores 1; one made with a stored count of 2 stores 3.
    log.save_count = saturatingAdd(importCount, 1);
    game().SaveDataLog(log);
}
