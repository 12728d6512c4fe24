/*
 * Derives a text that identifies the running build, trying the loaded image first and the
 * executable file second. programBuild hands a string to findBuildId through dl_iterate_phdr, and
 * a string still empty afterwards means no build ID was found. The two kinds of result carry
 * different prefixes, so one cannot pass for the other.
 */
#include "app/ProgramBuild.h"

#include <elf.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// The build ID note of the main program (the first object dl_iterate_phdr reports), as hex.
int findBuildId(dl_phdr_info* info, std::size_t, void* data) {
    auto& out = *static_cast<std::string*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        // The load address plus the segment's virtual address is where the note lies in memory, so
        // no file is opened.
        const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
        const unsigned char* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, p, sizeof note);
            const unsigned char* name = p + sizeof note;
            // Name and descriptor are each padded to a multiple of 4 bytes: a size of 5 takes up
            // 8, a size of 4 stays 4.
            const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
            // A note running past its segment ends the walk of that segment only.
            if (desc + note.n_descsz > end) break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                char hex[3];
                for (unsigned k = 0; k < note.n_descsz; ++k) {
                    std::snprintf(hex, sizeof hex, "%02x", desc[k]);
                    out += hex;
                }
                return 1;
            }
            p = desc + ((note.n_descsz + 3) & ~3u);
        }
    }
    // A nonzero return stops dl_iterate_phdr.
    return 1;  // only the main program
}

}  // namespace

std::string programBuild() {
    std::string id;
    dl_iterate_phdr(findBuildId, &id);
    if (!id.empty()) return "build-id " + id;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto size = std::filesystem::file_size(exe, ec);
    if (ec) return {};
    const auto time = std::filesystem::last_write_time(exe, ec).time_since_epoch().count();
    if (ec) return {};
    return "file " + std::to_string(size) + " " + std::to_string(static_cast<long long>(time));
}
