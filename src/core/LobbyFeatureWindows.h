#pragma once
// The feature classes the lobby screen and its cards call into.  Those whose
// subsystem is not built yet are only declared (their calls go through
// PendingCall.h and report themselves); their headers are taken in as soon
// as they exist, so the calls reach them without a change here.

#include "activities/EventCodeWindow.h"
#include "activities/FarmWindow.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/ScoreWindow.h"
#include "heroes/CharCardWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SummonManager.h"
#include "items/EquipWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialInvenWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/ShopWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/ChatWindow.h"
#include "social/FriendListWindow.h"
#include "social/MailBoxWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/WorldMapWindow.h"
#include "ui/OptionWindow.h"
#include "union/UnionWindow.h"

#if __has_include("battle/BattleCameraManager.h")
#include "battle/BattleCameraManager.h"
#endif
#if __has_include("heroes/CharListWindow.h")
#include "heroes/CharListWindow.h"
#endif
#if __has_include("heroes/CharStarController.h")
#include "heroes/CharStarController.h"
#endif
#if __has_include("heroes/InnCharListSlot.h")
#include "heroes/InnCharListSlot.h"
#endif
#if __has_include("heroes/SpecialSummonWindow.h")
#include "heroes/SpecialSummonWindow.h"
#endif
#if __has_include("social/ClanWindow.h")
#include "social/ClanWindow.h"
#endif
#if __has_include("stage/StageWindowManager.h")
#include "stage/StageWindowManager.h"
#endif
#if __has_include("stage/StoryQuestLobbyWindow.h")
#include "stage/StoryQuestLobbyWindow.h"
#endif
