/*
 * Checks how a talk's script lines change the state that a talk window shows. ApplyScriptLine
 * looks for known keys in a line, stores their values and returns true in these cases only when
 * the line carries speech. The tests also pin what survives malformed values and which fields
 * Reset leaves alone.
 */
#include "ui/TalkWindowState.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(TalkWindowStateTest, EachKeySetsItsValue) {
    TalkWindowState state;
    EXPECT_FALSE(state.ApplyScriptLine("charindex=4"));
    EXPECT_FALSE(state.ApplyScriptLine("charstate=2"));
    EXPECT_FALSE(state.ApplyScriptLine("charside=0"));
    EXPECT_FALSE(state.ApplyScriptLine("loadanifile=Dragon"));
    EXPECT_FALSE(state.ApplyScriptLine("setaniname=fly"));
    EXPECT_FALSE(state.ApplyScriptLine("mustNeedAction=normalpiece^3"));
    // For this line and the next only the false result is checked; no stored value is compared.
    EXPECT_FALSE(state.ApplyScriptLine("SetMask=box^1^2"));
    EXPECT_FALSE(state.ApplyScriptLine("SetPieceType=a^b"));
    EXPECT_TRUE(state.ApplyScriptLine("speech=Hello there"));
    EXPECT_EQ(state.m_CharIndex, 4);
    EXPECT_EQ(state.m_CharState, 2);
    EXPECT_EQ(state.m_CharSide, 0);
    EXPECT_EQ(state.m_LoadFileName, "Dragon");
    EXPECT_EQ(state.m_SetAniName, "fly");
    EXPECT_EQ(state.m_CurTalkPassActionString, "normalpiece");
    EXPECT_EQ(state.m_CurTalkPassActionRequireCnt, 3);
    EXPECT_EQ(state.m_Speech, "Hello there");
}

// Only the key text is cut out, so the leading spaces and the blank between the two values stay in
// the speech.
TEST(TalkWindowStateTest, KeysAreFoundAnywhereInALineAndEveryAssignmentIsRemoved) {
    TalkWindowState state;
    EXPECT_TRUE(state.ApplyScriptLine("  speech=a speech=b"));
    EXPECT_EQ(state.m_Speech, "  a b");
    // A line holding two keys applies both.
    EXPECT_TRUE(state.ApplyScriptLine("speech=charindex=7"));
    // Each key works on the original line with just its own key removed: speech keeps
    // "charindex=7", while charindex is left with "speech=7" to parse.
    EXPECT_EQ(state.m_Speech, "charindex=7");
    EXPECT_EQ(state.m_CharIndex, 0);  // "speech=7" is no number
    EXPECT_FALSE(state.ApplyScriptLine("Speech=case matters"));
    EXPECT_EQ(state.m_Speech, "charindex=7");
}

TEST(TalkWindowStateTest, BadNumbersAndIncompleteActionsChangeNothing) {
    TalkWindowState state;
    state.m_CharIndex = 3;
    // The last value is 2 to the power of 32, one past the unsigned 32-bit range, and would become
    // 0 if it were cut to 32 bits. The old index 3 must remain.
    for (const char* line : {"charindex=x", "charindex=", "charindex=2.5", "charindex=4294967296"})
        state.ApplyScriptLine(line);
    EXPECT_EQ(state.m_CharIndex, 3);
    // Blanks around a number are accepted, and so is a negative one. The comma runs the line first
    // and then tests the index.
    EXPECT_TRUE((state.ApplyScriptLine("charindex= -1 "), state.m_CharIndex == -1));
    // An action needs a name, a caret and a count; otherwise the default of one "mouseclick" stays
    // in place.
    for (const char* line : {"mustNeedAction=normalpiece", "mustNeedAction=normalpiece^", "mustNeedAction=^x"})
        state.ApplyScriptLine(line);
    EXPECT_EQ(state.m_CurTalkPassActionString, "mouseclick");
    EXPECT_EQ(state.m_CurTalkPassActionRequireCnt, 1);
}

TEST(TalkWindowStateTest, ResetClearsSpeakerAndSpeechOnly) {
    TalkWindowState state;
    for (const char* line : {"charindex=4", "charstate=2", "charside=1", "loadanifile=X", "setaniname=Y",
                             "mustNeedAction=settingend^2", "speech=S"})
        state.ApplyScriptLine(line);
    state.m_CharName = "Name";
    state.Reset();
    EXPECT_EQ(state.m_CharIndex, 0);
    EXPECT_EQ(state.m_CharState, 0);
    EXPECT_EQ(state.m_CharSide, 0);
    EXPECT_EQ(state.m_CharName, "");
    EXPECT_EQ(state.m_Speech, "");
    EXPECT_EQ(state.m_LoadFileName, "X");
    EXPECT_EQ(state.m_SetAniName, "Y");
    EXPECT_EQ(state.m_CurTalkPassActionString, "settingend");
    // The pass action has its own reset because Reset keeps it, along with the file and animation
    // names.
    state.ResetPassAction();
    EXPECT_EQ(state.m_CurTalkPassActionString, "mouseclick");
    EXPECT_EQ(state.m_CurTalkPassActionRequireCnt, 1);
}

}  // namespace
}  // namespace game
