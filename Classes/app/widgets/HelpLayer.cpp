/*
 * Fills the tips screen in one of two ways: a panel of text rows built from the tables below for
 * Chinese, or one ready-made picture for other languages. Both get their button from
 * addCloseButton, and closing leads to onPressedResume, which resets the hub's flag, tells the
 * caller and removes the layer.
 */
#include "app/widgets/HelpLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

/// The title ribbon stands this far above the panel, and must stay on a short screen.
constexpr float kRibbonRise = 42;
constexpr Color kGold{255, 210, 0};

struct Row {
    /// How far the title's baseline lies below the panel's top.
    float depth;
    const char* title;
    const char* text;
    Color color = kGold;
};

constexpr std::array kTips{
    Row{60, "☆经典玩法", "点击两个或两个以上相邻的星星即可消除无尽的关卡设计，等你开启！"},
    Row{120,
        "☆星星闯关",
        "点击单个或相邻的星星即可消除，走心的关卡设计，不同的闯关条件等你来战！",
        {109, 246, 98}},
    Row{190, "☆星块拼图", "拼消创新玩法，拖动底部星星到棋盘，摆满一行或者一列，即可消除。", {255, 161, 222}},
    Row{250, "☆星星解谜", "点击两个或两个以上的相邻同色星星即可消除，完美消除关卡内的全部星星即可过关。",
        kWhite},
};

// These rows share the tips' panel, so their depths carry on from the last tip. The lowest, at 360
// of 417, leaves 57 beneath it for the close button.
constexpr std::array kContacts{
    Row{320, "官方微信:", "KelvaraGame"},
    Row{340, "官方微博:", "Kelvara星空"},
    Row{360, "客服电话:", "555-0142"},
};

/// Returns the row's baseline.
float addTitle(Node* panel, const Row& row) {
    const float baseline = panel->height() - row.depth;
    panel->add(anchored(makeLabel(row.title, 16, row.color), anchor::kBottomLeft), {30, baseline});
    return baseline;
}

}  // namespace

bool HelpLayer::init() {
    if (MainLayer::isLanguageChinese) {
        addChineseTips();
    } else {
        addPicture();
    }
    setKeypadEnabled(true);
    return true;
}

void HelpLayer::addChineseTips() {
    Node* panel = add(MainLayer::MakeDialogBg(279, 417, "title_xiaotishi.png", true), windowCenter());
    // Measures how far the ribbon would rise past the visible top: a panel top at 460 under a
    // visible top of 480 gives 460 + 42 - 480 = 22, and the panel moves down by that much.
    const float overhang =
        panel->boundingBox().maxY() + kRibbonRise - (visibleOrigin().y + visibleSize().height);
    if (overhang > 0) panel->setPositionY(panel->getPositionY() - overhang);
    for (const Row& tip : kTips) {
        Label* text = makeParagraph(tip.text, 12, {panel->width() - 60, 100}, HAlign::Left);
        // addTitle draws the title as well as returning its baseline. On a panel 417 tall, depth
        // 60 gives a baseline of 357, and the text hangs from 354.
        panel->add(anchored(text, anchor::kTopLeft), {30, addTitle(panel, tip) - 3});
    }
    for (const Row& contact : kContacts) {
        panel->add(anchored(makeLabel(contact.text, 16), anchor::kBottomLeft),
                   {110, addTitle(panel, contact)});
    }
    Sprite* face = makeSprite("bg_button1.png");
    face->add(makeSprite("text_know.png"), face->middle());
    addCloseButton(panel, face);
}

void HelpLayer::addPicture() {
    Sprite* picture = add(makeSprite("bg_help.png"), windowCenter());
    picture->setCoversMenus(true);
    addCloseButton(picture, makeSprite("ok_mission.png"));
}

void HelpLayer::addCloseButton(Node* panel, Node* face) {
    addMenu(panel)->add(MenuItem::create(face, {this, &HelpLayer::onPressedResume}),
                        {panel->width() / 2, 35});
}

void HelpLayer::onPressedResume() {
    // Cleared before the callback, so the callback already sees the sub-panel as closed. Removal
    // stays last because it may destroy this layer, and onClosed_ with it.
    g_mainLayer->subPanelOpen = false;
    if (onClosed_) onClosed_();
    removeFromParent();
}
