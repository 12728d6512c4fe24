/*
 * Ties the colour tween to both objects, since its callbacks hold only a bare pointer to the
 * sprite.
 */
#include "shell/Fade.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

void fadeSprite(vx::Component& owner, vx::Sprite& sprite, const vx::Vec4& to) {
    vx::Sprite* s = &sprite;
    vx::Tweens::color([s] { return s->color(); }, [s](const vx::Vec4& c) { s->setColor(c); }, to, 0.2f)
        .linkTo(owner)
        .linkTo(sprite);
}
