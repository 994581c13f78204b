// The player's whole game, and the rules that change it. Screens read its fields and call its operations.
//
// What may be kept, and for how long:
//  - Every record that load() builds (businesses, achievements, milestones, collections, nodes, upgrades, ore rungs),
//    every bag stack and every saved record below keeps its address through ascension, new game, read and import.
//    Only its contents change, so elements of the lists inside a saved record do not stay put.
//  - Stall stock (RoleItemStreet) lasts until the next of those four.
//  - A buff can end in any frame: keep a std::weak_ptr.
//
// Percentages are in hundredths of a percent unless said otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ScripTableConfig.h"
#include "state/FeatureSaves.h"
#include "state/GameListener.h"
#include "state/RoleEvolution.h"
#include "state/RoleGameCollection.h"
#include "state/RoleGameHonor.h"
#include "state/RoleGameUpgrade.h"
#include "state/RoleHouseObject.h"
#include "state/RoleItem.h"
#include "util/HugeInt.h"
#include "util/Signal.h"
#include "util/UnitText.h"

struct DataSave;
struct DataSaveLog;
struct RoleData;
namespace Files {
struct Error;
}

class Zentavo {
public:
    static constexpr const char* fileSaveName = "save8.json";
    static constexpr const char* fileSaveLogName = "saveLog.json";
    static constexpr const char* fileSaveMainName = "saveMain.json";
    static constexpr int64_t last_version = 1;
    static constexpr const auto& name_k = UnitText::names;
    static constexpr int kSkinCount = 3;
    static constexpr int64_t kSecondsPerDay = 86400;
    static constexpr int kSaveNormal = 0, kSaveChallengeSwitch = 1;  // the codes of save()
    static std::map<std::string, HugeInt> _mapBigInteger;            // unit name -> its value

    // ---- Start-up (Zentavo.cpp, ZentavoLoad.cpp): set `config`, setListener, load, read. ----

    static Zentavo& Instance() { return instance ? *instance : create(); }
    // Puts a newly constructed state, without tables or listener, at the same address. For tests and tools that play
    // several games in one process; every pointer to a record of the old state dies.
    static Zentavo& StartFresh();
    Zentavo(const Zentavo&) = delete;
    Zentavo& operator=(const Zentavo&) = delete;

    void init();
    // Builds the records from the tables. Only the first call does anything.
    void load();
    // The listener must be taken away again, with null, before it is destroyed.
    void setListener(GameListener* listener);
    GameListener& listener() { return *_listener; }

    ScripTableConfig* config = nullptr;
    bool resetUpdateMoney = false;  // set it to have the next step recompute the income
    bool _firstGame = true;         // the time away is not paid yet
    int64_t _lastTicks = 0;         // income has been paid up to this time
    float _fTime = 0;               // frame time towards the next second of income
    int64_t buyBaseNubers = 1;      // 1, 10, 100, or 1000 for as many as the balance buys
    int32_t skinMap = 0;

    int64_t lastTicks() const { return _lastTicks; }
    void lastTicks(int64_t ticks) { _lastTicks = ticks; }

    // ---- Money (ZentavoEarning.cpp) ----

    HugeInt _bigMoney, _bigMoneyMaxLast, _bigMoneyTotal, _bigMoneyTotalHistroy;
    HugeInt _bigMoneyAdd, _bigMoneyClick = 1, _bigMoneyClickPecent;
    HugeInt bigMoneyTotalUsed, bigMoneyTotalOffline, bigMoneySellFoods, bigMoneyHandClick;
    HugeInt bigMoneyOffline;  // the last payment for time away
    HugeInt MoneySeconds;     // income per second without buffs; rewards are multiples of it
    HugeInt bigValueV3;

    const HugeInt& MyMoney() const { return _bigMoney; }
    const HugeInt& bigMoneyMaxLast() const { return _bigMoneyMaxLast; }            // best balance of the cycle
    const HugeInt& bigMoneyTotal() const { return _bigMoneyTotal; }                // earned in the cycle
    const HugeInt& bigMoneyTotalHistroy() const { return _bigMoneyTotalHistroy; }  // earned in the whole game
    const HugeInt& MyIncreaseMoney() const { return _bigMoneyAdd; }                // income per second
    const HugeInt& bigMoneyClick() const { return _bigMoneyClick; }                // money per tap

