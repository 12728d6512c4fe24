/*
 * Puts both sound components on one object and slow motion on another, and returns pointers to all
 * three.
 */
#include "content/props/MatchPresentation.h"

#include "platform/core/GameObject.h"
#include "presentation/SimpleSoundLogic.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"

namespace content {

MatchPresentationParts buildMatchPresentation() {
    MatchPresentationParts parts;
    vx::GameObject& sound = vx::GameObject::create("Sound Manager");
    parts.soundManager = &sound.addComponent<SoundManager>();
    parts.soundLogic = &sound.addComponent<SimpleSoundLogic>();
    // No position is set, so the object stays at the origin, which is the goal centre.
    parts.slowMotion = &vx::GameObject::create("Slow Motion").addComponent<SlowMotion>();
    return parts;
}

}  // namespace content
