/*
 * Turns polled pointer input into gesture callbacks once per frame. Two or more touches take
 * priority and suspend single-pointer handling; otherwise the button state selects a phase,
 * updates the touch state and then calls the handlers, which read that state from the service.
 * Movement recorded while the button is held is what the swipe and tap tests use at release, so
 * the state must be updated before they run.
 */
#include "match/EventTouch.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"

namespace {

vx::Vec3 pointer() {
    const vx::Vec2 p = vx::Input::mousePosition();
    return {p.x, p.y, 0.0f};
}

}  // namespace

EventTouch& EventTouch::share() {
    // The new component's awake sets the instance pointer, which must have happened by the time
    // addComponent returns because it is dereferenced next.
    if (!_instance) vx::GameObject::create("EventTouchSingleTon").addComponent<EventTouch>();
    return *_instance;
}

void EventTouch::awake() { _instance = this; }

void EventTouch::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void EventTouch::start() {
    const long w = vx::Screen::width();
    const long h = vx::Screen::height();
    // A 600 by 800 screen has a diagonal of 1000 pixels, so a share of 0.1 gives 100. Both are
    // measured once and do not follow a later resize.
    _screenDiagonalSize = std::sqrt(static_cast<float>(w * w + h * h));
    _minSwipeDistancePixels = _screenDiagonalSize * _minSwipeDistance;
}

void EventTouch::call(EventTouchDelegate& handlers) {
    if (!handlers.empty()) handlers(*this);
}

void EventTouch::update() {
    if (vx::Input::touchCount() >= 2) {
        // The handlers below run on every frame with two or more touches, not just the first. The
        // flag makes the end handlers run once afterwards.
        _isMultiTouchBegan = true;
        call(eventTouchMultiTouchBegan);
        return;
    }
    if (_isMultiTouchBegan) {
        // The fingers that are left start a fresh touch.
        call(eventTouchMultiTouchEnded);
        _currentPos = pointer();
        _currentTime = vx::Time::time();
        _deltaPos = vx::Vec3(0.0f);
        _deltaTime = 0.0f;
        // The phase is set to Began without calling the began handlers, and this frame returns
        // before the general touch handlers too.
        _phase = TouchPhase::Began;
        _isMoved = false;
        _isMultiTouchBegan = false;
        return;
    }
    singlePointer();
}

void EventTouch::singlePointer() {
    const float now = vx::Time::time();
    EventTouchDelegate* phaseHandlers = nullptr;
    if (vx::Input::getMouseButtonDown()) {
        // Both positions start at the press point, so a pointer that stays put is not taken for a
        // movement on the next frame.
        _previousPos = _currentPos = pointer();
        _currentTime = now;
        _phase = TouchPhase::Began;
        _deltaPos = vx::Vec3(0.0f);
        _deltaTime = 0.0f;
        _isMoved = false;
        _touchStartPos = {_currentPos.x, _currentPos.y};
        phaseHandlers = &eventTouchBegan;
    } else if (vx::Input::getMouseButton()) {
        const vx::Vec3 p = pointer();
        // Compared with the position before the last movement: the first frame after the pointer
        // stops still counts as a (zero) movement, only the one after it is stationary.
        if (p != _previousPos) {
            // Measured from the last recorded movement, so a pause before a step lengthens the
            // time and lowers its speed.
            _deltaTime = now - _currentTime;
            _currentTime = now;
            _deltaPos = p - _currentPos;
            _previousPos = _currentPos;
            _currentPos = p;
            _phase = TouchPhase::Moved;
            _isMoved = true;
            phaseHandlers = &eventTouchMoved;
        } else {
            _phase = TouchPhase::Stationary;
            phaseHandlers = &eventTouchStationary;
        }
    } else if (vx::Input::getMouseButtonUp()) {
        _phase = TouchPhase::Ended;
        _previousPos = _currentPos;
        // Release updates the positions but not the movement delta, so the swipe test still sees
        // the last step made while held.
        _currentPos = pointer();
        swipeTest();
        // On release the order is swipe, tap, ended, then the general handlers. A press that never
        // moved is a tap.
        if (!_isMoved) call(eventTap);
        phaseHandlers = &eventTouchEnded;
    } else {
        // Also the phase of idle frames with no button down; the general handlers still run.
        _phase = TouchPhase::Canceled;
    }
    if (phaseHandlers) call(*phaseHandlers);
    call(eventTouch);
}

void EventTouch::swipeTest() {
    const float dx = _deltaPos.x;
    const float dy = _deltaPos.y;
    // The larger axis decides, so one release gives at most one swipe. A last step of 3 pixels
    // right and 1 up in 0.02 s is 150 pixels/s, which passes a threshold of 50 as a right swipe.
    if (std::fabs(dx) > std::fabs(dy)) {
        if (std::fabs(dx / _deltaTime) >= _touchThresHold) {
            if (dx > 0.0f) call(eventSwipeRight);
            if (dx < 0.0f) call(eventSwipeLeft);
        }
    } else if (std::fabs(dy / _deltaTime) > _touchThresHold) {
        if (dy > 0.0f) call(eventSwipeUp);
        if (dy < 0.0f) call(eventSwipeDown);
    }
}

void EventTouch::onApplicationQuit() {
    // The multi-touch handlers stay as they are.
    for (EventTouchDelegate* e :
         {&eventTouch, &eventSwipeLeft, &eventSwipeRight, &eventSwipeUp, &eventSwipeDown, &eventTap, &eventTouchBegan,
          &eventTouchStationary, &eventTouchMoved, &eventTouchEnded})
        e->clear();
    // Destroys the whole object, not just the component; onDestroy then clears the instance
    // pointer.
    vx::GameObject::destroy(gameObject());
}
