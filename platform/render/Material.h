#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace vx {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// How a surface is drawn, chosen by shader name:
//   "Diffuse"                    lit by the sun and the sky, opaque (colour alpha is ignored)
//   "Transparent/Diffuse"        lit, alpha blended, drawn after the opaque surfaces, back to front
//   "Transparent/Cutout/Diffuse" lit, pixels below half alpha cut away; drawn with the opaque ones
//   "Unlit"                      texture times colour, opaque
//   "Unlit/Transparent"          texture times colour, alpha blended
//   "Particles/Additive"         adds texture times colour (glows, flashes)
//   "Particles/Alpha Blended"    unlit, alpha blended
// An unknown name is logged once and drawn as "Diffuse".
enum class BlendMode { Opaque, Cutout, Alpha, Additive };

class Material {
public:
    explicit Material(const std::string& shaderName = "Diffuse");
    static MaterialPtr create(const std::string& shaderName = "Diffuse", TexturePtr texture = nullptr,
                              Vec4 color = Vec4(1.0f));

    std::string_view shaderName() const { return _shaderName; }
    void setShader(std::string_view shaderName);  // takes no memory for a name seen before
    bool lit() const { return _lit; }
    BlendMode blend() const { return _blend; }
    bool transparent() const { return _blend == BlendMode::Alpha || _blend == BlendMode::Additive; }

    const TexturePtr& mainTexture() const { return _mainTexture; }
    void setMainTexture(TexturePtr texture) { _mainTexture = std::move(texture); }
    Vec2 mainTextureScale() const { return _textureScale; }
    Vec2 mainTextureOffset() const { return _textureOffset; }
    void setMainTextureScale(Vec2 scale) { _textureScale = scale; }
    void setMainTextureOffset(Vec2 offset) { _textureOffset = offset; }

    // The main colour ("_Color"); its alpha is the opacity of the transparent shaders.
    Vec4 color() const { return _color; }
    void setColor(const Vec4& color) { _color = color; }
    // Named colours: "_Color" is the main colour, "_TintColor" multiplies it, others are kept for
    // game code. A colour never set reads as opaque white.
    Vec4 getColor(const std::string& name) const;
    void setColor(const std::string& name, const Vec4& color);
    bool hasProperty(const std::string& name) const;
    // Main colour times tint: what the surface is drawn with.
    Vec4 finalColor() const { return _color * _tint; }

    // Drawing order class, as in common engines: below 2500 a blended surface lies on the pitch
    // (markings) and is drawn before the shadows fall on it; 3000 and up is the transparent pass.
    // Defaults: 2000 opaque, 2450 cutout, 3000 blended.
    int renderQueue() const;
    void setRenderQueue(int queue) { _renderQueue = queue; }
    bool onGround() const { return transparent() && renderQueue() < 2500; }

    bool doubleSided() const { return _doubleSided; }  // both faces drawn (nets, flags)
    void setDoubleSided(bool on) { _doubleSided = on; }
    float specular() const { return _specular; }  // 0 matt .. 1 glossy highlight of the sun
    void setSpecular(float s) { _specular = s; }

private:
    std::string_view _shaderName;  // the shader table's own name, or a logged unknown one kept for the process
    bool _lit = true;
    BlendMode _blend = BlendMode::Opaque;
    TexturePtr _mainTexture;
    Vec2 _textureScale{1.0f};
    Vec2 _textureOffset{0.0f};
    Vec4 _color{1.0f};
    Vec4 _tint{1.0f};
    bool _hasTint = false;
    std::map<std::string, Vec4, std::less<>> _colors;  // the other named colours
    int _renderQueue = -1;                             // -1: the shader's default
    bool _doubleSided = false;
    float _specular = 0.15f;
};

}  // namespace vx
