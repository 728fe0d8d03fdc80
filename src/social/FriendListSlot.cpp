#include "social/FriendListSlot.h"

#include <vector>

#include "battle/BattleManager.h"
#include "core/BuiltComponents.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PendingCall.h"
#include "core/TypedText.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr const char* kHeroSlotNames[FriendListSlot::kHeroSlots] = {"Hero0", "Hero1", "Hero2", "Hero3"};

void AddButton(engine::SceneObject& row, engine::SceneObject& parent, const char* name, const char* handler) {
    engine::SceneObject* button = parent.CreateChild(name);
    button->AddComponent<widgets::Button>();
    button->AddComponent<widgets::ClickMessageSender>(&row, handler);
}

}  // namespace

void FriendListSlot::RegisterPrefabs(engine::Resources& resources) {
    const struct {
        const char* name;
        ButtonSet buttons;
    } rows[] = {{kFriendRowPrefab, FriendRow}, {kSearchRowPrefab, SearchRow}, {kRequestRowPrefab, RequestRow}};
    for (const auto& r : rows)
        if (!resources.Exists(r.name))
            resources.RegisterPrefab(r.name, [buttons = r.buttons](engine::SceneObject& row) { BuildRow(row, buttons); });
}

void FriendListSlot::BuildRow(engine::SceneObject& row, ButtonSet buttons) {
    for (const char* name : {"Name", "Clan", "LastConnect", "BattleRating", "Message", "HeroCnt"})
        row.CreateChild(name)->AddComponent<widgets::Label>();
    for (const char* name : kHeroSlotNames) BuiltComponents::Add<InnCharListSlot>(*row.CreateChild(name));
    engine::SceneObject* edit = row.CreateChild("MessageEditRoot");
    engine::SceneObject* other = row.CreateChild("FriendOutRoot");
    switch (buttons) {
        case FriendRow:
            AddButton(row, *edit, "MessageEditBtn", "ClickMessageEdit");
            AddButton(row, *other, "MessageBtn", "ClickMessageBtn");
            AddButton(row, *other, "AbandonBtn", "ClickAbandonBtn");
            break;
        case SearchRow:
            AddButton(row, *other, "RequestFriendBtn", "ClickRequestFriendBtn");
            break;
        case RequestRow:
            AddButton(row, *other, "AddFriendBtn", "ClickAddFriendBtn");
            break;
    }
    row.AddComponent<FriendListSlot>();
}

void FriendListSlot::Awake() {
    engine::SceneObject& row = gameObject();
    auto label = [&](const char* name) {
        engine::SceneObject* object = row.Find(name);
        return object != nullptr ? object->GetComponent<widgets::Label>() : nullptr;
    };
    m_FriendNameLabel = label("Name");
    m_ClanNameLabel = label("Clan");
    m_LastConnectDayLabel = label("LastConnect");
    m_BattleRatingLabel = label("BattleRating");
    m_MessageLabel = label("Message");
    m_HeroCnt = label("HeroCnt");
    for (int i = 0; i < kHeroSlots; ++i) {
        engine::SceneObject* slot = row.Find(kHeroSlotNames[i]);
        if constexpr (BuiltComponents::IsBuilt<InnCharListSlot>())
            m_FriendMasterCharSlot[i] = slot != nullptr ? slot->GetComponent<InnCharListSlot>() : nullptr;
    }
    m_MessageEditObjRoot = row.Find("MessageEditRoot");
    m_FriendOutObjRoot = row.Find("FriendOutRoot");
}