    // The one way in which money is gained or, negative, spent.
    void addMoney(HugeInt money);
    // Pays one tap and returns the amount; bDouble says whether it was critical.
    HugeInt addTouchMoney(bool& bDouble, bool isAuto);
    // The step of one frame of `dt` seconds.
    void OnceStep(float dt);
    void updateRoleTime(double dt);
    void saveTime(double dt);
    HugeInt OfflineGameTime(const HugeInt& money, int64_t sceconds);
    // Whole percent of the last payment for time away that the welcome-back advertisement adds on top.
    int64_t offlineAdvertisementPercent() const;
    HugeInt offlineAdvertisementBonus() const { return bigMoneyOffline * offlineAdvertisementPercent() / 100; }
    void EnterPause() {}

    // ---- Income (ZentavoIncome.cpp) ----

    HugeInt HouseMoneyPercent, HouseMoneyPercentHonor, HouseMoneyPercentCollection;
    HugeInt HouseMoneyPercentEvolution, HouseMoneyPercentBuffer, HouseCountSecondMoney;
    HugeInt EvolutionHouseCheap, EvolutionUpgradeCheap, EvolutionClickAdd;
    int32_t HouseMoneyDouble = 0;
    int32_t SelfDouble = 0;         // multiplier of a critical tap
    int32_t SelfDoublePercent = 0;  // its chance out of 10,000
    int32_t TouchfingerCount = 0;   // extra fingers
    int64_t percentExcavationDouble = 0;
    int64_t lifeMaxBeeCount = 0;  // beans that the plant holds

    void updateMoney();
    void calculateEvolution();
    HugeInt MoneyPercent() const;
    BuildProfit* addSecondMoney(const std::string& name, const HugeInt& money);
    HugeInt getSecondMoney(const std::string& name) const;
    void addSecondMoneyDouble(const std::string& name, int32_t v);
    void addSecondMoneyPercent(const std::string& name, int64_t value);
    void addSecondMoneyBuffPercent(const std::string& name, int64_t value);
    void addHouseCountSecondMoneyBuff(const std::string& name, int64_t value);
    void addHouseTogether(const std::string& name, int64_t value);

    // ---- Technology tree, ascension and promotions ----

    std::map<std::string, RoleEvolution*> mapRoleEvolution;
    HugeInt bigGamePoint, bigGamePointRecompensee, bigGamePointLast, bigGodCount, bigGodMoney;
    HugeInt bigPromotionTotal, bigPromotionHonor, bigPromotionCollection, bigPromotionGamePoint;

    RoleEvolution* findEvolution(const std::string& name) const;
    HugeInt TotalPointEvolution() const;
    // The rows of the owned nodes with that effect, and the sum of their llValue.
    std::vector<const ConfigEvolutionItem*> ownedEvolution(emEvolution effect) const;
    int64_t sumEvolution(emEvolution effect) const;
    // The ascension points that the money of this cycle is worth.
    const HugeInt& pointsOfCycle();

    // ---- Businesses (ZentavoHouses.cpp) ----

    std::vector<RoleHouseObject*> treeRoleHouseObject;  // in table order
    std::map<std::string, RoleHouseObject*> mapRoleHouseObject;
    int64_t totalHouseCount = 0, totalOwnHouseKindCount = 0, countHomeLevelTotal = 0;

    // Unlocks the businesses that have come within reach and prices each for buyBaseNubers.
    void refreshHouses();
    // Whether a press would buy, going by the price of the last refresh.
    bool canBuyHouse(const RoleHouseObject& house) const;
    // The whole purchase of buyBaseNubers units, from paying to saving. False when nothing was bought.
    bool buyHouse(RoleHouseObject& house, bool thenSave = true);
    bool canBuyHouseLevel(const RoleHouseObject& house) const;
    // Pays the gold beans for the next level. False when nothing was bought.
    bool buyHouseLevel(RoleHouseObject& house);

