#pragma once

#include "app/Prelude.h"
#include "linkstars/data/PackageProgress.h"

enum class LinkPopup { LevelComplete, VideoNotice };

struct LevelOutcome {
    int level = 0;
    LinkResult result = kLevelPassed;
};

/// A card over the dimmed screen. Nothing under it can be touched.
class PopupBase : public Layer {
public:
    PopupBase(LinkPopup type, LevelOutcome outcome) : type_(type), outcome_(outcome) {}
    /// Every picture that it may show.
    static std::vector<std::string> pictures();
    bool init() override;

private:
    Node* addPanel();
    void addLevelComplete(Node& panel);
    void addVideoNotice(Node& panel);
    Node* addCard(Node& panel, Size size, const std::string& frame, std::string_view titleKey);
    bool isLastLevel() const;

    void nextGamePlay() { playLevel(outcome_.level + 1); }
    void nowGamePlay() { playLevel(outcome_.level); }
    void playLevel(int level);
    void selectBag();
    void OVClosePopup();
    void removeSelf();

    LinkPopup type_;
    LevelOutcome outcome_;
};

/// Shows at most one popup at a time.
class PopupMngr {
public:
    static PopupMngr* GetInstance();

    void ShowPopup(LinkPopup type, LevelOutcome outcome = {});
    void ClosePopup();
    bool isShowing() const { return popup_; }

private:
    Weak<PopupBase> popup_;
};
