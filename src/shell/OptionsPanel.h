// The overlay's options: sound, notation, particles and skins, and the doors to the other panels.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Slider.h"
#include "shell/SaveTransfer.h"
#include "shell/StatisticsPage.h"

// Holds the widgets of the options overlay and declares the handlers that react to them. The
// widgets are looked up by name while the object is being constructed, so the pointers are set
// before onCreate runs. Choices arrive at OnClickOption as a plain number, whereas sound,
// notation, particles and skins each have a handler of their own.
class OptionsPanel : public Component {
public:
    // Community is 0 and the entries after it count up to ShowImportPanel at 8. No entry has the
    // value 9; the explicit 10 then makes ImportFromFile 13. An entry inserted in the middle
    // shifts the numbers that follow it.
    enum Option {
        ExitGame = -1,
        Community,
        Copyright,
        Thanks,
        Statistics,
        DeleteSave,
        ExportToClipboard,
        ImportFromClipboard,
        ShowExportPanel,
        ShowImportPanel,
        HideExportPanel = 10,
        ExportToFile,
        HideImportPanel,
        ImportFromFile,
    };

    using Component::Component;

    void OpenPanelOption();
    void onClickClosePanelOption();
    void OnClickOption(int code);
    void OnToggleBGM();
    void OnToggleEffect();
    void OnToggleScientificNotation();
    void OnToggleParticle();
    void OnEventToggleSkin(int skin);
    static void OnClickCloseGameObject(Node& object) { object.setActive(false); }

private:
    void onCreate() override;
    void bindOptions();
    void showSkins();

    Node* panelOption = find("panelOption");
    Slider* sliderBGM = find<Slider>("sliderBGM");
    Slider* sliderEffect = find<Slider>("sliderEffect");
    Toggle* toggleBGM = find<Toggle>("toggleBGM");
    Toggle* toggleEffect = find<Toggle>("toggleEffect");
    Toggle* toggleKexue = find<Toggle>("toggleKexue");
    Toggle* toggleGameEffect = find<Toggle>("toggleGameEffect");
    std::vector<Toggle*> toggleSkin = findAll<Toggle>("toggleSkin");
    Node* gameObjectCopyRight = find("gameObjectCopyRight");
    Node* gameObjectThanks = find("gameObjectThanks");
    StatisticsPage* gameObjectDatas = findComponent<StatisticsPage>("gameObjectDatas");
    Node* contentSaveLocal = find("contentSaveLocal");
    Node* contentReadLocal = find("contentReadLocal");
    SaveTransfer* _transfer = findComponent<SaveTransfer>();
};
