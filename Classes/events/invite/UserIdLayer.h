#pragma once

#include "app/Prelude.h"

/// The pop-up of the invitation event. On its left tab the player gathers friends' likes, leaves a phone
/// number and collects the award; on its right tab they like a friend. No button leads to it in this edition.
class UserIdLayer : public Layer {
public:
    /// What the server has confirmed.
    enum class Confirmed { AwardPaid = 3, PhoneAccepted = 4 };

    /// The left tab is shown.
    static inline bool isJoin = false;
    /// While set, touches pass through.
    static inline bool isAddYear = false;
    static inline std::string inpuTextUserID;
    static inline std::string inpuTextPhone;
    static inline UserIdLayer* _instance = nullptr;
    static inline bool _isShow = false;

    static UserIdLayer* create() { return make<UserIdLayer>(); }
    /// The host's answer to a request for text.
    static void setInputText(std::string text);
    /// Has the field wait for that answer, unless one is waiting.
    static void popInputDial(Node* field);
    static void setButtonEnable(Node* button, bool enabled);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;

    void onSwitch(bool leftTab, bool force);
    void switchState(Confirmed confirmed);

private:
    struct Tab {
        Node* open = nullptr;
        Node* closed = nullptr;
    };

    /// The controls of the content that is shown; the others are null.
    struct Controls {
        Node* share = nullptr;
        Node* field = nullptr;
        Node* submit = nullptr;
        Node* claim = nullptr;
    };

    static std::string& enteredText() { return isJoin ? inpuTextPhone : inpuTextUserID; }

    void readTask();
    Tab addTab(std::string_view caption, bool left);
    /// Adds a node to the content, centred across and `depth` points under its top.
    Node* addRow(Node* node, float depth);
    void addField(const char* placeholder, float depth);
    void addPitch(float depth, float titleDepth);
    void addOwnTab();
    void addNextStep();
    void addLikes();
    void addFriendTab();

    void touchContent(const Touch& touch);
    void submit();
    void askForText();
    void share() const;

    static inline Weak<Node> waitingField_;
    static inline bool inputArrived_ = false;

    std::string userId_;
    std::string taskTitle_;
    int goal_ = 0;
    int likes_ = 0;
    int award_ = 0;
    bool phoneAccepted_ = false;
    bool awardPaid_ = false;
    /// A request is out: only the close button works until it is confirmed.
    bool busy_ = false;

    Node* frame_ = nullptr;
    Node* closeButton_ = nullptr;
    Tab ownTab_;
    Tab friendTab_;
    Node* content_ = nullptr;
    Controls controls_;
};
