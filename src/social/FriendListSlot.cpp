/*
 * Builds the card rows of the friend windows and fills a card from one player record.
 * RegisterPrefabs ties a row name to BuildRow, which lays out named children, and Awake later
 * finds them by the same names. SetData stores its own copy of the record and draws it. The click
 * handlers take the user id and name from that copy, so SetData has to run before the buttons are
 * of use. They leave the card as it is and open a window, queue a confirmation or start a task on
 * FriendManager.
 */
#include "social/FriendListSlot.h"

#include <vector>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/TypedText.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "heroes/InnCharListSlot.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanPartyHeroes.h"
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

// BuildRow and Awake share these names. Raising kHeroSlots without adding a name here would leave
// a null pointer at the end of the array.
constexpr const char* kHeroSlotNames[FriendListSlot::kHeroSlots] = {"Hero0", "Hero1", "Hero2", "Hero3"};

// The click message goes to the row, where the FriendListSlot sits, not to the button's own
// object. The handler text must match a name in the card's GC_MESSAGES table.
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
    // A name already registered is passed over, so more than one window may call this. The lambda
    // copies the button set because the local array is gone by the time a row is built.
    for (const auto& r : rows)
        if (!resources.Exists(r.name))
            resources.RegisterPrefab(r.name, [buttons = r.buttons](engine::SceneObject& row) { BuildRow(row, buttons); });
}

void FriendListSlot::BuildRow(engine::SceneObject& row, ButtonSet buttons) {
    for (const char* name : {"Name", "Clan", "LastConnect", "BattleRating", "Message", "HeroCnt"})
        row.CreateChild(name)->AddComponent<widgets::Label>();
    for (const char* name : kHeroSlotNames) row.CreateChild(name)->AddComponent<InnCharListSlot>();
    engine::SceneObject* edit = row.CreateChild("MessageEditRoot");
    // SetData shows one of these two roots and hides the other: edit for the player's own card,
    // other for anyone else's.
    engine::SceneObject* other = row.CreateChild("FriendOutRoot");
    // Only FriendRow puts a button under the edit root; in the other two templates that root stays
    // empty.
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
    // Added after the children, so Awake finds them even if it runs as soon as the component is
    // added.
    row.AddComponent<FriendListSlot>();
}

void FriendListSlot::Awake() {
    engine::SceneObject& row = gameObject();
    // Gives null when the child or its Label is missing, which is why SetData checks each label
    // before use.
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
        m_FriendMasterCharSlot[i] = slot != nullptr ? slot->GetComponent<InnCharListSlot>() : nullptr;
    }
    m_MessageEditObjRoot = row.Find("MessageEditRoot");
    m_FriendOutObjRoot = row.Find("FriendOutRoot");
}

void FriendListSlot::SetData(FriendData _Data) {
    m_pFriendData = std::move(_Data);
    const FriendData& f = m_pFriendData;
    UserData* user = Main::m_UserData;
    // The user id decides whose card this is. Without user data the card counts as another
    // player's.
    const bool isMine = user != nullptr && f.m_UserID == user->m_UserInfo.m_ID;
    if (m_MessageEditObjRoot != nullptr) m_MessageEditObjRoot->SetActive(isMine);
    if (m_FriendOutObjRoot != nullptr) m_FriendOutObjRoot->SetActive(!isMine);
    if (m_LastConnectDayLabel != nullptr)
        m_LastConnectDayLabel->SetText(isMine ? std::string() : FriendManager::GetLastConnectTimeString(f.m_iLastConnectTime));
    // The greeting and the nickname are free text from players, so they are escaped before the
    // label could read markup in them.
    if (m_MessageLabel != nullptr) m_MessageLabel->SetText(TypedText::EscapeMarkup(f.m_FriendMessage));
    if (m_FriendNameLabel != nullptr) m_FriendNameLabel->SetText(TypedText::EscapeMarkup(f.m_UserName));
    if (m_ClanNameLabel != nullptr) {
        m_ClanNameLabel->SetText(CommonFuctions::GetUnionClanName(f.m_UnionName, f.m_ClanName));
        m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ClanWindowSupport::IsMyClanName(f.m_ClanName)));
    }
    if (m_BattleRatingLabel != nullptr) m_BattleRatingLabel->SetText(text::Format("전투력 {0}", f.m_CurBattleRating));
    ShowHeroes();
}

void FriendListSlot::ShowHeroes() {
    // The one reader of other players' hero summaries: a summary with a field
    // that is not a number shows no hero at all.
    m_ShownHeroes = ClanPartyHeroes::Read(m_pFriendData.m_strChar4Infos, m_pFriendData.m_CurSelectedChar);
    // An empty position clears its slot, so a reused card never keeps an
    // earlier player's hero.
    for (std::size_t position = 0; position < m_ShownHeroes.size(); ++position) {
        // Both arrays have kHeroSlots places, so one position indexes the hero and the slot that
        // shows it.
        if (InnCharListSlot* slot = m_FriendMasterCharSlot[position]) slot->SetData(m_ShownHeroes[position]);
    }
}

void FriendListSlot::ClickMessageEdit() {
    if (Main::m_ChangeFriendMessageWindow != nullptr) Main::m_ChangeFriendMessageWindow->OpenWindow();
}

void FriendListSlot::ClickMessageBtn() {
    if (Main::m_ClanMessageWindow != nullptr) Main::m_ClanMessageWindow->OpenWindow(m_pFriendData);
}

void FriendListSlot::ClickAbandonBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr) return;
    // Nothing is deleted yet. The box gets the id as well as the question because the message
    // itself carries only its type and text.
    box->m_DeleteFriendUserID = m_pFriendData.m_UserID;
    box->Add_Message(GameMessageType::DeleteFriend, text::Format(NumberedMessage::Text(110), TypedText::EscapeMarkup(m_pFriendData.m_UserName)));
}

void FriendListSlot::ClickAddFriendBtn() {
    // The manager owns the task: a redraw hides this card before the answer arrives.
    if (FriendManager* friends = Main::m_FriendManager) friends->StartTask(friends->REQ_AddFriend(m_pFriendData.m_UserID));
}

// Started on the manager, as in ClickAddFriendBtn, so the task is not tied to this card.
void FriendListSlot::ClickRequestFriendBtn() {
    if (FriendManager* friends = Main::m_FriendManager)
        friends->StartTask(friends->REQ_RequestFriend(m_pFriendData.m_UserID));
}

}  // namespace game
