#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

class EventTouch;

// The handlers of a gesture: each receives the service, whose touch state it reads.
using EventTouchDelegate = vx::Event<EventTouch&>;

// A gesture service for scene scripts: follows the primary pointer every frame, keeps the phase,
// position and movement of the current touch, recognises taps and the four swipes, and calls the
// handlers scripts added to its callback fields. Created on first request; nothing in the match
// itself listens to it.
class EventTouch : public vx::Component {
public:
    enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    static inline EventTouch* _instance = nullptr;
    // The single instance, made on an object "EventTouchSingleTon" when there is none.
    static EventTouch& share();

    // Designer values.
    float _touchThresHold = 50.0f;   // least speed of the last movement for a swipe, pixels/s
    float _minSwipeDistance = 0.1f;  // share of the screen diagonal; kept for scripts, not used by the swipe test

    // Touch state, read by the handlers. Positions are screen pixels with the origin bottom-left.
    vx::Vec3 _previousPos{0.0f};  // before the last recorded movement
    vx::Vec3 _currentPos{0.0f};   // at the last movement, press or release
    vx::Vec3 _deltaPos{0.0f};     // of the last movement
    float _deltaTime = 0.0f;      // seconds between the last movement and the one before it (or the press)
    float _currentTime = 0.0f;    // game time of the last press or movement, s
    TouchPhase _phase = TouchPhase::Canceled;
    float _minSwipeDistancePixels = 0.0f;  // _minSwipeDistance of the diagonal, set when the scene starts

    // Callbacks; empty until a script adds a handler.
    EventTouchDelegate eventTouch;  // every frame of single-pointer handling
    EventTouchDelegate eventSwipeLeft;
    EventTouchDelegate eventSwipeRight;
    EventTouchDelegate eventSwipeUp;
    EventTouchDelegate eventSwipeDown;
    EventTouchDelegate eventTap;
    EventTouchDelegate eventTouchBegan;
    EventTouchDelegate eventTouchStationary;
    EventTouchDelegate eventTouchMoved;
    EventTouchDelegate eventTouchEnded;
    EventTouchDelegate eventTouchMultiTouchBegan;
    EventTouchDelegate eventTouchMultiTouchEnded;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void singlePointer();
    // Judged on the last movement step before the release, not on the whole gesture.
    void swipeTest();
    void call(EventTouchDelegate& handlers);

    bool _isMoved = false;             // the current press has moved
    vx::Vec2 _touchStartPos{0.0f};     // where the current press began
    bool _isMultiTouchBegan = false;   // two or more touches are or were down
    float _screenDiagonalSize = 0.0f;  // pixels
};
