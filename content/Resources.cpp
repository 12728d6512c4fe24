#include "content/Resources.h"

#include <charconv>
#include <memory>
#include <string>

#include "content/art/Kits.h"
#include "content/art/ShirtNumbers.h"
#include "content/menu/MenuSprites.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace content {

namespace {
vx::TexturePtr texture(std::string name, vx::Image image) {
    if (image.empty()) return nullptr;
    auto t = std::make_shared<vx::Texture>();
    t->name = std::move(name);
    t->image = std::move(image);
    t->repeat = false;
    return t;
}

// "7" and "21" name numbers; "07", "+7", "7a" and "" do not.
bool parseNumber(std::string_view text, int& n) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

void registerResources() {
    vx::Resources::addProvider<vx::Texture>("Uniform/UniformFootball_", [](std::string_view kit) {
        return texture("UniformFootball_" + std::string(kit), vx::art::makeKit(std::string(kit)));
    });
    vx::Resources::addProvider<vx::Texture>("Numbers/number", [](std::string_view digits) -> vx::TexturePtr {
        int n = 0;
        if (!parseNumber(digits, n)) return nullptr;
        return texture("number" + std::string(digits), vx::art::makeShirtNumber(n));
    });
    vx::Resources::addProvider<vx::AudioClip>("Sound/",
                                              [](std::string_view name) { return vx::sound::makeSound(name); });
    // The title and loading artwork are drawn by the logo and loading scenes too.
    if (vx::Runtime::exists()) installMenuSprites();
}

}  // namespace content
