#pragma once

namespace benchmarks {

/// Plays the level from launch to its results and prints one line of JSON about it; returns the exit status. The bot
/// plays it, or with `hold` a finger that never moves, so that the time between frames is the game's alone.
int RunLevel(int level, bool draw, bool hold);

}  // namespace benchmarks
