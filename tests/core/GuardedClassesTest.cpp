// The reading of the classes that hold a send guard from source texts.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/GuardedClasses.h"

namespace game::screens {
namespace {

// Runs one text through both stages, reading and resolving, so a test can state its classes as
// plain source.
GuardedClassMap Read(const std::string& source) {
    std::map<std::string, ClassDefinition> definitions;
    ReadClassDefinitions(source, definitions);
    return GuardedOf(definitions);
}

TEST(GuardedClassesTest, AClassWithAGuardMemberAndEveryClassDerivedFromItHowDeep) {
    // The nested Ids struct closes a brace before the guard appears, so a body cut at the first
    // '}' would miss it. Other is defined nowhere and must count as unguarded.
    const GuardedClassMap guarded = Read(R"(
        class Plain : public WindowBase { int m_Count = 0; };
        class Holder : public engine::Component {
            struct Ids { int root; };
            SendGuard m_Guard;  // the one guard
        };
        class Middle final : public Holder {};
        class Leaf : public Other, protected Middle { void Tap(); };
    )");
    // Leaf is listed under Holder although it reaches it only through Middle; Plain and Ids are
    // absent.
    const GuardedClassMap expected = {
        {"Holder", {"Middle", "Leaf"}}, {"Middle", {"Leaf"}}, {"Leaf", {}}};
    EXPECT_EQ(guarded, expected);
}

TEST(GuardedClassesTest, AGuardNamedInACommentATextOrAParameterHoldsNothing) {
    // The guard appears here in both comment styles, in a string, as a reference parameter and as
    // a scope name, and none of these is a member.
    const GuardedClassMap guarded = Read(R"(
        // class Commented : public Base { SendGuard m_Guard; };
        class Talks { const char* text = "SendGuard m_Guard;"; };
        class Borrows { engine::Task Run(SendGuard& guard); SendGuard::Hold hold(); };
        /* class Blocked { SendGuard m_Guard; }; */
    )");
    EXPECT_TRUE(guarded.empty());
}

TEST(GuardedClassesTest, ClassesSpreadOverTextsAreJoined) {
    std::map<std::string, ClassDefinition> definitions;
    // Derived is read while Base is still unknown, so the result must not depend on reading order.
    ReadClassDefinitions("class Derived : public Base {};", definitions);
    ReadClassDefinitions("class Base { SendGuard m_SendGuard; };", definitions);
    const GuardedClassMap expected = {{"Base", {"Derived"}}, {"Derived", {}}};
    EXPECT_EQ(GuardedOf(definitions), expected);
}

}  // namespace
}  // namespace game::screens
