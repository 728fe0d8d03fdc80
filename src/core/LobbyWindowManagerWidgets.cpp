// The lobby screen's widgets, as the scene assembly builds them.

#include "core/LobbyCharSlot.h"
#include "core/LobbyFeatureWindows.h"
#include "core/LobbyPrincessCostumInfo.h"
#include "core/LobbyWindowManager.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/ParticleSystem.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Texture.h"

namespace game {

namespace {

// Shows "0" until a real amount is written, so a new counter is not blank.
void AddCounterLabel(engine::SceneObject& parent, const char* name, int id) {
    WindowWidgets::Widget<widgets::Label>(parent, name, id)->SetText("0");
}

void AddSummonEffect(engine::SceneObject& parent, const char* name, int id) {
    auto* effect = WindowWidgets::Widget<engine::ParticleSystem>(parent, name, id);
    effect->playOnAwake = false;  // the timed summon plays it
}

}  // namespace

// Builds the lobby's widget tree under one panel. Ids tell the widgets apart where names cannot:
// the birds share one name, and so do the character slots. The manager component should already
// sit on managerObject, because the face texture is stored in it.
void LobbyWindowManager::BuildWidgets(engine::SceneObject& managerObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(managerObject, "LobbyPanel", kPanelId);

    // The menu, hidden while the battle screen shows the lobby over a battle.
    engine::SceneObject* menu = WindowWidgets::Element(*panel, "LobbyModeRoot", kLobbyModeRootId);
    for (const ButtonBinding& binding : kButtonBindings) {
        // This button is built further down under the summon object; creating it here too would
        // put two widgets on one id.
        if (binding.id == kArriveButtonId) continue;  // with the summon elements
        auto* button = WindowWidgets::Widget<widgets::Button>(*menu, binding.handler, binding.id);
        // The platform buttons start hidden; the platform toggle slides them out.
        if (binding.id == kGooglePlayAchButtonId || binding.id == kGooglePlayRankingButtonId)
            button->gameObject().SetActive(false);
    }

    // The timed summon's elements.
    engine::SceneObject* summon = panel->CreateChild("Summon");
    // The summon elements hang from the panel and not from the menu, so hiding the menu leaves
    // them as they are.
    WindowWidgets::Widget<widgets::Button>(*summon, "ArriveBtn", kArriveButtonId);
    WindowWidgets::Widget<widgets::Button>(*summon, "ArriveBtn2", kArriveButton2Id);
    WindowWidgets::Widget<widgets::Sprite>(*summon, "SummonStone", kSummonStoneSpriteId);
    WindowWidgets::Widget<widgets::Label>(*summon, "SummonLeftTime", kSummonLeftTimeLabelId);
    AddSummonEffect(*summon, "SummonBurst", kSummonBurstEffectId);
    AddSummonEffect(*summon, "SummonSpawn", kSummonSpawnEffectId);

    engine::SceneObject* sky = panel->CreateChild("Birds");
    // Bird ids run on from kFirstBirdId, so three birds would take +0, +1 and +2; raising
    // kBirdCount needs that many free ids in a row.
    for (int i = 0; i < kBirdCount; ++i) WindowWidgets::Element(*sky, "Bird", kFirstBirdId + i);

    // The player block and the counters.
    engine::SceneObject* player = panel->CreateChild("PlayerBlock");
    WindowWidgets::Element(*player, "ExpCharSlot", kExpCharSlotId)->AddComponent<InnCharListSlot>();
    WindowWidgets::Widget<widgets::Label>(*player, "NickNameLabel", kNickNameLabelId);
    WindowWidgets::Widget<widgets::Label>(*player, "ClanNameLabel", kClanNameLabelId);
    WindowWidgets::Widget<widgets::Slider>(*player, "ExpGauge", kExpGaugeId);
    WindowWidgets::Widget<widgets::Label>(*player, "BattleRatingLabel", kBattleRatingLabelId);
    WindowWidgets::Widget<widgets::Label>(*player, "HeroCntLabel", kHeroCntLabelId);
    WindowWidgets::Widget<widgets::Slider>(*player, "BoxGauge", kBoxGaugeId);
    // These ids are constants of UserData, so they are renumbered there and not among the lobby's
    // own ids.
    AddCounterLabel(*player, "MedalLabel", UserData::kMedalLabelId);
    AddCounterLabel(*player, "KryptonLabel", UserData::kKryptonLabelId);
    AddCounterLabel(*player, "RaidTicketLabel", UserData::kRaidTicketLabelId);
    AddCounterLabel(*player, "PasswordChestLabel", UserData::kPasswordChestLabelId);
    // The face texture is given no id, so the pointer stored here is the handle the builder leaves
    // for it. Without a manager component the texture is not created at all.
    if (auto* manager = managerObject.GetComponent<LobbyWindowManager>())
        manager->m_MyFaceTexture = player->CreateChild("MyFace")->AddComponent<widgets::Texture>();

    engine::SceneObject* gold = WindowWidgets::Element(*panel, "GoldPanel", kGoldPanelId);
    AddCounterLabel(*gold, "GoldLabel", UserData::kGoldLabelId);
    AddCounterLabel(*gold, "JewelLabel", UserData::kJewelLabelId);

    // The element and its id come from here, while LobbyCharSlot fills in the content; the slot at
    // i = 2 gets kFirstCharSlotId + 2. The ids must stay one unbroken run that no other widget
    // uses.
    for (int i = 0; i < kCharSlotCount; ++i)
        LobbyCharSlot::BuildWidgets(*WindowWidgets::Element(*panel, "CharSlot", kFirstCharSlotId + i), true);
    LobbyPrincessCostumInfo::BuildWidgets(*WindowWidgets::Element(*panel, "Princess", kPrincessId));
}

}  // namespace game
