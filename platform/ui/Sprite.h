#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace vx {

struct SpriteInfo;

// A picture from the sprite atlas, chosen by name and tinted by the widget colour (alpha included).
// No name: a plain rectangle of the colour. A sprite with borders is drawn sliced (corners kept,
// edges and middle stretched); fillAmount shows only part of it, as a bar that fills.
class Sprite : public Widget {
public:
    const std::string& spriteName() const { return _spriteName; }
    void setSpriteName(std::string_view name);  // the same name again changes nothing and takes no memory

    // 0..1 of the picture shown, from the left (or from the bottom when fillVertical).
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);
    bool fillVertical() const { return _fillVertical; }
    void setFillVertical(bool on) { _fillVertical = on; }
    // Fits the whole picture inside the rectangle, centred, at its own proportions.
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool on) { _preserveAspect = on; }
    // Scales the unstretched borders of a sliced sprite (reference pixels per sprite pixel).
    float borderScale() const { return _borderScale; }
    void setBorderScale(float s) { _borderScale = s; }

    // The widget's size becomes the picture's size in pixels.
    void setNativeSize();
    // The atlas entry, or null when there is no name or no such sprite.
    const SpriteInfo* info() const;

protected:
    void draw(UiDrawList& list) override;

private:
    void drawSliced(UiDrawList& list, const SpriteInfo& s, const Vec4& color) const;

    std::string _spriteName;
    float _fillAmount = 1.0f;
    bool _fillVertical = false;
    bool _preserveAspect = false;
    float _borderScale = 1.0f;
    mutable const SpriteInfo* _cached = nullptr;  // atlas entry for _spriteName
    mutable std::uint64_t _cachedGeneration = 0;
};

}  // namespace vx