    HouseDataGame* addHouse(const std::string& name, int64_t count, bool init);
    void levelupHouse(RoleHouseObject& roleHouseObject);
    void newGameHouse();
    void ClearLowHouse(const std::string& name);
    RoleHouseObject* findRoleHouse(const std::string& name) const;
    HouseDataGame* findHouse(const std::string& name) const;
    int64_t amountHouse(const std::string& name) const;
    void TotalHouse();
    int64_t TotalLevelHouse() const;
    // Whether the running challenge limits the units of all businesses together.
    bool hasUnitLimit() const;
    int64_t GetMaxHouseCountV7() const;
    int64_t GetMaxHouseCountV15() const;
    HugeInt askMoneyFromAmount(const std::string& name, const HugeInt& count, HugeInt& nextPrice) const;
    HugeInt askAmountFromMoney(const std::string& name, const HugeInt& money, HugeInt& needMoney,
                               HugeInt& nextPrice) const;

    // ---- Achievements and milestones (ZentavoHonors.cpp) ----

    std::map<std::string, RoleGameHonor*> mapHonors, mapHonorsOwn;
    std::vector<RoleGameHonorGroup*> listRoleGameHonorGroup;        // by emHonorClass
    std::vector<RoleGameHonorGroup*> listRoleGameHonorGroupShow;    // the tabs
    std::array<RoleGameHonor*, emHonorClass::HC_Max> lastHonors{};  // per class, the next to reach
    std::map<int64_t, RoleGameHonor*> indexCountHonorsTimes;
    std::map<std::string, RoleGameMilestone*> mapMilestones, mapMilestonesOwn;
    std::vector<RoleGameMilestone*> treeMilestones;
    RoleGameMilestone* lastRoleGameMilestone = nullptr;
    int64_t countNewsMilestone = 0;  // reached and not claimed

    void addOwnHonor(RoleGameHonor& honor, bool loading);
    void addOwnHonor(const std::string& name, bool loading);
    // Awards the achievement if there is one, the value reaches its target and the mode has achievements.
    bool awardIfReached(RoleGameHonor* honor, const HugeInt& value);
    // The per-frame test of the lifetime-money and income chains: at most one award from each.
    void stepMoneyHonors();
    void stepMilestone();
    void addOwnMilestone(RoleGameMilestone& milestone, bool payPrizes);
    void addOwnMilestone(const std::string& name, bool payPrizes);
    bool isOwnHonor(const std::string& name) const { return mapHonorsOwn.contains(name); }
    bool isOwnMilestone(const std::string& name) const { return mapMilestonesOwn.contains(name); }
    void initCountHonorsTimes();

    // ---- Statistics, each with its achievements (ZentavoCounters.cpp) ----

    HugeInt Selfclick, SelfclickTotal;  // manual taps in the cycle and in the whole game
    int64_t SelfclickOneTimeMax = 0, countLookAD = 0, timesGameTotal = 0;
    int64_t countHomeClickNews = 0, countHomeClickPops = 0, countUseItem = 0, countADOpen = 0;
    std::map<std::string, std::string> mapRoleKitchen;

    int64_t myBee() const { return roleGoldBeeSave.myBee; }
    int64_t myBeeTotal() const { return roleGoldBeeSave.myBeeTotal; }
    int64_t myBeeMax() const { return roleGoldBeeSave.myBeeMax; }
    void myBee(int64_t count) { roleGoldBeeSave.myBee = count; }
    void myBeeTotal(int64_t count) { roleGoldBeeSave.myBeeTotal = count; }
    void myBeeMax(int64_t count) { roleGoldBeeSave.myBeeMax = count; }
    void addBee(int64_t count);

