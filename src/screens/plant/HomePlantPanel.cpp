/*
 * Buttons and beans are mapped to codes that OnClick() hands to the actions, while each update
 * redraws the beans, the timer and the care badges from the saved state. Growth lives in the home
 * manager and the daily counts in PlantCare; this panel adds the sounds, motion and messages. Each
 * care action first passes beginCare(), which checks that a use is left, and then calls PlantCare,
 * which spends it. When no use is left, a video may be offered that restores them.
 */
#include "screens/plant/HomePlantPanel.h"

#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "ui/PanelDescription.h"
#include "util/VKUtils.h"

namespace {

constexpr float kFloatingAmountSpeed = 0.5f;

struct CareWords {
    const char* sound;
    const char* refusal;
};
// Indexed by PlantCare::Action, so the rows have to keep the order of its values.
constexpr CareWords kCareWords[PlantCare::kActions] = {
    {"Watering", "今日浇水次数已用完，明天再来吧!"},
    {"Fertilizer", "今日施肥次数已用完，明天再来吧!"},
    {"PestControl", "今日除虫次数已用完，明天再来吧!"},
};

void announce(const std::string& text) {
    MainCanvasControl::instance->addUpMessage(text);
}

}  // namespace

REGISTER_COMPONENT(HomePlantPanel);

void HomePlantPanel::onCreate() {
    const std::pair<const char*, Code> buttons[] = {
        {"leave", Close}, {"help", Help},   {"harvest", Harvest}, {"talk", Talk},
        {"plant", Talk},  {"care0", Water}, {"care1", Fertilise}, {"care2", ControlPests},
    };
    // The code is copied into the handler, which outlives this array.
    for (const auto& [path, code] : buttons) onTap(path, [this, pressed = code] { OnClick(pressed); });
    // A tap on any bean does the same as the harvest button and is not limited to that bean.
    for (Node* bean : gameObjectBee) onTap(bean, [this] { OnClick(Harvest); });
    onTap(gameObjectTalk, [this] { OnEventTouchCloseTalk(); });
    for (const char* path : {"gameObjectOutput/close", "gameObjectOutput/take"}) {
        onTap(path, [this] { OnClickCloseObject(gameObjectOutput); });
    }
}

void HomePlantPanel::onUpdate(float) {
    // Runs before showCare(), so the badges show the renewed uses at once, even if the day changes
    // while the panel is open.
    PlantCare::resetOnNewDay();
    showBeans();
    showCare();
}

void HomePlantPanel::showBeans() {
    const PlantGrowth& growth = *HomeCanvasMgr::Instance.get();
    for (int slot = 0; slot < std::ssize(gameObjectBee); ++slot) {
        // The map's keys are slot numbers, so each bean keeps its place on the plant.
        gameObjectBee[slot]->setActive(growth.mapPlantBee.contains(slot));
    }
    _harvest->setInteractable(growth.newBeeCount > 0);
    _beanCount->setText(fmt::format("<sprite=0> 现有金豆{}个", game().myBee()));
    _timer->setText("成熟时间 : " + VKUtils::FormatTimeHours(growth.timeBeeCount, true, true));
}

void HomePlantPanel::showCare() {
    for (const PlantCare::Action action : {PlantCare::Water, PlantCare::Food, PlantCare::Protect}) {
        const Node* button = _careButtons.at(action);
        const int64_t left = PlantCare::usesLeft(action);
        button->find<Image>("icon")->grey = left == 0;
        button->find("badge")->setActive(left > 0);
        button->find<Text>("badge/label")->setText(std::to_string(left));
    }
}

void HomePlantPanel::OnClick(int code) {
    switch (code) {
        case Close: return node.destroy();
        case Harvest: return harvest();
        case Talk: return chat();
        case Water: return water();
        case Fertilise: return fertilise();
        case ControlPests: return controlPests();
        case Help: return PanelDescription::open("我的盆栽", &node);
        default: return;
    }
}

void HomePlantPanel::harvest() {
    PlantGrowth& growth = *HomeCanvasMgr::Instance.get();
    // Read before harvest() can change the map, so that the burst matches the beans that were on
    // show.
    const auto beansShown = static_cast<int>(growth.mapPlantBee.size());
    if (!growth.harvest()) return;
    // A full plant's clock has been stopped; it has to run again before fertiliser can move it.
    growth.update();
    playEffect("CollectBeans");
    _harvestBurst->burstCount = beansShown;
    _harvestBurst->play();
    _plant->play("bounce");
}

void HomePlantPanel::chat() {
    playEffect("Dialogue");
    _plant->play("bounce");
    const Reply reply = talk();
    // A prize takes precedence over the line, and a reply with neither opens nothing.
    if (reply.prize) {
        _prize->show(*reply.prize);
        _prizeName->setText(reply.prize->name);
        gameObjectOutput->setActive(true);
    } else if (!reply.line.empty()) {
        _line->setText(reply.line);
        gameObjectTalk->setActive(true);
    }
}

bool HomePlantPanel::beginCare(PlantCare::Action action) {
    if (PlantCare::usesLeft(action) == 0) {
        // While a video reset is left, the refusal is withheld, even when other care remains and
        // no offer is shown.
        if (!OnClickPlantEvent()) announce(kCareWords[action].refusal);
        return false;
    }
    // Nothing is counted here: the caller has to go on to the PlantCare function, which spends the
    // use.
    playEffect(kCareWords[action].sound);
    _careBursts.at(action)->play();
    _plant->play("bounce");
    return true;
}

void HomePlantPanel::water() {
    if (!beginCare(PlantCare::Water)) return;
    // The money is already added when this returns; the amount is only needed for the display.
    const HugeInt money = PlantCare::water();
    spawn<ObjectAddMoney60>(_floatingAmount, posMoney)->play(money, kFloatingAmountSpeed, 1);
}

void HomePlantPanel::fertilise() {
    if (beginCare(PlantCare::Food)) announce(fmt::format("恭喜您，植物生长速度加快{}分钟!", PlantCare::fertilise()));
}

void HomePlantPanel::controlPests() {
    // The order matters: controlPests() spends a use, so it must not run when beginCare() refuses.
    // Without a bean the use is spent without a message.
    if (beginCare(PlantCare::Protect) && PlantCare::controlPests()) announce("恭喜您，除虫过程中获得一颗金豆!");
}

bool HomePlantPanel::OnClickPlantEvent() {
    if (!PlantCare::hasVideoResetLeft()) return false;
    // The offer waits until all three are at 0; with one fertilising left, a tap on the empty
    // watering can brings up nothing.
    if (PlantCare::isAllUsedUp()) {
        const auto watch = [this](MB_Staus answer) {
            if (answer == MB_AD) ADManager::Instance().playPlantBeeAD(guarded([this](int code) { OnEventAD(code); }));
        };
        MessageBox::ShowAD("是否观看广告，重置[浇水丶施肥丶除虫]次数?", guarded(watch));
    }
    return true;
}

void HomePlantPanel::OnEventAD(int code) {
    // With any other code the uses stay spent.
    if (code == ADManager::kRewarded) PlantCare::resetByVideo();
}
