/*
 * Resolves a shader name to a lit flag and a blend mode by searching a fixed table, and the blend
 * mode then gives the default place in the drawing order. Two named colours have members of their
 * own and the rest sit in a map, so the calls that take a name check those two first.
 */
#include "platform/render/Material.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace vx {

namespace {

struct ShaderInfo {
    const char* name;
    bool lit;
    BlendMode blend;
};

constexpr ShaderInfo kShaders[] = {
    {"Diffuse", true, BlendMode::Opaque},
    {"Transparent/Diffuse", true, BlendMode::Alpha},
    {"Transparent/Cutout/Diffuse", true, BlendMode::Cutout},
    {"Unlit", false, BlendMode::Opaque},
    {"Unlit/Transparent", false, BlendMode::Alpha},
    {"Particles/Additive", false, BlendMode::Additive},
    {"Particles/Alpha Blended", false, BlendMode::Alpha},
};

}  // namespace

Material::Material(const std::string& shaderName) { setShader(shaderName); }

MaterialPtr Material::create(const std::string& shaderName, TexturePtr texture, Vec4 color) {
    auto m = std::make_shared<Material>(shaderName);
    m->setMainTexture(std::move(texture));
    m->setColor(color);
    return m;
}

void Material::setShader(std::string_view shaderName) {
    for (const ShaderInfo& s : kShaders) {
        if (shaderName == s.name) {
            // Points at the table's literal rather than the caller's text, which may be gone after
            // the call.
            _shaderName = s.name;
            _lit = s.lit;
            _blend = s.blend;
            return;
        }
    }
    _lit = true;
    _blend = BlendMode::Opaque;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> told;  // its names stay put, so materials can point at them
    const std::lock_guard lock(mutex);
    // A repeated name yields the entry already in the set, so only its first use logs. The lock
    // covers the set because all materials share it.
    auto [name, first] = told.emplace(shaderName);
    _shaderName = *name;
    if (first) Log::warning("No shader named \"" + *name + "\"; drawing it as Diffuse");
}

int Material::renderQueue() const {
    // Zero or more is an explicit choice; a negative value falls through to the blend mode's
    // default.
    if (_renderQueue >= 0) return _renderQueue;
    return transparent() ? 3000 : _blend == BlendMode::Cutout ? 2450 : 2000;
}

Vec4 Material::getColor(const std::string& name) const {
    if (name == "_Color") return _color;
    if (name == "_TintColor") return _tint;
    const auto it = _colors.find(name);
    return it == _colors.end() ? Vec4(1.0f) : it->second;
}

void Material::setColor(const std::string& name, const Vec4& color) {
    if (name == "_Color") {
        _color = color;
    } else if (name == "_TintColor") {
        _tint = color;
        // The tint starts white, so its value can't show whether it was set; hasProperty() needs
        // this flag.
        _hasTint = true;
    } else {
        _colors[name] = color;
    }
}

bool Material::hasProperty(const std::string& name) const {
    return name == "_Color" || (name == "_TintColor" && _hasTint) || _colors.count(name) != 0;
}

}  // namespace vx
