#include "tournament/MainManager.h"

#include "platform/core/Runtime.h"

MainManager& MainManager::Instance() { return vx::Runtime::current().instance<MainManager>("Main Manager"); }

std::string MainManager::LimitString(const std::string& value) {
    // Characters are counted as UTF-8 code points, so a cut never splits a letter.
    constexpr int kKept = 9;
    int characters = 0;
    std::size_t cut = value.size();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (characters == kKept) cut = i;
        ++characters;
    }
    if (characters < kKept + 1) return value;
    return value.substr(0, cut) + ".";
}