    void addGameMinePlayCount(int64_t count);
    void addGameMineDeep();
    void addGameMineMoney(const HugeInt& money);
    void addGameMineCollection(int64_t count);
    void addGameMineBestStone(int64_t amount);
    void addSimgameStreetHonorMoney(const HugeInt& money);
    void addSimgameStreetHonorSell(const HugeInt& count);
    void addSimgameStreetHonorCustom();
    void SetSimgameFalldownTimes(int64_t time);
    void addGameFallDownCount();
    void addGameFallDownMaxTime(int64_t time);
    void addGameEggCount(int64_t count);
    void addGameEggMoney(const HugeInt& money);
    void addGameEggCollection(int64_t count);
    void addGameEggCountBuffers(int64_t count);
    void addGameExcavationPlayCount(int64_t count);
    void addGameExcavationDeep(int64_t count);
    void addKitchenTotal(int64_t count);
    void addKitchenFails(int64_t count);
    void addKitchenOne(int64_t count);
    void addKitchenTwo(int64_t count);
    void addKitchenThree(int64_t count);
    void addKitchenFour(int64_t count);
    void addKitchenFive(int64_t count);
    void addKitchenLevel(int level, int64_t count);
    void addKitchenClass(int64_t count);
    // Every recipe counts as known.
    bool CheckRoleKitchen(const std::string& /*recipe*/) const { return true; }
    void AddRoleKitchen(const std::string& recipe);
    void addGameExploreCount();
    void addGameExploreIndent(int64_t count);
    void addGameExploreCollection(int64_t count);
    void addGameExploreTotalMoney(const HugeInt& money);
    void addGameVendingMachineKillers(int64_t count);
    void addGameVendingMachineTimes(int64_t time);
    void addPlantWaters();
    void addPlantFoods();
    void addPlantProtect();
    void addPlantTalks();
    void adHomeClickPops();
    void addHomeClickNews();
    void lookAD();
    void updateClickContinueCounts(int64_t count);
    void CheckClickContinueCounts();
    void NewContinuesDays();

    // ---- Items, collections and ores (ZentavoItems.cpp) ----

    RoleItemPackage roleItemPackage;
    std::vector<RoleGameCollectionGroup*> listRoleGameCollectionGroup;
    std::map<std::string, RoleGameCollection*> _mapRoleGameCollection, _mapRoleGameCollectionOwn;
    std::map<std::string, int64_t> _mapRoleFragmentOwn;
    std::map<std::string, OreExchange*> mapExchange;

    // Challenge V12 has no items: there these two add nothing and may return null.
    RoleItem* addRoleItem(const std::string& name, int64_t count, bool init);
    RoleItem* ActiveRoleItem(const std::string& name);
    // Takes count from the stack of that name, through the bag's own operation so that its caps hold; refuses and
    // changes nothing when the stack holds fewer. Counts no statistic: a use that counts is the caller's to count.
    bool spendRoleItem(const std::string& name, int64_t count);
    bool UseRoleItem(const std::string& name, int64_t count, bool tips);
    RoleItem* finRoleItem(const std::string& name) const { return roleItemPackage.find(name); }
    RoleItem* finRoleItem(emStoreItem usage) const { return roleItemPackage.find(usage); }
    void findRoleItemList(emStoreItem usage, std::vector<RoleItem*>& listOut) const;
    RoleGameCollection* addGameCollection(const std::string& name, int64_t count);
    RoleGameCollection* checkGameCollection(const std::string& name) const;
    int64_t amountGameCollection(const std::string& name) const;
    bool isExistCollection(const std::string& name) const;
    int64_t countFragment(const std::string& name) const;
    // How many of `local` make one `target`; 0 when the ladder does not lead there.
    int64_t ExchangeOre(const std::string& local, const std::string& target) const;

    // ---- Buffs (ZentavoBuffs.cpp) ----

    std::vector<BuffPtr> listRoleBuffer;  // in start order
    std::map<std::string, BuffPtr> mapRoleBuffer;
    // Each is null while no such buff runs.
    BuffPtr roleStreetMiniGameBuffer, roleStreetMiniGameBufferSpeed, roleStreetMiniGameBufferSpeedX2, roleItemBufferAD;
    int32_t bufferChange = 0;  // raised by every start or extension
    Signal<const BuffPtr&> listRoleBufferChangeDelegate;

    // Starts or extends a buff by `time` seconds, or by its row's length when that is 0. Null for an unknown name.
    BuffPtr addGameBuffer(const std::string& name, double time);
    BuffPtr findGameBuffer(const std::string& name) const;
    BuffPtr findGameBufferForClass(emGameBufferItem em) const;
    // Whether that buff runs and may not be started again meanwhile.
    bool CheckBuffExist(const std::string& name) const;
    // The listener hears of starts and extensions, not of expiry.
    Subscription addBuffChangeEvent(Signal<const BuffPtr&>::Listener callback);
    void removeBuffChangeEvent(Subscription& subscription) { subscription.cancel(); }

