// The root of all configuration tables. Load it from a folder, or fill it in code and call init.
#pragma once

#include <string>

#include "config/ConfigAD.h"
#include "config/ConfigBubblesGame.h"
#include "config/ConfigChallenge.h"
#include "config/ConfigCollection.h"
#include "config/ConfigDataStreet.h"
#include "config/ConfigEvolutionTree.h"
#include "config/ConfigFragment.h"
#include "config/ConfigGame.h"
#include "config/ConfigGameBuffer.h"
#include "config/ConfigGameEffect.h"
#include "config/ConfigGameEgg.h"
#include "config/ConfigGameExplore.h"
#include "config/ConfigGameFallDown.h"
#include "config/ConfigGameKitchen.h"
#include "config/ConfigGameNews.h"
#include "config/ConfigGamePlanet.h"
#include "config/ConfigGameSound.h"
#include "config/ConfigGameVendingMachine.h"
#include "config/ConfigGoldBee.h"
#include "config/ConfigHomeEvent.h"
#include "config/ConfigHonor.h"
#include "config/ConfigHouse.h"
#include "config/ConfigImageQualityColor.h"
#include "config/ConfigOres.h"
#include "config/ConfigSimgameExcavation.h"
#include "config/ConfigStore.h"
#include "config/ConfigStreet.h"
#include "config/ConfigStreetUpgrade.h"
#include "config/ConfigText.h"
#include "config/ConfigTransfer.h"
#include "config/ConfigUsedTools.h"
#include "config/Fields.h"

// Gathers the tables in one object and gives shortcuts to common lookups. The RECORD_FIELDS list
// drives the shared work: init visits the listed tables and calls init on those that have one.
// Until that has run, text returns the empty text and findToolItem returns null, even when the
// rows are filled. What these two find lies inside the tables' own rows, so it must not be kept
// after the rows are replaced or the object is gone.
struct ScripTableConfig {
    // Read by no rule.
    bool closeSecondMoney = false, closeOfflineMoney = false, closeTransferMoney = false;
    // Like the flags above, these are not in RECORD_FIELDS, so a visitor of the fields does not
    // meet them.
    int32_t vSyncCount = 0, targetFrameRate = 0;

    ConfigImageQualityColor configImageQualityColor;
    ConfigText configtext;
    // Carries the running preview besides its settings. newTransfer and updateTransfer are not
    // const, so they cannot be called through a const root, and a copy of the root takes its own
    // preview along.
    ConfigTransfer configTransfer;
    ConfigGame configGame;
    ConfigAD configAD;
    ConfigHouse configHouse;
    // For a repeated name the last row wins, but a search by useStoreItem returns the first row in
    // table order.
    ConfigUsedTools configUsedTools;
    ConfigHonor configHonor;
    ConfigCollection configCollection;
    ConfigOres configOres;
    ConfigSimgameExcavation configSimgameExcavation;
    ConfigGameNews configGameNews;
    ConfigGamePlanet configGamePlanet;
    ConfigGameFallDown configGameFallDown;
    ConfigGameExplore configGameExplore;
    ConfigGameVendingMachine configGameVendingMachine;
    ConfigGameKitchen configGameKitchen;
    ConfigHomeEvent configHomeEvent;
    ConfigFragment configFragment;
    ConfigGoldBee configGoldBee;
    ConfigBubblesGame configBubblesGame;
    ConfigEvolutionTree configEvolutionTree;
    ConfigChallenge configChallenge;
    ConfigStore configStore;
    // Has no init, so the root's init passes it by; the visitors' hours stay texts that comesAt
    // parses at each call.
    ConfigStreet configstreet;
    // After a change to a price text in code, int_price keeps its old value until init runs again.
    ConfigStreetUpgrade configstreetupgrade;
    ConfigDataStreet configDataStreet;
    ConfigGameEgg configGameEgg;
    ConfigGameBuffer configBuffer;
    ConfigGameSound configGameSound;
    // The list hands on the field's name, configSoundEffect, and not the name of the type.
    ConfigGameEffect configSoundEffect;
    // A new table must be entered here as well as declared above. Without the entry it still
    // compiles, but init does not reach it and an index that its init builds stays empty. The
    // names are also passed on as text, so renaming a field changes the name that visitors
    // receive.
    RECORD_FIELDS(configImageQualityColor, configtext, configTransfer, configGame, configAD, configHouse,
                  configUsedTools, configHonor, configCollection, configOres, configSimgameExcavation, configGameNews,
                  configGamePlanet, configGameFallDown, configGameExplore, configGameVendingMachine, configGameKitchen,
                  configHomeEvent, configFragment, configGoldBee, configBubblesGame, configEvolutionTree,
                  configChallenge, configStore, configstreet, configstreetupgrade, configDataStreet, configGameEgg,
                  configBuffer, configGameSound, configSoundEffect)

    // Reads <field>.json of the folder into each table and indexes them. A table without a file keeps its defaults.
    // Throws TableError.
    static ScripTableConfig load(const std::string& folder);

    // Parses the number texts and builds the lookups. Call it again after changing or copying the tables.
    void init();

    // The empty text for an unknown key.
    const std::string& text(const std::string& key) const;
    // Null for an unknown name, so callers must test the result.
    const ConfigUsedToolItem* findToolItem(const std::string& name) const { return configUsedTools.find(name); }
    const ConfigHouseObject* findHouse(const std::string& name) const { return configHouse.find(name); }
    const ConfigItemDataStreet* findItemDataStreet(const std::string& name) const {
        return configDataStreet.find(name);
    }
};
