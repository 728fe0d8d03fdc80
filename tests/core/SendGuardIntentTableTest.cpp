// One request per intent, over every guarded control of the client.
//
// The rows (IntentRows.h, one file per group of windows) name each guarded
// control with two targets.  With the first answer delayed, a control tapped
// twice on one target sends one request, and tapped on two targets sends
// both, in order: the second waits at the request gate instead of being lost.
//
// The screens' controls are found from the scene: each is tapped twice in
// one frame on a fresh client, and a confirmation it asks for is answered
// yes.  No request goes out twice, and every intent a send guard takes on such
// a tap is the command of some row, so a guarded control added to a window
// without its row fails here.  The classes that hold a send guard are read
// from the client's sources: each window, chat board or text popup among
// them that the scene builds must be shown by some screen, so a guarded
// window added to the client without a screen fails too.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ClientScreens.h"
#include "core/GuardedClasses.h"
#include "core/IntentRows.h"
#include "core/Main.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game::intenttest {
namespace {

using screens::Control;
using screens::SceneClient;
using screens::Screen;

constexpr std::chrono::milliseconds kFirstAnswerDelay{300};
constexpr int kFramesBetweenTaps = 3;

std::vector<IntentRow> AllRows() {
    std::vector<IntentRow> rows;
    for (std::vector<IntentRow> (*group)() : {SocialIntentRows, ChatAndTextIntentRows, UnionIntentRows, ActivityIntentRows,
                                               HeroAndItemIntentRows, StageAndRaidIntentRows}) {
        std::vector<IntentRow> more = group();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

const std::vector<IntentRow>& Rows() {
    static const std::vector<IntentRow> rows = AllRows();
    return rows;
}

// The commands the rows cover.
const std::set<std::string>& CoveredCommands() {
    static const std::set<std::string> commands = [] {
        std::set<std::string> covered;
        for (const IntentRow& row : Rows()) {
            covered.insert(row.command);
            if (*row.secondCommand != '\0') covered.insert(row.secondCommand);
        }
        return covered;
    }();
    return commands;
}

// The command an intent names: the text before its first target.
std::string CommandOf(const std::string& intent) { return intent.substr(0, intent.find('|')); }

// Some intent taken names the row's command (or its second command).
bool TakesRowIntent(const std::vector<std::string>& intents, const IntentRow& row) {
    for (const std::string& intent : intents)
        if (CommandOf(intent) == row.command || CommandOf(intent) == row.secondCommand) return true;
    return false;
}

// The requests of the row's commands, in arrival order.
std::vector<devserver::ServerRequest> RowRequests(SideActivityClient& c, const IntentRow& row) {
    std::vector<devserver::ServerRequest> sent;
    for (const devserver::ServerRequest& request : c.h.Requests())
        if (request.command() == row.command || request.command() == row.secondCommand) sent.push_back(request);
    return sent;
}

// The row's window prepared, then the control tapped on the first target and,
// a few frames later while the first answer is still on its way, on the second.
// The first tap must take the row's intent through a send guard (a second
// one carrying a newer state joins the chain of the first).  `afterAnswers`
// looks at the client once every request is answered.
std::vector<devserver::ServerRequest> TapTwice(const IntentRow& row, int secondTarget,
                                               const std::function<void(SideActivityClient&)>& afterAnswers = {}) {
    SideActivityClient c;
    row.prepare(c);
    EXPECT_TRUE(c.h.StepUntilIdle());
    c.h.server().ClearRequests();
    c.h.server().InjectFault(devserver::Fault::Delay(kFirstAnswerDelay));
    std::vector<std::string> intents;
    IntentEvents::Subscription watch = Main::m_IntentEvents.Subscribe([&intents](const std::string& intent) { intents.push_back(intent); });
    row.tap(c, 0);
    EXPECT_TRUE(TakesRowIntent(intents, row)) << "the first tap takes no intent of " << row.command;
    c.h.Step(kFramesBetweenTaps);
    row.tap(c, secondTarget);
    EXPECT_TRUE(c.h.StepUntilIdle());
    watch.Unsubscribe();
    if (afterAnswers) afterAnswers(c);
    return RowRequests(c, row);
}

class SendGuard_IntentTableTest : public ::testing::TestWithParam<IntentRow> {};

TEST_P(SendGuard_IntentTableTest, OneTargetTwiceSendsOneAndTwoTargetsSendBothInOrder) {
    const IntentRow& row = GetParam();
    std::vector<devserver::ServerRequest> same = TapTwice(row, 0);
    ASSERT_EQ(same.size(), 1u) << "the same target tapped twice";
    EXPECT_EQ(same[0].command(), row.command);
    if (row.oneTarget) return;

    std::vector<devserver::ServerRequest> two = TapTwice(row, 1, row.checkBoth);
    ASSERT_EQ(two.size(), 2u) << "two targets tapped";
    const std::string secondCommand = *row.secondCommand != '\0' ? row.secondCommand : row.command;
    EXPECT_EQ(two[0].command(), row.command);
    EXPECT_EQ(two[1].command(), secondCommand);
    if (*row.targetKey != '\0') {
        EXPECT_EQ(two[0].Value(row.targetKey), same[0].Value(row.targetKey)) << "the first target goes first";
        EXPECT_NE(two[1].Value(row.targetKey), two[0].Value(row.targetKey)) << "the second names its own target";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, SendGuard_IntentTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<IntentRow>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Requests two taps may send twice: the chat boards' polls, which a board
// repeats on its timer and which ask only for lines newer than the last.
const std::set<std::string>& RepeatedByDesign() {
    static const std::set<std::string> commands = {"getnormalchat", "getclanchat", "getunionchat"};
    return commands;
}

// Requests whose second tap carries a newer state (the inn's party and deck
// save, the master hero, a lock, the auto-play switches, each of which saves
// as it turns): the second goes after the first answer
// with that newer state, so the two requests differ; an equal repeat is none.
const std::set<std::string>& NewerStateByDesign() {
    static const std::set<std::string> commands = {"changeselectedchar", "setmasterchar", "setcharlock", "changeautostate"};
    return commands;
}

// What a request carries, but for the login keys every request repeats.
std::string Carried(const devserver::ServerRequest& request) {
    std::string carried;
    for (const std::string& key : request.keys())
        if (key != "LoginKey" && key != "UserIDLoginKey") carried += key + "=" + request.Value(key) + ";";
    return carried;
}

void ExpectNoRequestTwice(SceneClient& c) {
    for (const auto& [command, count] : c.SentPerCommand()) {
        if (RepeatedByDesign().count(command) == 1) continue;
        if (NewerStateByDesign().count(command) == 1) {
            std::vector<std::string> carried;
            for (const devserver::ServerRequest& request : c.h.Requests())
                if (request.command() == command) carried.push_back(Carried(request));
            EXPECT_LE(count, 2) << command << " sent " << count << " times";
            if (carried.size() == 2) {
                EXPECT_NE(carried[0], carried[1]) << command << " repeated the same state";
            }
            continue;
        }
        EXPECT_LE(count, 1) << command << " sent " << count << " times";
    }
}

class SendGuard_IntentTableScreenTest : public ::testing::TestWithParam<Screen> {};

TEST_P(SendGuard_IntentTableScreenTest, EveryControlTappedTwiceInOneFrameSendsNoRequestTwiceAndHasItsRow) {
    std::vector<Control> controls = SceneClient(GetParam()).Controls(screens::WithTheLobby(GetParam()));
    ASSERT_FALSE(controls.empty());
    for (const Control& control : controls) {
        std::ostringstream trace;
        trace << "control " << control;
        SCOPED_TRACE(trace.str());
        SceneClient c(GetParam());
        std::vector<std::string> intents;
        IntentEvents::Subscription watch = Main::m_IntentEvents.Subscribe([&intents](const std::string& intent) { intents.push_back(intent); });
        if (!c.Tap(control)) continue;  // the first tap left it untappable
        c.Tap(control);
        ASSERT_TRUE(c.h.StepUntilIdle());
        if (c.ConfirmShownBox()) {
            ASSERT_TRUE(c.h.StepUntilIdle());
        }
        watch.Unsubscribe();
        ExpectNoRequestTwice(c);
        for (const std::string& intent : intents)
            EXPECT_EQ(CoveredCommands().count(CommandOf(intent)), 1u)
                << "the guarded control's intent \"" << CommandOf(intent) << "\" has no row in the intent table";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SendGuard_IntentTableScreenTest, ::testing::ValuesIn(screens::Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return screens::TestName(info.param); });

// The client's sources: beside its asset folder in the source tree.
std::string ClientSourceFolder() { return (std::filesystem::path(GC_ASSET_DIR).parent_path() / "src").string(); }

// The component's class name, without its namespace.
std::string ClassName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

TEST(SendGuard_IntentTableScreenTest, SomeScreenShowsEachWindowThatHoldsASendGuard) {
    const screens::GuardedClassMap guarded = screens::GuardedClasses(ClientSourceFolder());
    ASSERT_FALSE(guarded.empty()) << "no class holding a send guard found under " << ClientSourceFolder();

    // The classes of the built scene's components, and of those the walk can show.
    std::set<std::string> built;
    std::set<std::string> walkable;
    {
        harness::ClientHarness h;
        h.Step();
        h.runtime().sceneRoot().Walk([&](engine::SceneObject& object) {
            for (const auto& component : object.components()) {
                built.insert(ClassName(*component));
                if (screens::IsWalkable(*component)) walkable.insert(ClassName(*component));
            }
        });
    }
    std::set<std::string> walked;
    for (const Screen& screen : screens::Screens()) {
        SceneClient c(screen);
        for (engine::Component* part : c.WalkedParts(screens::WithTheLobby(screen))) walked.insert(ClassName(*part));
    }

    for (const auto& [name, derived] : guarded) {
        if (walkable.count(name) == 1) {
            EXPECT_EQ(walked.count(name), 1u) << name << " holds a send guard and no screen of the walk shows it";
            continue;
        }
        // A manager is tapped through the windows that call it; a base through
        // the classes derived from it, each checked on its own.
        bool builtAsItselfOrDerived = built.count(name) == 1;
        for (const std::string& one : derived) builtAsItselfOrDerived = builtAsItselfOrDerived || built.count(one) == 1;
        EXPECT_TRUE(builtAsItselfOrDerived) << name << " holds a send guard and the scene builds no part of it";
    }
}

}  // namespace
}  // namespace game::intenttest
