/*
 * Connects the controls of the options panel to the live sound, the game state and the save
 * transfer. Opening the panel copies the current values into the controls with silent setters, so
 * that filling them does not set off the change handlers; after that, each handler applies the
 * player's change at once. The plain buttons share one path: bindOptions ties each to an option
 * code, and OnClickOption acts on it. Replacing the save closes the panels, and the next opening
 * reads the values afresh.
 */
#include "shell/OptionsPanel.h"

#include "engine/Desktop.h"
#include "platform/Settings.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "state/TableNumbers.h"
#include "ui/Game.h"

namespace {

// Skin 0 needs no item. Any other skin needs a skin item whose configured value, read as a number,
// equals it: an item with the value 2 unlocks skin 2 and no other.
bool ownsSkin(int skin) {
    std::vector<RoleItem*> deeds;
    game().findRoleItemList(emStoreItem::Item_skin_map, deeds);
    return skin == 0 || std::ranges::any_of(deeds, [skin](const RoleItem* deed) {
               return tableNumber<int>(deed->configUsedToolItem->value) == skin;
           });
}

}  // namespace

REGISTER_COMPONENT(OptionsPanel);

void OptionsPanel::onCreate() {
    sliderBGM->onChange = [](double volume) { AudioManager::instance->Volume(static_cast<float>(volume)); };
    sliderEffect->onChange = [](double volume) { AudioEffectManager::instance->Volume(static_cast<float>(volume)); };
    toggleBGM->onChange = [this](bool) { OnToggleBGM(); };
    toggleEffect->onChange = [this](bool) { OnToggleEffect(); };
    toggleKexue->onChange = [this](bool) { OnToggleScientificNotation(); };
    toggleGameEffect->onChange = [this](bool) { OnToggleParticle(); };
    for (int skin = 0; skin < std::ssize(toggleSkin); ++skin) {
        // A toggle's position in the array is its skin number, so reordering the toggles would
        // change which skin each one picks.
        toggleSkin[skin]->onChange = [this, skin](bool) { OnEventToggleSkin(skin); };
    }
    bindOptions();
    onTap(panelOption->find("close"), [this] { onClickClosePanelOption(); });
    for (Node* panel : {gameObjectCopyRight, gameObjectThanks, &gameObjectDatas->node}) {
        onTap(panel->find("close"), [panel] { OnClickCloseGameObject(*panel); });
    }
    _transfer->onReplacing = [this] {
        for (Node* panel : {panelOption, &gameObjectDatas->node, contentReadLocal}) panel->setActive(false);
    };
    // Without a configured link the button is hidden, so there is no tap that would open an empty
    // one.
    find("community")->setActive(!Settings::communityLink().empty());
}

void OptionsPanel::bindOptions() {
    const std::pair<const char*, Option> buttons[] = {
        {"exit", ExitGame},
        {"community", Community},
        {"copyright", Copyright},
        {"thanks", Thanks},
        {"statistics", Statistics},
        {"deleteSave", DeleteSave},
        {"copySave", ExportToClipboard},
        {"pasteSave", ImportFromClipboard},
        {"exportFile", ShowExportPanel},
        {"importFile", ShowImportPanel},
        {"contentSaveLocal/close", HideExportPanel},
        {"contentSaveLocal/cancel", HideExportPanel},
        {"contentSaveLocal/confirm", ExportToFile},
        {"contentReadLocal/close", HideImportPanel},
        {"contentReadLocal/cancel", HideImportPanel},
        {"contentReadLocal/confirm", ImportFromFile},
    };
    // The code is copied out of the table, which is gone by the time a button is tapped. Close and
    // cancel buttons may therefore share one code.
    for (const auto& button : buttons) onTap(button.first, [this, code = button.second] { OnClickOption(code); });
    for (const Node* panel : {contentSaveLocal, contentReadLocal}) {
        panel->find<Text>("path")->setText(SaveTransfer::LocalFile());
    }
}

