#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"

struct Options;

// A run written down so that it plays again exactly: a script whose header comments say how the run
// was set up, then every pointer and key event at the game time of the frame that queued it, and at
// the close the number of frames played.
//   # valdorix recording
//   # version 0.1
//   # seed 7
//   # size 1280x720
//   # dt 0.016666668
//   # scene Game
//   # seconds 3600          (and, when they were asked for: match, stage, practice, gk-level)
//   # lang English
//   0.51666666666666672 down 633.5 180.25
//   ...
//   # end 3912 frames
class Recording {
public:
    // How the run was set up, as the header says it.
    struct Header {
        std::string version;
        std::uint64_t seed = 1;
        int width = 0, height = 0;
        float dt = 0.0f;
        std::string scene;
        float seconds = 0.0f;
        int team1 = -1, team2 = -1;
        std::string stage;
        bool practiceKeeps = false;
        int gkLevel = -1;
        std::string language;
        std::int64_t frames = -1;  // from the end line; -1 when the recording was cut short (a crash)
    };

    // The header of a run started with these options on a screen of that size.
    static Header headerOf(const Options& options, int width, int height);
    // Reads a recording's header. False, with error saying which line and what, for a file that is
    // not a recording, a damaged header, or one made by another version of the game.
    static bool readHeader(const std::string& text, Header& header, std::string& error);
    // Reads the file options.replay names and sets the options its header gives; false with error.
    static bool applyHeader(Options& options, std::string& error);

    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // From now on sees every event queued on input. The input's observer holds only state shared with
    // the recording, so either may go first.
    void watch(vx::InputState& input);
    // Creates or truncates the file and writes the header and every event seen so far into it, then
    // each new one as it comes; false with error when the file cannot be written.
    bool start(const std::string& path, const Header& header, std::string& error);
    // Writes the end line and closes the file.
    void stop();
    bool recording() const { return _file != nullptr; }
    const std::string& path() const { return _path; }
    // The events queued since the last call were queued for the frame that shows game time frameTime.
    void frame(double frameTime);
    // False once a line could not be written; error then says where.
    bool healthy(std::string& error) const;

private:
    void put(const std::string& line);

    std::shared_ptr<std::vector<vx::InputState::Pending>> _queued;  // shared with the input's observer
    std::string _lines;  // every event line of the run so far
    std::int64_t _frames = 0;
    std::unique_ptr<std::ofstream> _file;
    std::string _path;
    std::string _failure;
};
