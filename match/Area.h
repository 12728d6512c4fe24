#pragma once

// The zones of the goal mouth. The values are fixed: other parts and stored data use the numbers.
enum class Area { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };

// Normal and None are ordinary; every other zone scores high (goal icon, goal sound).
constexpr bool isCriticalArea(Area area) { return area != Area::Normal && area != Area::None; }

// The zone's name as written in code ("Top", "CornerLeft", ...), for traces and logs.
const char* areaName(Area area);
