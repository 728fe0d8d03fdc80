#pragma once
// One site on a conquest war map: name, boss level, owner (or registered
// players), and a balloon over the site the player is registered for.
// Touching it opens the site window.

#include "engine/Component.h"
#include "engine/Message.h"
#include "raids/ConquestSite.h"

namespace widgets {
class Label;
}

namespace game {

class ConquestMapWindow;

class ConquestSiteIcon : public engine::Component {
public:
    static void Build(engine::SceneObject& icon);

    void SetData(ConquestMapWindow* map, ConquestSite site);
    void UpdateWindow();
    void ClickBtn();

    ConquestMapWindow* m_Map = nullptr;
    ConquestSite m_Site;
    widgets::Label* m_NameLabel = nullptr;
    widgets::Label* m_GuildLevelLabel = nullptr;
    widgets::Label* m_OwnerClanNameLabel = nullptr;
    widgets::Label* m_OwnerUnionNameLabel = nullptr;
    widgets::Label* m_CurRegUserCntLabel = nullptr;
    engine::SceneObject* m_BallonTipRoot = nullptr;
    widgets::Label* m_ClanStateLabel = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &ConquestSiteIcon::ClickBtn))

private:
    void UpdateOwner();
    void UpdateBalloon();
};

using AzitIcon = ConquestSiteIcon;
using RandomRaidIcon = ConquestSiteIcon;
using UnionAzitIcon = ConquestSiteIcon;
using UnionRaidIcon = ConquestSiteIcon;

}  // namespace game
