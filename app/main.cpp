/*
 * Reads the command line, prepares the folders and the log, then hands over to the headless,
 * desktop or web run, whose result becomes the exit status. A bad command line or an unusable
 * recording header ends with 2 before the paths are resolved.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "app/Recording.h"
#include "platform/core/Heap.h"
#include "platform/core/Log.h"

#ifdef VX_HAVE_DESKTOP
#include "app/desktop/Desktop.h"
#endif
#ifdef VX_HAVE_WEB
#include "app/web/Web.h"
#endif

int main(int argc, char** argv) {
    vx::Heap::keepLargeBlocksApart();
    std::string error;
    auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "valdorix: " << error << "\n\n" << usageText();
        return 2;
    }
    // Answered before the replay and the log are touched, so neither flag needs a readable
    // recording or creates a folder.
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    if (options->version) {
        std::cout << versionText();
        return 0;
    }
    // A replay is set up as its recording says.
    if (!options->replay.empty() && !Recording::applyHeader(*options, error)) {
        std::cerr << "valdorix: " << error << "\n";
        return 2;
    }
    const Paths paths = Paths::resolve(options->dataDir);
    vx::Log::setVerbose(options->verbose);
    std::error_code ec;
    // The error code keeps a failure from throwing; it isn't checked, since a log that can't be
    // opened only brings a warning and the run goes on.
    std::filesystem::create_directories(paths.state, ec);
    if (!vx::Log::openFile(paths.state + "/valdorix.log"))
        vx::Log::warning("Log file " + paths.state + "/valdorix.log couldn't be opened; logging to the terminal only");

    if (options->headless) return runHeadless(*options, paths);
#if defined(VX_HAVE_DESKTOP)
    return runDesktop(*options, paths);
#elif defined(VX_HAVE_WEB)
    return runWeb(*options, paths);
#else
    std::cerr << "valdorix: this build has no window; run it with --headless\n";
    return 1;
#endif
}
