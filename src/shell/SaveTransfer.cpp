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
constexpr const char* kFileUnreadable = "解析本地档案文件失败!";

void requestStorage() {
    Permissions::request({Permissions::ReadExternalStorage, Permissions::WriteExternalStorage,
                          Permissions::MountFileSystems, Permissions::ManageExternalStorage});
}

// Nothing when the game could not be saved: the file would then be stale.
std::optional<std::string> exportedGame() {
    const auto saveText = game().save() ? Files::read(Zentavo::SaveFile()) : std::nullopt;
    return saveText ? SaveExport::wrap(*saveText) : std::nullopt;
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
    MessageBox::ShowOKCancel(
        "您确认删档吗？<line-height=30%>\n</line-height>\n"
        "<size=70%>(您游玩至目前所有的梦之光、道具、藏品和数值都会清零！)</size>",
        guarded([this](MB_Staus answer) {
            if (answer != MB_OK) return;
            onReplacing();
            GameDeleteDataEvent(true);
        }));
}

void SaveTransfer::GameDeleteDataEvent(bool save) {
    game().NewGameData();
    showNewGame();
    if (save) game().save();
}

void SaveTransfer::exportToClipboard() {
    const auto text = exportedGame();
    MessageBox::ShowOK(text && Desktop::setClipboard(*text) ? "已经复制当前游戏存档到剪贴板!" : kExportFailed);
}

void SaveTransfer::SaveLocal() {
    requestStorage();
    const auto text = exportedGame();
    MessageBox::ShowOK(text && Files::writeAtomic(LocalFile(), *text) ? "保存文件完成" : kExportFailed);
}

// The text has been checked, so only writing it can fail; the running game then stays as it is.
bool SaveTransfer::import(const std::string& saveText) {
    if (!game().importSave(saveText)) return false;
    onReplacing();
    showNewGame();
    return true;
}

void SaveTransfer::importFromClipboard() {
    const auto saveText = SaveExport::unwrap(Desktop::clipboard());
    if (!saveText) return MessageBox::ShowOK(kClipboardUnreadable);
    MessageBox::ShowOKCancel("您确认覆盖当前数据吗？", guarded([this, text = *saveText](MB_Staus answer) {
                                 if (answer == MB_OK && !import(text)) MessageBox::ShowOK(kClipboardUnreadable);
                             }));
}

void SaveTransfer::ReadLocal() {
    requestStorage();
    if (!Files::exists(LocalFile())) return MessageBox::ShowOK("本地档案文件不存在");
    std::string error;
    const auto exported = Files::read(LocalFile(), SaveText::kMaxBytes, &error);
    if (!exported) {
        Log::error("解析本地档案文件失败:" + error);
        return MessageBox::ShowOK(fmt::format("{}<br><size=70%>{}</size>", kFileUnreadable, error));
    }
    const auto saveText = SaveExport::unwrap(*exported);
    if (!saveText) return MessageBox::ShowOK(kFileUnreadable);

    const auto log = game().readLog();
    const auto apply =
        guarded([this, text = *saveText, count = log ? log->save_count : 0] { OnEventReadLocal(text, count); });
    if (!log || log->FreeRead()) {
        return MessageBox::ShowOKCancel("您确认覆盖当前数据吗？每天只有一次免费机会。", [apply](MB_Staus answer) {
            if (answer == MB_OK) apply();
        });
    }
    MessageBox::ShowAD("您确认覆盖当前数据吗？每天只有一次免费机会，看广告读取存档。", [apply](MB_Staus answer) {
        if (answer != MB_AD) return;
        ADManager::Instance().playGameEggAD([apply](int code) {
            if (code == ADManager::kClosed) apply();
        });
    });
}

void SaveTransfer::OnEventReadLocal(const std::string& saveText, int64_t importCount) {
    if (!import(saveText)) return MessageBox::ShowOK(kFileUnreadable);
    DataSaveLog log;
    log.save_time = Clock::Now().Ticks();
    log.save_count = saturatingAdd(importCount, 1);
    game().SaveDataLog(log);
}
