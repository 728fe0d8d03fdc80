#pragma once
// The my-group tab the clan screen and the union screen share.  In a group it
// shows the group (name, level, master, rank, points, daily reward, held azit,
// members, notice) and offers donating, the daily reward, leaving and the
// notice edit; without one it shows the founding price and the creation offer.
// Both tabs lay their widgets out alike from their first id; a tab gives its
// ids, names, texts and requests, and says how its group is read and stored.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/SocialRequest.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class GroupInfoTab : public WindowBase {
public:
    // Each widget's id is the tab's first id plus its offset.
    enum Offset : int {
        kNameLabel = 1,
        kLevelLabel = 2,
        kMasterNickNameLabel = 3,
        kHaveAzitNameLabel = 4,
        kRankLabel = 5,
        kMemberLabel = 6,
        kAzitNameLabel = 10,
        kAzitLevelLabel = 11,
        kAzitRewardGoldLabel = 12,
        kGroupView = 20,
        kCreateView = 21,
        kAzitBlock = 30,
        kNoAzitBlock = 31,
        kCreatePriceLabel = 40,
        kOpenCreateButton = 41,
        kLeaveButton = 42,
        kRewardButton = 43,
        kPointGauge = 44,
        kPointValueLabel = 45,
        kDayRewardLabel = 46,
        kRewardMarker = 47,
        kGibuButton = 48,
        kEditNoticeButton = 49,
        kNoticeLabel = 50,
    };

    static constexpr long long kGibuPrice = 10000;
    static constexpr long long kDayRewardPerLevel = 10000;

    struct Config {
        int firstId;
        const char* group;  // "Clan" or "Union": the widgets' names
        long long createPrice;
        int maxMemberCnt;
        // The tab's messages for the create, leave, reward, donate and notice buttons.
        std::array<const char*, 5> handlers;
    };

    // The group as the tab draws it.
    struct Shown {
        std::string name;  // already markup, from the union/clan name rule
        std::string masterNickName;
        std::int32_t level = 0;
        std::int32_t ranking = 0;
        std::int32_t point = 0;
        std::int32_t memberCnt = 0;
        std::int32_t haveAzitIndex = -1;
        std::string notice;
    };

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    std::array<engine::SceneObject*, 2> m_GroupShowHideObjs{};  // 0 the group view, 1 the creation view
    std::array<engine::SceneObject*, 2> m_AzitShowHideObjs{};   // 0 an azit held, 1 none
    widgets::Label* m_GroupNameLabel = nullptr;
    widgets::Label* m_GroupLevelLabel = nullptr;
    widgets::Label* m_GroupMasterNickNameLabel = nullptr;
    widgets::Label* m_GroupHaveAzitNameLabel = nullptr;
    widgets::Label* m_GroupRankLabel = nullptr;
    widgets::Label* m_GroupMemberLabel = nullptr;
    widgets::Label* m_AzitNameLabel = nullptr;
    widgets::Label* m_AzitLevel = nullptr;
    widgets::Label* m_AzitGetRewardGoldLabel = nullptr;
    widgets::Label* m_GroupCreatePriceLabel = nullptr;
    widgets::Label* m_GroupPointValueLabel = nullptr;
    widgets::Label* m_DayRewardLabel = nullptr;
    widgets::Label* m_GroupNoticeLabel = nullptr;
    widgets::Slider* m_GroupPointGauge = nullptr;
    engine::SceneObject* m_ExistDayGroupRewardObj = nullptr;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;

protected:
    explicit GroupInfoTab(const Config& config) : m_Config(config) {}

    static void Build(engine::SceneObject& windowObject, const Config& config);
    void OnInitGUI() override;

    // The tab's refresh request, "my<group>info" ("myclaninfo",
    // "myunioninfo"): an opening while it is on its way asks nothing more.
    virtual engine::Task RefreshRequest() = 0;
    // Its intent: the command with the group it asks for, as the tab opens.
    virtual std::string RefreshIntent() const = 0;
    // The player's group, or nothing without one.
    virtual bool ReadShown(Shown& shown) const = 0;
    // The held azit drawn in the azit block, also without a group.
    virtual int HeldAzitIndex() const = 0;
    virtual bool RewardWaits() const = 0;
    // Runs after every redraw.
    virtual void AfterUpdate() {}

    // A request of the tab for the player's group `group` (its index, read at
    // the tap); `keys` adds the command's own keys.  The group is noted as the
    // request leaves: requests pass the gate one at a time, so the answer read
    // next is that request's.
    engine::Task SendForGroup(const char* command, std::int32_t group, SocialRequest::Keys keys);
    // A member request (donating, the daily reward, leaving): SendForGroup
    // under the intent of its command and the group.
    engine::Task SendMemberRequest(const char* command, std::int32_t group, SocialRequest::Keys keys);
    // Called once, first thing, by each answer handler that writes the
    // player's group record (the record, a donation, leaving): the answer read
    // now is for the group `current` the player is in now.  An answer for a
    // group the player has left meanwhile changes no record of the player's
    // group.  It takes its request's note, so an answer that no request of the
    // tab noted (a handler called directly) counts as the current group's.
    bool TakeAnswerForGroup(std::int32_t current);

    // The donate button's check: the donation's price in gold, else message 125.
    static bool CanAffordGibu();

    // "1" answers of the donation, whose records are (…, gold, point, level):
    // every record is checked first, then each sets the gold and hands point and
    // level to `store`; a damaged answer takes the path of "0".
    using StoreDonation = void (*)(std::int32_t point, std::int32_t level);
    // The store of a donation to a group the player has left meanwhile.
    static void KeepNoDonation(std::int32_t, std::int32_t) {}
    std::string HandleGibu(const std::string& result, const std::string& body, const char* command,
                           StoreDonation store);
    // "1" answers of the daily reward, whose records are (…, gold): the gold is
    // set and the marker cleared; "4" is message 115.
    std::string HandleReward(const std::string& result, const std::string& body, const char* command,
                             int& rewardWaits);


private:
    void DrawGroupView(const Shown& shown);

    const Config& m_Config;
    std::optional<std::int32_t> m_SentGroupIndex;  // the group of the request sent last
    // The tab's one guard: the refresh and each member request, each an
    // intent of its command and the group it names.
    SendGuard m_SendGuard;
};

}  // namespace game