    // ---- Upgrades and the street stall (ZentavoUpgrades.cpp); the offers are in UpgradeOffers.h ----

    std::vector<RoleGameUpgrade*> listRoleGameUpgrade;  // in table order
    std::map<std::string, RoleGameUpgrade*> mapRoleGameUpgrade;
    std::vector<RoleGameUpgradeGroup*> listRoleGameUpgradeGroup;
    std::map<std::string, RoleGameUpgradeGroup*> mapRoleGameUpgradeGroup;
    Signal<RoleGameUpgrade&> listUpgradeItemChangeDelegate;
    std::map<std::string, RoleItemStreet> _mapRoleItemStreet;
    int32_t _percentStreetItemPrice = 0;
    float _timeStreetCustomerWait = 0, _speedStreetCustomerMove = 0, _speedStreetCustomerNew = 0;
    bool _autobuy = false;

    // The price after the technology tree's discount.
    HugeInt upgradePrice(const ConfigStreetUpgradeItem& row) const;
    // Pays for the upgrade, records it and recomputes the income. False when it is owned or too dear.
    bool buyUpgrade(const ConfigStreetUpgradeItem& row);
    void addUpgradeStreet(const std::string& key);
    RoleGameUpgrade* FindRoleGameUpgrade(const std::string& name) const;
    bool checkUpgradeStreet(const std::string& key) const;
    Subscription addUpgradeDelegate(Signal<RoleGameUpgrade&>::Listener callback);
    void delUpgradeDelegate(Subscription& subscription) { subscription.cancel(); }
    int32_t calculateStreetItemData();
    HugeInt priceStreetItem(const HugeInt& price) const;
    void ownMapStreetImteData(std::vector<const ConfigItemDataStreet*>& listDataStreet,
                              const std::string& keyHouse) const;
    void ownListStreetItemData(emStreetUpgradeItem em,
                               std::vector<const ConfigStreetUpgradeItem*>& listDataStreet) const;
    RoleItemStreet* findItemStreet(const std::string& name, bool create);
    RoleItemStreet* addItemStreet(const std::string& name, int32_t count);
    HugeInt amountItemStreet(const std::string& name) const;

    // ---- The saved records of the features ----

    RoleSimgameData roleSimgameSave;
    RoleAudioSave roleAudioSave;
    RoleNewsSave roleNewsSave;
    RoleGoldBeeSave roleGoldBeeSave;
    RoleGamePlanetSave roleGamePlanetSave;
    RoleSimgameExcavation roleSimgameExcavation;
    RoleSimgameVendingMachine roleSimgameVendingMachine;
    RoleADSave roleADSave;
    RoleSimgameStreetSave roleSimgameStreetSave;
    RoleSimgameExploreSave roleSimgameExploreSave;
    PromotionSave promotionSave;
    RoleGameMineSave roleGameMineSave;
    StoreSave storeSave;
    RoleGameEggData roleGameEggData;
    RoleChallengeSave roleChallengeSave;

    // ---- New game, ascension (ZentavoLifecycle.cpp) and challenges (ZentavoChallenge.cpp) ----

    enChallengeMode modeChallenge = enChallengeMode::CM_Free;
    bool isChallengeOver = false;
    RoleHouseObject* ChallengeRoleHouseEvent = nullptr;  // the business that the challenge asks for, if any
    const ConfigChallengeItem* configChallengeLast = nullptr;

    void Reset(bool isGameTransfer);
    void NewGameData();
    void GameTransfer(HugeInt points);
    // Enters a challenge from free play, or leaves it with CM_Free. When the switch cannot be saved the player is
    // told, the running game stays as it is, and the result is false.
    bool NewChallengeSave(enChallengeMode mode);
    void updateChallengeMission();
    // Sets isChallengeOver and tells the player, once, when the running challenge's goal is reached.
    void checkChallengeGoal();
    void AddChallenge(const std::string& name);
    const RoleChallengeItemSave* FindChallenge(const std::string& name) const;
    void RemoveChallengeSave() {}