void FriendListSlot::SetData(FriendData _Data) {
    m_pFriendData = std::move(_Data);
    const FriendData& f = m_pFriendData;
    UserData* user = Main::m_UserData;
    const bool isMine = user != nullptr && f.m_UserID == user->m_UserInfo.m_ID;
    if (m_MessageEditObjRoot != nullptr) m_MessageEditObjRoot->SetActive(isMine);
    if (m_FriendOutObjRoot != nullptr) m_FriendOutObjRoot->SetActive(!isMine);
    if (m_LastConnectDayLabel != nullptr)
        m_LastConnectDayLabel->SetText(isMine ? std::string() : FriendManager::GetLastConnectTimeString(f.m_iLastConnectTime));
    if (m_MessageLabel != nullptr) m_MessageLabel->SetText(TypedText::EscapeMarkup(f.m_FriendMessage));
    if (m_FriendNameLabel != nullptr) m_FriendNameLabel->SetText(TypedText::EscapeMarkup(f.m_UserName));
    if (m_ClanNameLabel != nullptr) {
        m_ClanNameLabel->SetText(CommonFuctions::GetUnionClanName(f.m_UnionName, f.m_ClanName));
        m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ClanWindowSupport::IsMyClanName(f.m_ClanName)));
    }
    if (m_BattleRatingLabel != nullptr) m_BattleRatingLabel->SetText(text::Format("전투력 {0}", f.m_CurBattleRating));
    ShowHeroes();
}

bool FriendListSlot::ReadHeroPiece(const std::string& piece, CharInvenData& hero) {
    const std::vector<std::string_view> fields = text::SplitViews(piece, ',');
    std::vector<int> values(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!text::TryParse(fields[i], values[i])) return false;
    const std::size_t n = values.size();
    if (n < 4) return false;
    hero.m_UniqueIndex = values[0];
    hero.m_CharIndex = values[1];
    hero.m_CurExp = values[2];
    hero.m_CurGrade = values[3];
    if (n >= 5)
        for (int i = 0; i < 4 && 4 + i < static_cast<int>(n); ++i) hero.m_BuffIndex[i] = values[4 + i];
    if (n >= 9)
        for (int i = 0; i < 4 && 8 + i < static_cast<int>(n); ++i) hero.m_BuffValue[i] = values[8 + i];
    if (n >= 13)
        for (int i = 0; i < 5 && 12 + i < static_cast<int>(n); ++i) hero.m_RuneIndexes[i] = values[12 + i];
    if (n >= 18)
        for (int i = 0; i < 4 && 17 + i < static_cast<int>(n); ++i) hero.m_EquipState[i] = values[17 + i];
    if (n >= 22) hero.m_SkillIndexi = values[21];
    return true;
}

void FriendListSlot::ShowHeroes() {
    m_ShownHeroes.fill(nullptr);
    GameTableManager* tables = Main::m_GameTableManager;
    for (const std::string_view piece : text::SplitViews(m_pFriendData.m_strChar4Infos, '|')) {
        if (piece.size() < 2) continue;
        auto hero = std::make_shared<CharInvenData>();
        if (!ReadHeroPiece(std::string(piece), *hero)) continue;  // a damaged piece shows no hero
        hero->pCHT = tables != nullptr ? tables->Find_CHT_Table(hero->m_CharIndex) : nullptr;
        const int position = BattleManager::GetSelectCurCharSortIndex(hero->m_UniqueIndex, m_pFriendData.m_CurSelectedChar);
        if (position < 0 || position >= kHeroSlots) continue;
        m_ShownHeroes[position] = hero;
        GC_CALL_IF_BUILT(*this, m_FriendMasterCharSlot[position], SetData(hero));
    }
}

void FriendListSlot::ClickMessageEdit() {
    GC_CALL_IF_BUILT(*this, Main::m_ChangeFriendMessageWindow, OpenWindow());
}

void FriendListSlot::ClickMessageBtn() {
    if (Main::m_ClanMessageWindow != nullptr) Main::m_ClanMessageWindow->OpenWindow(m_pFriendData);
}

void FriendListSlot::ClickAbandonBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr) return;
    box->m_DeleteFriendUserID = m_pFriendData.m_UserID;
    box->Add_Message(GameMessageType::DeleteFriend, text::Format(NumberedMessage::Text(110), m_pFriendData.m_UserName));
}

void FriendListSlot::ClickAddFriendBtn() {
    // The manager owns the task: a redraw hides this card before the answer arrives.
    if (FriendManager* friends = Main::m_FriendManager) friends->StartTask(friends->REQ_AddFriend(m_pFriendData.m_UserID));
}

void FriendListSlot::ClickRequestFriendBtn() {
    if (FriendManager* friends = Main::m_FriendManager)
        friends->StartTask(friends->REQ_RequestFriend(m_pFriendData.m_UserID));
}

}  // namespace game
