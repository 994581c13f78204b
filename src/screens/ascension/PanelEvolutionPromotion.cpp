// The promotion panel of the ascension screen.
#include "screens/ascension/PanelEvolution.h"
#include "state/Ascension.h"
#include "ui/Game.h"
#include "ui/PanelDescription.h"

void PanelEvolution::bindPromotion() {
    // Each button bound here leads to OnClickPromotion, so the code alone tells them apart.
    const auto handler = &PanelEvolution::OnClickPromotion;
    bind(buttonConfirm, handler, ConfirmPromotion);
    bind(gameObjectPromotion->find("help"), handler, PromotionHelp);
    bind(gameObjectPromotion->find("close"), handler, ClosePromotion);
    for (int track = 0; track < kTracks; ++track) {
        // The code carries the track: the button of track 2 sends OneLevel + 2, from which the
        // handler subtracts OneLevel. The OneLevel and TenLevels ranges, each kTracks long, must
        // not overlap.
        bind(_tracks.at(track)->btnGroupPromotion, handler, OneLevel + track);
        bind(_tracks.at(track)->btnGroupPromotionAuto, handler, TenLevels + track);
    }
}

void PanelEvolution::CalculatePromotion() {
    // The total is taken from valueGamePoint on each opening. The reload comes last because it
    // displays what the new total and dropLevels() leave.
    bigPromotionPointTotal = Ascension::promotionPoints(valueGamePoint);
    dropLevels();
    gameObjectPromotion->setActive(true);
    ReloadPointTotal();
}

void PanelEvolution::ReloadPointTotal() {
    // With 0 points used there is nothing to confirm, so the button stays off.
    buttonConfirm->setInteractable(bigPromotionPointUsed > 0);
    textTitlePromotionPoint->setText("可用晋升点:" + amountText(promotionPointsLeft()));
    // A choice on one track changes the points left for the others, so every track is redrawn.
    for (int track = 0; track < kTracks; ++track) _tracks[track]->show(*this, track);
}

void PanelEvolution::OnClickPromotion(int code) {
    if (code == ConfirmPromotion) {
        Ascension::promote(bigPromotionLevelWant, bigPromotionPointUsed);
        ascend();
    } else if (code == PromotionHelp) {
        PanelDescription::open("晋升说明", contentDescription);
    } else if (code == ClosePromotion) {
        gameObjectPromotion->setActive(false);
    } else if (code >= OneLevel && code < OneLevel + kTracks) {
        chooseLevels(code - OneLevel, 1);
        ReloadPointTotal();
    } else if (code >= TenLevels && code < TenLevels + kTracks) {
        chooseLevels(code - TenLevels, PromotionTrack::kManyLevels);
        ReloadPointTotal();
    }
}
