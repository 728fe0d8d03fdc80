// The prince upgrade buttons of the equipment screen: a refusal for too few
// rune pieces or a level at 100 shows its box and sends nothing; otherwise
// one "upgradeprince" goes with the kind of upgrade.

#include "items/EquipWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemsFixture.h"
#include "items/MaterialItemManager.h"

namespace game {
namespace {

class EquipWindow_PrinceUpgradeTest : public ItemsFixture {};

TEST_F(EquipWindow_PrinceUpgradeTest, TooFewRunePiecesOrLevelHundredAreRefusedBeforeSending) {
    struct Case {
        const char* what;
        int button;
        int pieces;
        int atkLevel;
        int hpLevel;
        const char* refusal;  // null: sent
        const char* upgradeType;
    };
    const Case cases[] = {
        {"attack, 99 pieces", EquipWindow::kATKEnchantButtonId, 99, 0, 0, "룬조각이 부족합니다.", nullptr},
        {"HP, 99 pieces", EquipWindow::kHPEnchantButtonId, 99, 0, 0, "룬조각이 부족합니다.", nullptr},
        {"attack at 100", EquipWindow::kATKEnchantButtonId, 500, 100, 0, "강화는 100레벨 까지 가능합니다.", nullptr},
        {"HP at 100", EquipWindow::kHPEnchantButtonId, 500, 0, 100, "강화는 100레벨 까지 가능합니다.", nullptr},
        {"attack at 99", EquipWindow::kATKEnchantButtonId, 100, 99, 100, nullptr, "0"},
        {"HP at 99", EquipWindow::kHPEnchantButtonId, 100, 100, 99, nullptr, "1"},
    };
    std::size_t sent = 0;
    Main::m_EquipWindow->OpenWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearQueued();
        Material(MaterialItemManager::kRunePieceIndex).m_CurCnt = c.pieces;
        user().m_PrinceATKLevel = c.atkLevel;
        user().m_PrinceHPLevel = c.hpLevel;
        ASSERT_TRUE(client.Tap(c.button));
        const std::vector<std::string> boxes = Queued();  // a refusal is queued at the tap
        client.StepUntilIdle();
        client.Step(2);
        const auto requests = Sent("upgradeprince");
        if (c.refusal != nullptr) {
            EXPECT_EQ(boxes, std::vector<std::string>{c.refusal});
            EXPECT_EQ(requests.size(), sent);
        } else {
            EXPECT_TRUE(boxes.empty());
            ASSERT_EQ(requests.size(), ++sent);
            EXPECT_EQ(requests.back().Value("UpgradeType"), c.upgradeType);
        }
    }
}

}  // namespace
}  // namespace game
