#include "server/game/AccountCommands.h"

#include <chrono>

#include "server/game/DefaultGame.h"
#include "server/game/HeroCommands.h"
#include "server/game/HeroGrowthCommands.h"
#include "server/game/PvpCommands.h"
#include "server/game/ItemCommands.h"
#include "server/game/SampleTableSizes.h"
#include "text/Split.h"
#include "text/ToText.h"
#include "text/Utf.h"

namespace devserver {

namespace {

constexpr int kFirstLoginKey = 1000;
constexpr int kDeckEntries = 12;
// The client reads server time as seconds since 1970-01-01 09:00 (Korean time).
constexpr double kKoreanOffsetSeconds = 9 * 3600;

std::string ServerSeconds() { return text::ToString(AccountCommands::ServerTime()); }

bool HoldsReservedCharacter(const std::string& name) {
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '`' || c == '&' || c == '?') return true;
    }
    return false;
}

}  // namespace

std::string AccountCommands::Zeros(int count) {
    return text::Join(std::vector<std::string>(static_cast<std::size_t>(count), "0"), ",");
}

std::string AccountCommands::JoinNumbers(const std::vector<int>& numbers) {
    std::vector<std::string> pieces;
    for (int number : numbers) pieces.push_back(text::ToString(number));
    return text::Join(pieces, ",");
}

double AccountCommands::ServerTime() {
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(seconds) + kKoreanOffsetSeconds;
}

std::vector<std::string> AccountCommands::LoginRecord(const DevPlayer& player) {
    using Sizes = SampleTableSizes;
    // Numbers default to "0", texts to the empty text; the lists positional
    // over the game tables hold one value per row of the sample tables.
    std::vector<std::string> f(kLoginFieldCount, "0");
    for (int text : {3, 4, 9, 11, 18, 23, 27, 28, 31, 32, 51, 55, 56, 57, 58, 91, 92, 93, 94, 104}) f[text] = "";
    f[0] = player.nickname;
    f[1] = player.userId;
    f[2] = text::ToString(player.clanIndex);
    f[12] = text::ToString(player.language);
    f[13] = text::ToString(player.maxClearStage);
    f[14] = text::ToString(player.jewels);
    f[15] = text::ToString(player.gold);
    f[16] = "-1";  // no daily reward to show
    f[55] = player.battle.autoState;
    f[17] = text::ToString(player.loginKey);
    f[21] = Zeros(Sizes::kMaterialItems);
    f[22] = Zeros(Sizes::kRunes);
    f[24] = Zeros(Sizes::kAchievements);
    f[25] = Zeros(Sizes::kAchievements);
    f[26] = Zeros(Sizes::kCraftingRecipes);
    f[29] = Zeros(Sizes::kSummonStones);
    f[30] = JoinNumbers(player.party);
    f[33] = text::ToString(static_cast<std::int64_t>(player.growth.summonStart));
    f[34] = text::ToString(player.growth.summonStone);  // -1: no summon running
    f[35] = ServerSeconds();
    int accountGrade = 0;
    f[36] = text::ToString(HeroGrowthCommands::AccountExp(player, accountGrade));
    f[38] = text::ToString(accountGrade);
    f[41] = text::ToString(player.stageStartCount);
    f[45] = Zeros(Sizes::kTicketMiningRewards);
    f[47] = text::ToString(player.raidTickets);
    f[65] = "2000-01-01 00:00:00";
    f[66] = "2000-01-01 00:00:00";
    f[67] = PvpCommands::SecondsSinceLastFight(player);
    f[68] = "-1";  // no story chapter rewarded yet
    f[87] = Zeros(Sizes::kLevelBonuses);
    f[89] = Zeros(Sizes::kPotionBuffs);
    f[90] = text::ToString(0);  // not in maintenance
    std::vector<int> decks(kDeckEntries, -1);
    for (std::size_t slot = 0; slot < player.party.size() && slot < decks.size(); ++slot)
        decks[slot] = player.party[slot];
    if (player.growth.decks.size() == decks.size()) decks = player.growth.decks;  // decks saved in the inn
    f[99] = JoinNumbers(decks);
    f[88] = text::ToString(player.growth.addInnSlot);
    f[98] = text::ToString(player.growth.deckIndex);
    f[100] = Zeros(Sizes::kMines);
    f[101] = Zeros(Sizes::kMines);
    f[102] = Zeros(Sizes::kStageMineAreas);
    f[103] = text::ToString(player.unionIndex);
    f[105] = Zeros(Sizes::kQuests);
    ItemCommands::FillLogin(player, f);
    return f;
}

bool AccountCommands::IsSessionValid(const DevPlayer& player, const ServerRequest& request) {
    return player.loginKey >= 0 && request.Get("UserID") == player.userId &&
           request.Get("LoginKey") == text::ToString(player.loginKey);
}

struct AccountCommands::Handlers {
    // "login": binds the account on its first login (a different account
    // starts a fresh player, who gets the tutorial heroes), hands out a new
    // login key and answers the player's 108-field record.  An empty
    // "GoogleID" is refused with "0".
    static Reply Login(DevPlayer& player, const ServerRequest& request) {
        const std::string accountId = request.Value("GoogleID");
        if (accountId.empty()) return Reply::Answer("0");
        if (!player.accountId.empty() && player.accountId != accountId) player = DevPlayer{};
        player.accountId = accountId;
        HeroCommands::GiveTutorialHeroes(player);
        player.loginKey = player.loginKey < 0 ? kFirstLoginKey : player.loginKey + 1;
        return Reply::Records("1", {LoginRecord(player)});
    }

    // "createnickname": "NickName" becomes the player's nickname; the answer
    // record carries it in field 1.  A blank name is refused with "0"; one
    // that is too long or holds characters the answer format reserves
    // (control characters, '`', '&', '?') with "2"; a player who has a
    // nickname already gets "0".
    static Reply CreateNickName(DevPlayer& player, const ServerRequest& request) {
        const std::string name = request.Value("NickName");
        if (!player.nickname.empty() || text::Trim(name).empty()) return Reply::Answer("0");
        if (HoldsReservedCharacter(name) || text::Utf16Length(name) > kNickNameMaxLength) return Reply::Answer("2");
        player.nickname = name;
        return Reply::Records("1", {{"0", player.nickname}});
    }
};

void AccountCommands::Register(DefaultGame& game) {
    game.Register("login", &Handlers::Login);
    game.Register("createnickname", &Handlers::CreateNickName);
}

}  // namespace devserver