    // ---- Files (ZentavoSaving.cpp, ZentavoRecord.cpp); SaveText.h checks a text without touching the state ----

    std::shared_ptr<const DataSave> readLast;
    // Screens that hold money or prizes not yet paid subscribe here and pay them in.
    Signal<> beforeFinalSave;

    static std::string SaveFile();
    // Whether the game was written.
    bool save(int code = kSaveNormal);
    // The save on pause or quit: emits beforeFinalSave, then saves.
    bool settleAndSave();
    // What a normal save would write.
    std::string saveText();
    // An unreadable file is moved aside, the free-play game of the last challenge's start or else a new game is
    // played, and the player is told.
    std::shared_ptr<const DataSave> read();
    // Replaces the running game and its files with the save text. Nothing changes, and the result is false, when the
    // text is unreadable or cannot be written; `error` then says why it could not be written.
    bool importSave(const std::string& text, Files::Error* error = nullptr);
    void SaveDataSave(DataSave& save);
    bool SaveDataSaveToFile(const DataSave& dataSave, bool isMain);
    std::shared_ptr<DataSave> ReadMainData() const;
    bool SaveDataLog(const DataSaveLog& log) const;
    std::shared_ptr<DataSaveLog> readLog() const;

    // ---- Number text (ZentavoNumberText.cpp) ----

    static HugeInt StringToBigInt(std::string_view text);
    // 12.34万, or 1.23E5 when the player has chosen scientific notation.
    static std::string FormatToStringCN(const HugeInt& value);
    static std::string FormatToStringCNUNIT(const HugeInt& value);
    static std::string FormatToStringSN(const HugeInt& value);
    static std::string FormatToString(const HugeInt& value);
    std::string MoneyToString() const;
    std::string MoneyToStringUnit() const;
    std::string IncreaseMoneyToString() const;

private:
    struct Records;

    Zentavo();
    ~Zentavo();
    static Zentavo& create();

    void loadOres();
    void loadHonors();
    void loadHonorTabs();
    void loadMilestones();
    void loadCollections();
    void loadHouses();
    void loadEvolution();
    void loadUpgrades();

    // Challenge V12 is played without achievements, items and most statistics.
    bool isBareChallenge() const { return modeChallenge == enChallengeMode::CM_ChallengeMode_V12; }
    bool awardNext(emHonorClass honorClass, const HugeInt& value);
    void awardChain(emHonorClass honorClass, const HugeInt& value);
    void countChain(int64_t& statistic, int64_t count, emHonorClass honorClass);
    void countChain(HugeInt& statistic, const HugeInt& count, emHonorClass honorClass);
    void countOne(int64_t& statistic, emHonorClass honorClass);
    void countBest(int64_t& statistic, int64_t value, emHonorClass honorClass);
    void awardEqualUnits(int64_t units);
    void recountMilestones();
    void rebuildHonorCursors();
    void rebuildHouseHonors();

    void payTimeAway(int64_t seconds);
    void payWholeSeconds(float dt);
    void endBuff(const BuffPtr& buff);

    void resetBuffs(bool isGameTransfer);
    void resetCycle(bool isGameTransfer);
    void resetLastingProgress();
    void resetLastingTotals();
    void startCycle();

    DataSave wholeRecord();
    DataSave currentRecord();
    void noteAdCount(RoleData& role) const;
    void resumeChallenge(const DataSave& record);
    bool saveSwitch();
    bool writeSaveFile(const std::string& text, Files::Error* error = nullptr);
    std::optional<std::string> moveUnreadableSaveAside(Files::Error* error = nullptr);
    std::shared_ptr<DataSave> readSaveFile();
    std::shared_ptr<DataSave> replaceDamagedSave(bool empty);
    std::shared_ptr<DataSave> freePlayOfLastChallenge() const;
    void startFrom(std::shared_ptr<DataSave> record);
    void restore(const DataSave& played);

    static inline Zentavo* instance = nullptr;

    std::shared_ptr<Records> _records;  // owns what load() builds
    GameListener _headless;
    GameListener* _listener = &_headless;
    std::shared_ptr<DataSave> _freePlay;  // the game that waits while a challenge runs
    bool _unreadableSaveInPlace = false;
};
