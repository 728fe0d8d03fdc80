#pragma once
// The timed summon: none running, counting down, or time up with the hero waiting.

namespace game {

enum class SummonState : int { None = 0, Summoning = 1, SummonLeftTimeEnd = 2 };

}  // namespace game
