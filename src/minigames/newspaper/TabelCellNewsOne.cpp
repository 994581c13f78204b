/*
 * Fills one story cell from its table row and marks it according to the day's pick. show()
 * resolves the buff names and hands the rows to SetBuffer(), which chooses the single or twin
 * layout and keeps them for the screen to grant later.
 */
#include "minigames/newspaper/TabelCellNewsOne.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr const char* kNoBuff = "数据错误，请联系客服";

void describe(const ConfigGameBufferItem& buff, Text* title, Text* info) {
    title->setText(fmt::format("{}(<color=#57AB59>{}</color>)", buff.name, buff.goodbuff ? "增益" : "减益"));
    info->setText(fmt::format("(<color={}>{}</color>)", buff.goodbuff ? "#57AB59" : "#C46161", buff.info));
}

}  // namespace

REGISTER_COMPONENT(TabelCellNewsOne);

void TabelCellNewsOne::show(const ConfigNewsOne* story) {
    std::vector<const ConfigGameBufferItem*> rows;
    // Capped at the number of twin titles, because SetBuffer() indexes those widgets by row. Names
    // that are not in the table are skipped, so a story with two names may end up in the single
    // layout.
    for (size_t i = 0; story && i < std::min(story->buff.size(), txtTitleTwins.size()); ++i) {
        if (const ConfigGameBufferItem* row = tables().configBuffer.find(story->buff[i])) rows.push_back(row);
    }
    _headline->setText(story ? story->key : "");
    _picture->setActive(!rows.empty() && VKUtils::LoadImage(_picture, rows.front()->icon, false));
    SetBuffer(std::move(rows));
}

void TabelCellNewsOne::SetBuffer(std::vector<const ConfigGameBufferItem*> rows) {
    gameObjectSingle->setActive(rows.size() <= 1);
    gameObjectTwins->setActive(rows.size() > 1);
    if (rows.empty()) {
        txtTitleSingle->setText(kNoBuff);
        txtInfoSingle->setText(kNoBuff);
    } else if (rows.size() == 1) {
        describe(*rows.front(), txtTitleSingle, txtInfoSingle);
    } else {
        for (size_t i = 0; i < rows.size(); ++i) describe(*rows[i], txtTitleTwins[i], txtInfoTwins[i]);
    }
    aryConfigGameBufferItem = std::move(rows);
}

// Index must be set beforehand. With select 2, cell 2 shows its mark, the others are veiled and no
// cell can be pressed; with 0 all are open.
void TabelCellNewsOne::showPick(int select) {
    button->setInteractable(select <= 0);
    imageSelected->setActive(select == Index);
    _veil->setActive(select > 0 && select != Index);
}