void OptionsPanel::OpenPanelOption() {
    // Volume and mute are read from the audio sources themselves, so the controls show what is in
    // force. A toggle that is on means muted, and the slider keeps its volume meanwhile.
    const AudioSource& music = AudioManager::instance->audiosource;
    const AudioSource& effects = AudioEffectManager::instance->audiosource;
    sliderBGM->setValueSilently(music.volume());
    toggleBGM->setOnSilently(music.isMuted());
    sliderEffect->setValueSilently(effects.volume());
    toggleEffect->setOnSilently(effects.isMuted());
    toggleKexue->setOnSilently(game().roleAudioSave.bScientificNotation);
    toggleGameEffect->setOnSilently(game().roleAudioSave.bCloseParticle);
    showSkins();
    panelOption->setActive(true);
    playEffect("ExpansionInterface");
}

void OptionsPanel::showSkins() {
    // The stored skin may be one whose item the player does not hold. With skin 3 stored but not
    // owned, toggle 0 is shown as chosen and toggle 3 as locked; the stored value stays 3.
    const int chosen = ownsSkin(game().skinMap) ? game().skinMap : 0;
    for (int skin = 0; skin < std::ssize(toggleSkin); ++skin) {
        toggleSkin[skin]->setInteractable(ownsSkin(skin));
        toggleSkin[skin]->find("lock")->setActive(!ownsSkin(skin));
        toggleSkin[skin]->setOnSilently(skin == chosen);
    }
}

void OptionsPanel::onClickClosePanelOption() {
    panelOption->setActive(false);
    playEffect("Close");
}

void OptionsPanel::OnToggleBGM() {
    // The assignment sets the flag in the game state and passes the same value to the source, so
    // the two cannot differ after a tap.
    AudioManager::instance->audiosource.setMuted(game().roleAudioSave.muteBGM = toggleBGM->isOn());
}

void OptionsPanel::OnToggleEffect() {
    AudioEffectManager::instance->audiosource.setMuted(game().roleAudioSave.muteEffect = toggleEffect->isOn());
    // Asked for after the mute is set, so the new setting is already in force for this sound.
    playEffect("Disable");
}

void OptionsPanel::OnToggleScientificNotation() {
    playEffect("Scientific");
    game().roleAudioSave.bScientificNotation = toggleKexue->isOn();
}

void OptionsPanel::OnToggleParticle() {
    // On means that the effect is off. Setting the flag is enough here:
    // MainCanvasControl::HelpBuffer reads it at its next refresh, about a tenth of a second later.
    game().roleAudioSave.bCloseParticle = toggleGameEffect->isOn();
}

void OptionsPanel::OnEventToggleSkin(int skin) {
    // A toggle also reports being switched off. When skin 2 takes over from skin 1, the report
    // from toggle 1 must not store skin 1 again.
    if (!toggleSkin[skin]->isOn()) return;
    game().skinMap = skin;
    HomeCanvasMgr::Instance->showSkin(skin);
}

void OptionsPanel::OnClickOption(int code) {
    switch (code) {
        // The options close first, then the home screen shows its own exit panel; nothing quits
        // here.
        case ExitGame: panelOption->setActive(false); return HomeCanvasMgr::Instance->OnEventCloseGame();
        case Community: Desktop::openLink(Settings::communityLink()); return;
        case Copyright: gameObjectCopyRight->setActive(true); return playEffect("Copyright");
        case Thanks: gameObjectThanks->setActive(true); return playEffect("thanks");
        case Statistics: return gameObjectDatas->open();
        case DeleteSave: return _transfer->askToStartOver();
        case ExportToClipboard: return _transfer->exportToClipboard();
        case ImportFromClipboard: return _transfer->importFromClipboard();
        case ShowExportPanel: return contentSaveLocal->setActive(true);
        case ShowImportPanel: return contentReadLocal->setActive(true);
        // Exporting falls through to hiding the panel, whatever came of the write.
        case ExportToFile: _transfer->SaveLocal(); [[fallthrough]];
        case HideExportPanel: return contentSaveLocal->setActive(false);
        case HideImportPanel: return contentReadLocal->setActive(false);
        // The import panel is not closed here. The onReplacing handler closes it once the transfer
        // calls that, so until then the panel stays open.
        case ImportFromFile: return _transfer->ReadLocal();
    }
}
