#pragma once
// One row of the mail box: type icon, sender, message, send time, and the icon
// and amount of what the mail carries.  Its button claims a reward mail or
// opens the reader for a text mail.

#include "engine/Component.h"
#include "social/MailBoxData.h"

namespace engine {
class Resources;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class MailBoxListSlot : public engine::Component {
public:
    static constexpr const char* kRowPrefab = "MailBoxListSlot";
    static void RegisterPrefab(engine::Resources& resources);

    void Awake() override;
    void SetData(MailBoxDataPtr _Data);
    void UpdateWindow();
    void ClickGetRewardBtn();

    bool m_isUse = false;
    widgets::Sprite* m_MailTypeSprite = nullptr;
    widgets::Label* m_SenderLabel = nullptr;
    widgets::Label* m_MessageLabel = nullptr;
    widgets::Label* m_SendTimeLabel = nullptr;
    widgets::Sprite* m_RewardTypeSprite = nullptr;
    widgets::Label* m_RewardCntLabel = nullptr;
    MailBoxDataPtr m_pMailBoxData;

    GC_MESSAGES(engine::Component, engine::Method("ClickGetRewardBtn", &MailBoxListSlot::ClickGetRewardBtn))
};

}  // namespace game
