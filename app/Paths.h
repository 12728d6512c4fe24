#pragma once

#include <string>

// Where the game keeps what it writes: settings in the data folder, logs in the state folder
// (XDG on Linux). A --data-dir given on the command line holds both. Art it can draw again goes to
// the cache folder, one a version of the game, so a new version never reads an old one's art.
struct Paths {
    std::string data;
    std::string state;
    std::string pictures;
    std::string program = {};  // the folder of the running executable, which holds the shipped services.json
    std::string cache = {};    // $XDG_CACHE_HOME/valdorix/<version>; empty without an absolute home for it

    static Paths resolve(const std::string& dataDirOverride);
};
