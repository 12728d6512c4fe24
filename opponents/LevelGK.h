#pragma once

// One goalkeeper difficulty level, built once and never changed.
struct LevelGK {
    float _responsive = 0.0f;   // rating passed along with the level; no keeper behaviour reads it
    float _moveSpeed = 0.0f;    // factor on the sideways step speed before the shot
    float _flyDistance = 0.0f;  // sideways metres a save may fly beyond the save pose's reach

    constexpr LevelGK() = default;
    // The values in the table's order: responsive, fly distance, move speed.
    constexpr LevelGK(float responsive, float flyDistance, float moveSpeed)
        : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};
