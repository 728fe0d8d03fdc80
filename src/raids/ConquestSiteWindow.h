#pragma once
// The site window of one conquest war: the site's state, owner and former
// owner, rewards, who registered with their progress, and the buttons to
// register in the registration period and to attack in the battle period.  A
// successful attack answer opens the boss battle, whose synchronisation the
// window carries (ConquestBattleSync) and the battle room steps.  The four
// wars' site windows are this window with their configuration.

#include <memory>
#include <string>
#include <vector>

#include "activities/PooledListWindow.h"
#include "core/SendGuard.h"
#include "data/StageRows.h"
#include "engine/Task.h"
#include "raids/ConquestBattleSync.h"
#include "raids/ConquestSite.h"
#include "raids/ConquestWarConfig.h"
#include "raids/HeronConquestField.h"
#include "social/ClanData.h"
#include "social/FriendData.h"
#include "union/UnionData.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class ConquestMapWindow;
class UserData;

class ConquestSiteWindow : public PooledListWindow {
public:
    static constexpr const char* kRegisterableText = "등록가능";
    static constexpr const char* kInBattleText = "점령전진행중";
    static constexpr const char* kConqueredText = "점령됨";
    static constexpr const char* kFullText = "가득 찼습니다.";
    static constexpr const char* kUnionMasterOnlyText = "연맹장만 등록 가능합니다.";
    static constexpr int kNotMasterMessage = 168;
    static constexpr int kNoMembershipMessage = 169;
    static constexpr int kNoGoldMessage = 125;
    static constexpr int kRegisteredMessage = 207;
    static constexpr int kFirstBattleMap = 1;
    static constexpr int kLastBattleMap = 11;

    explicit ConquestSiteWindow(const ConquestWarConfig& config)
        : m_Battle(config), m_Field(config), m_Config(config) {}

    static engine::SceneObject* Build(engine::SceneObject& windowObject, const ConquestWarConfig& config);

    const ConquestWarConfig& config() const { return m_Config; }
    virtual ConquestMapWindow* MapWindow() const = 0;

    // Opens the window on a site and asks the server for it.
    void OpenSite(ConquestSite site);
    void CloseWindow() override;
    void ClearWindow();
    void UpdateWindow() override;
    void UpdateList();
    void ClickUpdateConquerState();
    void ClickRegBtn();
    void ClickAttackBtn();
    void ClickTestAttackBtn();
    void OpenAzitStage();

    // The battle room's pass, once a frame in this war's battle: starts the
    // damage report and the attacker poll when they fall due.
    void BattleFrame(float deltaTime, GAMEROOMSTATE roomState, StageType stageType);

    engine::Task REQ_SiteInfo(int site);
    engine::Task REQ_Register(int site);
    engine::Task REQ_Start(int site);
    engine::Task REQ_Report();
    engine::Task REQ_Poll();
    std::string RES_SiteInfo(const std::string& _Result, const std::string& _text);
    std::string RES_Register(const std::string& _Result, const std::string& _text);
    std::string RES_Start(const std::string& _Result, const std::string& _text);
    std::string RES_Report(const std::string& _Result, const std::string& _text);
    std::string RES_Poll(const std::string& _Result, const std::string& _text);

    ConquestSite m_Site;
    // Who registered for the site, fresh records from each site answer: the
    // clans of the azit battles and the unions of the union raid (both sorted
    // by boss HP left), or the players of the random raid (answer order).
    std::vector<ClanData> m_ClanList;
    std::vector<UnionData> m_UnionList;
    std::vector<FriendData> m_OtherUserList;
    std::int64_t m_iRegPrice = 0;
    std::int64_t m_iAttackPrice = 0;
    ConquestBattleSync m_Battle;
    // The running battle as the synchronisation sees it.
    HeronConquestField m_Field;
    // The stage row of the battle opened last (the stage points at it).
    StageStateTable m_BattleRow;

    widgets::Sprite* m_SiteSprite = nullptr;
    widgets::Label* m_SiteNameLabel = nullptr;
    widgets::Label* m_OwnerLabel = nullptr;
    widgets::Label* m_RubyRespawnTimeLabel = nullptr;
    widgets::Label* m_RegCntLabel = nullptr;
    widgets::Label* m_OldOwnerLabel = nullptr;
    widgets::Label* m_AttackPriceLabel = nullptr;
    widgets::Label* m_RegPriceLabel = nullptr;
    widgets::Label* m_StateLabel = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    std::array<widgets::Label*, 3> m_BonusLabels{};

    GC_MESSAGES(PooledListWindow, engine::Method("ClickUpdateConquerState", &ConquestSiteWindow::ClickUpdateConquerState),
                engine::Method("ClickRegBtn", &ConquestSiteWindow::ClickRegBtn),
                engine::Method("ClickAttackBtn", &ConquestSiteWindow::ClickAttackBtn),
                engine::Method("ClickTestAttackBtn", &ConquestSiteWindow::ClickTestAttackBtn))

protected:
    void OnInitGUI() override;
    // Keeps the site in the war's own typed field.
    virtual void KeepSite(const ConquestSite& site) = 0;

private:
    // The row names the grid orders by: the player's own clan or union first,
    // then by the share of the boss beaten.
    std::string RowName(int index, std::int64_t leftHP, std::int64_t maxHP) const;
    // More boss HP left first.
    static bool LeftHPSort(const ClanData& a, const ClanData& b);
    static bool LeftHPSort(const UnionData& a, const UnionData& b);
    template <class Record>
    void ListRegistered(std::vector<Record>& list);
    std::string OwnerText(const std::string* clanOrOwner, const std::string* ownerUnion) const;
    struct Registered {
        std::vector<ClanData> clans;
        std::vector<UnionData> unions;
        std::vector<FriendData> users;
    };
    bool ReadRegistered(AnswerRecords& records, Registered& registered) const;
    void StartBattle(StageType type, std::int64_t bossHP);

    // The gold counter covers the price; otherwise the shortage message shows.
    static bool EnoughGold(const UserData& user, std::int64_t price);

    const ConquestWarConfig& m_Config;
    // The site of the last site request sent.
    int m_PostedSite = -1;
    SendGuard m_Guard;
};

}  // namespace game
