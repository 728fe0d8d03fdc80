/*
 * Draws one war site on the conquest map as a set of labels and a balloon, and passes a tap on to
 * the map. Build creates the widgets and wires the button; SetData then supplies the map and the
 * site and triggers the redraw. UpdateWindow fills in name and level, then lets the map's config
 * choose the owner labels, while the map's schedule and the user's registration decide the
 * balloon. The site's changing values are read through pointers, and a null one shows as 0 or as
 * an empty name.
 */
#include "raids/ConquestSiteIcon.h"

#include "core/TypedText.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "engine/SceneObject.h"
#include "raids/ConquestMapWindow.h"
#include "raids/ConquestPlayer.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "union/UnionData.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void ConquestSiteIcon::Build(engine::SceneObject& icon) {
    ConquestSiteIcon* self = icon.AddComponent<ConquestSiteIcon>();
    self->m_NameLabel = icon.CreateChild("NameLabel")->AddComponent<widgets::Label>();
    self->m_GuildLevelLabel = icon.CreateChild("GuildLevelLabel")->AddComponent<widgets::Label>();
    self->m_OwnerClanNameLabel = icon.CreateChild("OwnerClanNameLabel")->AddComponent<widgets::Label>();
    self->m_OwnerUnionNameLabel = icon.CreateChild("OwnerUnionNameLabel")->AddComponent<widgets::Label>();
    self->m_CurRegUserCntLabel = icon.CreateChild("CurRegUserCntLabel")->AddComponent<widgets::Label>();
    self->m_BallonTipRoot = icon.CreateChild("BallonTipRoot");
    self->m_ClanStateLabel = self->m_BallonTipRoot->CreateChild("ClanStateLabel")->AddComponent<widgets::Label>();
    // Hidden until UpdateBalloon finds a matching registration, so an icon without a site shows no
    // state.
    self->m_BallonTipRoot->SetActive(false);
    icon.AddComponent<widgets::Button>()->AddOnClick([self] { self->ClickBtn(); });
}

void ConquestSiteIcon::SetData(ConquestMapWindow* map, ConquestSite site) {
    m_Map = map;
    m_Site = site;
    UpdateWindow();
}

void ConquestSiteIcon::UpdateWindow() {
    // Past this check the row is dereferenced without another test, in UpdateBalloon too, so both
    // helpers must be called from here.
    if (!m_Site) return;
    // The site name in the player's language (the first column for a language the table lacks).
    const std::string& name = InLanguage(m_Site.row->m_Name, CommonFuctions::SelectedLanguageIndex());
    if (m_NameLabel) m_NameLabel->SetText(name.empty() ? m_Site.row->m_Name[0] : name);
    if (m_GuildLevelLabel) m_GuildLevelLabel->SetText(text::Format("Lv.{0}", m_Site.level ? *m_Site.level : 0));
    UpdateOwner();
    UpdateBalloon();
}

// Writes just the labels that the war's owner style uses and leaves the others as they are.
// Without a clan or union of the player's own, the name compared against is empty.
void ConquestSiteIcon::UpdateOwner() {
    if (m_Map == nullptr) return;
    const ClanData* clan = ConquestPlayer::MyClan();
    const UnionData* own = ConquestPlayer::MyUnion();
    const std::string& myClan = clan ? clan->m_ClanName : std::string();
    const std::string& myUnion = own ? own->m_UnionName : std::string();
    const std::string owner = m_Site.ownerName ? *m_Site.ownerName : std::string();
    const std::string ownerUnion = m_Site.ownerUnionName ? *m_Site.ownerUnionName : std::string();
    auto show = [](widgets::Label* label, std::string textShown, bool own) {
        if (label == nullptr) return;
        label->SetText(std::move(textShown));
        label->SetColor(ClanWindowSupport::HighlightColor(own));
    };
    switch (m_Map->config().iconOwner) {
        case ConquestIconOwner::Combined:
            show(m_OwnerClanNameLabel,
                 CommonFuctions::GetUnionClanName(ownerUnion, owner),
                 ConquestPlayer::IsOwn(owner, myClan));
            break;
        case ConquestIconOwner::ClanAndUnion:
            show(m_OwnerClanNameLabel, TypedText::EscapeMarkup(owner), ConquestPlayer::IsOwn(owner, myClan));
            show(m_OwnerUnionNameLabel, CommonFuctions::GetUnionName(ownerUnion),
                 ConquestPlayer::IsOwn(ownerUnion, myUnion));
            break;
        // In this style ownerName itself holds a union's name, so it is compared with the player's
        // union and ownerUnionName is not used.
        case ConquestIconOwner::Union:
            show(m_OwnerUnionNameLabel, CommonFuctions::GetUnionName(owner),
                 ConquestPlayer::IsOwn(owner, myUnion));
            break;
        // Shows registrations against the config's siteCount: 3 registered with a siteCount of 20
        // gives "3 / 20".
        case ConquestIconOwner::RegisteredCount:
            if (m_CurRegUserCntLabel)
                m_CurRegUserCntLabel->SetText(
                    text::Format("{0} / {1}", m_Site.regCount ? *m_Site.regCount : 0, m_Map->config().siteCount));
            break;
    }
}

void ConquestSiteIcon::UpdateBalloon() {
    if (m_BallonTipRoot == nullptr || m_Map == nullptr) return;
    UserData* user = ConquestPlayer::User();
    if (user == nullptr) return;
    const ConquestRegistration registration = m_Map->config().Registration(*user);
    const ConquestSchedule& schedule = m_Map->m_Schedule;
    // War and site must both match: a registration for the same site index in a different war
    // hides the balloon.
    if (schedule.uniqueIndex != *registration.war || m_Site.row->m_Index != *registration.site) {
        m_BallonTipRoot->SetActive(false);
        return;
    }
    m_BallonTipRoot->SetActive(true);
    if (schedule.state == 0) {
        if (m_ClanStateLabel) m_ClanStateLabel->SetText(ConquestMapWindow::kRegisteredText);
    } else if (schedule.state == 1) {
        // Once the site has an owner, the balloon switched on above goes off again, because the
        // battle text no longer applies.
        if (m_Site.hasOwner()) m_BallonTipRoot->SetActive(false);
        else if (m_ClanStateLabel) m_ClanStateLabel->SetText(ConquestMapWindow::kInBattleText);
    }
}

void ConquestSiteIcon::ClickBtn() {
    if (m_Map) m_Map->SetMapFocus(this);
}

}  // namespace game
